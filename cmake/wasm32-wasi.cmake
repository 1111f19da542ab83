# WebAssembly with Debian's clang 14, wasi-libc and libc++ for wasm32: no
# exceptions, no threads. The browser host gives the few WASI functions the
# module imports.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)

# GNU ar would write archives without the symbol index that wasm-ld needs, so
# the archiver and the index maker are LLVM's, named here.
include(${CMAKE_CURRENT_LIST_DIR}/require-tool.cmake)
orvane_require_tool(ORVANE_WASM_CXX clang++-14 clang-14)
orvane_require_tool(ORVANE_WASM_LD wasm-ld-14 lld-14)
orvane_require_tool(ORVANE_WASM_AR llvm-ar-14 llvm-14)
orvane_require_tool(ORVANE_WASM_RANLIB llvm-ranlib-14 llvm-14)
orvane_require_file(/usr/include/wasm32-wasi/stdio.h wasi-libc "The C library for WebAssembly")
orvane_require_file(/usr/lib/wasm32-wasi/libc++.a libc++-14-dev-wasm32 "The C++ library for WebAssembly")
orvane_require_file(/usr/lib/wasm32-wasi/libc++abi.a libc++abi-14-dev-wasm32 "The C++ ABI library for WebAssembly")
orvane_require_file(/usr/lib/llvm-14/lib/clang/*/lib/wasi/libclang_rt.builtins-wasm32.a
                    libclang-rt-14-dev-wasm32 "The compiler's run-time library for WebAssembly")

set(CMAKE_CXX_COMPILER ${ORVANE_WASM_CXX})
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
set(CMAKE_AR ${ORVANE_WASM_AR} CACHE FILEPATH "LLVM's archiver: wasm-ld needs its symbol index")
set(CMAKE_RANLIB ${ORVANE_WASM_RANLIB} CACHE FILEPATH "LLVM's index maker")
set(CMAKE_SYSROOT /usr)
set(CMAKE_EXECUTABLE_SUFFIX .wasm)
set(CMAKE_CXX_FLAGS_INIT "-fno-exceptions")
