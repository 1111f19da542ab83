#!/usr/bin/env bash
# A cross toolchain with one of its tools missing stops the configuration at
# once and names the Debian package that gives the tool; with all of them it
# configures. Each row hides one tool: it alone is left out of a folder of
# links to the real tools, and the system's own folders are out of the search.
#   missing_tool_test.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$1 work=$2
rm -rf "$work"; mkdir -p "$work"
cat >"$work/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(probe LANGUAGES CXX)
CMAKE

failures=0
check() {  # check TOOLCHAIN HIDDEN PACKAGE TOOL...: hides HIDDEN among the TOOLs
    local toolchain=$1 hidden=$2 package=$3; shift 3
    local bin="$work/bin-$hidden" build="$work/build-$hidden" log="$work/$hidden.log" tool
    mkdir -p "$bin"
    for tool in "$@"; do
        [ "$tool" = "$hidden" ] || ln -sf "$(command -v "$tool")" "$bin/$tool"
    done
    if env PATH="$bin" "$(command -v cmake)" -S "$work" -B "$build" \
            -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/$toolchain" \
            "-DCMAKE_SYSTEM_IGNORE_PATH=/usr/bin;/bin;/usr/sbin;/sbin;/usr/local/bin" >"$log" 2>&1; then
        [ "$hidden" = none ] && return
        echo "FAIL $toolchain without $hidden: configured"; failures=$((failures + 1))
    elif [ "$hidden" = none ]; then
        echo "FAIL $toolchain with every tool: did not configure"; cat "$log"; failures=$((failures + 1))
    elif ! tr -s ' \n' '  ' <"$log" | grep -q "$hidden is missing: install the Debian package $package"; then
        echo "FAIL $toolchain without $hidden: no message naming $package"; cat "$log"; failures=$((failures + 1))
    elif grep -q "Check for working CXX compiler" "$log"; then
        echo "FAIL $toolchain without $hidden: the compiler was tried first"; failures=$((failures + 1))
    else
        echo "ok   $toolchain without $hidden: names $package"
    fi
}

wasm_tools=(make clang++-14 clang-14 wasm-ld-14 llvm-ar-14 llvm-ranlib-14)
check wasm32-wasi.cmake none           -          "${wasm_tools[@]}"
check wasm32-wasi.cmake llvm-ar-14     llvm-14    "${wasm_tools[@]}"
check wasm32-wasi.cmake llvm-ranlib-14 llvm-14    "${wasm_tools[@]}"
check wasm32-wasi.cmake wasm-ld-14     lld-14     "${wasm_tools[@]}"
check wasm32-wasi.cmake clang++-14     clang-14   "${wasm_tools[@]}"
mingw_tools=(make i686-w64-mingw32-gcc i686-w64-mingw32-g++ i686-w64-mingw32-windres i686-w64-mingw32-ld i686-w64-mingw32-as)
check i686-w64-mingw32.cmake none                     -                       "${mingw_tools[@]}"
check i686-w64-mingw32.cmake i686-w64-mingw32-windres binutils-mingw-w64-i686 "${mingw_tools[@]}"
check i686-w64-mingw32.cmake i686-w64-mingw32-g++     g++-mingw-w64-i686      "${mingw_tools[@]}"
exit $((failures > 0))
