# orvane_require_tool(VARIABLE PROGRAM PACKAGE): finds PROGRAM, or stops the
# configuration at once, naming the Debian package that gives it, rather than
# leaving the build to fail minutes later with a message about something else.
# orvane_require_file(PATTERN PACKAGE WHAT) does the same for a header or
# library, PATTERN being a path or a glob of one.
function(orvane_require_tool variable program package)
    find_program(${variable} ${program})
    if(NOT ${variable})
        message(FATAL_ERROR "${program} is missing: install the Debian package ${package} (scripts/install-deps.sh installs everything the presets need).")
    endif()
endfunction()

function(orvane_require_file pattern package what)
    file(GLOB found "${pattern}")
    if(NOT found)
        message(FATAL_ERROR "${what} (${pattern}) is missing: install the Debian package ${package} (scripts/install-deps.sh installs everything the presets need).")
    endif()
endfunction()
