# Cross compiling for ARM Linux with Debian's cross toolchain and multiarch
# libraries; the programs run here under qemu-user. The including file sets
# TOOLCHAIN_PREFIX (the GNU triplet), TOOLCHAIN_DEBIAN_ARCH,
# CMAKE_SYSTEM_PROCESSOR and ORVANE_QEMU (the emulator's name).
set(CMAKE_SYSTEM_NAME Linux)

include(${CMAKE_CURRENT_LIST_DIR}/require-tool.cmake)
orvane_require_tool(ORVANE_CROSS_CC  ${TOOLCHAIN_PREFIX}-gcc        crossbuild-essential-${TOOLCHAIN_DEBIAN_ARCH})
orvane_require_tool(ORVANE_CROSS_CXX ${TOOLCHAIN_PREFIX}-g++        crossbuild-essential-${TOOLCHAIN_DEBIAN_ARCH})
orvane_require_tool(ORVANE_QEMU_PROGRAM ${ORVANE_QEMU}              qemu-user-static)
orvane_require_tool(PKG_CONFIG_EXECUTABLE ${TOOLCHAIN_PREFIX}-pkg-config pkgconf:${TOOLCHAIN_DEBIAN_ARCH})
set(CMAKE_C_COMPILER   ${ORVANE_CROSS_CC})
set(CMAKE_CXX_COMPILER ${ORVANE_CROSS_CXX})
# add_test runs a target's program through it: one qemu start per test process.
set(CMAKE_CROSSCOMPILING_EMULATOR ${ORVANE_QEMU_PROGRAM} -L /usr/${TOOLCHAIN_PREFIX})
