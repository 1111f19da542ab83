# 64-bit ARM Linux (Debian's arm64): 64-bit Raspberry Pi OS, ARM boards and laptops.
set(TOOLCHAIN_PREFIX aarch64-linux-gnu)
set(TOOLCHAIN_DEBIAN_ARCH arm64)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(ORVANE_QEMU qemu-aarch64-static)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
