#pragma once
#include <string>

// The first argument of this program's command line, upper-cased, as the
// run-mode tests read it: fetched afresh on each call.
std::string UpperFirstArgument();
