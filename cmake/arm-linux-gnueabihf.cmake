# 32-bit ARM Linux (Debian's armhf: ARMv7 with hardware floating point).
set(TOOLCHAIN_PREFIX arm-linux-gnueabihf)
set(TOOLCHAIN_DEBIAN_ARCH armhf)
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(ORVANE_QEMU qemu-arm-static)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
# GCC notes on every std::vector that the ABI of GCC 7.1 passes differently;
# all of this program is built by one compiler.
set(CMAKE_CXX_FLAGS_INIT -Wno-psabi)
