// The handler that std::terminate calls. libstdc++'s default one writes the
// pending exception's demangled type to stderr and then aborts. Windows starts
// a screen saver, a GUI program, with no console and no stderr, so that text
// reaches nobody, while the demangler and the printf machinery behind it were
// a sixth of the program's size. With the handler defined here the library's
// copy stays out of the link, and the program still ends the same way: abort().
#include <cstdlib>
#include <exception>

namespace __gnu_cxx {

void __verbose_terminate_handler() { std::abort(); }

}  // namespace __gnu_cxx
