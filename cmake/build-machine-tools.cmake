# Programs that the build runs (make_config_xml) must run on the build
# machine. A native build makes them as its own targets; a cross build makes
# them in a tree of their own under the build folder, with the build
# machine's compiler and none of the target's flags.
#   orvane_build_machine_tool(NAME FILE)   defines NAME in a native build
#   and sets ORVANE_<NAME>_COMMAND: what to run, and ORVANE_<NAME>_DEPENDS:
#   what a custom command that runs it depends on.
set(ORVANE_BUILD_MACHINE_CXX g++ CACHE STRING "The build machine's C++ compiler, for the programs that a cross build runs")

function(orvane_build_machine_tool name file)
    if(NOT CMAKE_CROSSCOMPILING)
        include(${file})
        set(ORVANE_${name}_COMMAND ${name} PARENT_SCOPE)
        set(ORVANE_${name}_DEPENDS ${name} PARENT_SCOPE)
        return()
    endif()
    set(program ${PROJECT_BINARY_DIR}/build-machine-tools/${name})
    if(NOT TARGET orvane_build_machine_tools)
        include(ExternalProject)
        ExternalProject_Add(orvane_build_machine_tools
            SOURCE_DIR ${PROJECT_SOURCE_DIR}/cmake/build-machine-tools
            BINARY_DIR ${PROJECT_BINARY_DIR}/build-machine-tools
            CMAKE_ARGS -DORVANE_SOURCE_DIR=${PROJECT_SOURCE_DIR}
                       # Unoptimised: they run once, and compile faster so.
                       -DCMAKE_BUILD_TYPE=
                       -DCMAKE_CXX_COMPILER=${ORVANE_BUILD_MACHINE_CXX}
                       # Not the target's flags from the environment (CXXFLAGS, LDFLAGS).
                       -DCMAKE_CXX_FLAGS= -DCMAKE_EXE_LINKER_FLAGS=
            INSTALL_COMMAND ""
            BUILD_ALWAYS ON
            BUILD_BYPRODUCTS ${program})
    else()
        message(FATAL_ERROR "orvane_build_machine_tool: name ${name} in BUILD_BYPRODUCTS above too")
    endif()
    set(ORVANE_${name}_COMMAND ${program} PARENT_SCOPE)
    set(ORVANE_${name}_DEPENDS orvane_build_machine_tools ${program} PARENT_SCOPE)
endfunction()
