# The game's command line, with no window system at all (no platform chosen, no DISPLAY, no Wayland
# socket): a game that touched the display before answering would fail here.
# Run as: cmake -DGAME=<program> -DVERSION=<x.y.z> -DLSAN_SUPP=<suppressions> -P commandLine.cmake

# arguments (comma-separated) | exit status | standard output | standard error (regular expressions)
set(cases
  "--version"         0 "^Zerolith ${VERSION}\n$" "^$"
  "-v"                0 "^Zerolith ${VERSION}\n$" "^$"
  "--help"            0 "^Usage: .*zerolith \\[options\\]\n.*-h, --help.*-v, --version" "^$"
  "-h"                0 "^Usage: .*-v, --version" "^$"
  "--bogus"           2 "^$" "^zerolith: Unknown option 'bogus'\\.\n\nUsage: .*--version"
  "-platform,xcb"     2 "^$" "^zerolith: Unknown option 'platform'\\.\n\nUsage:"
  "--version,--bogus" 2 "^$" "Unknown option 'bogus'"
  "career"            2 "^$" "^zerolith: Unexpected argument 'career'\\.\n\nUsage:"
)
list(LENGTH cases count)
math(EXPR last "${count} - 1")
foreach(i RANGE 0 ${last} 4)
  math(EXPR s "${i} + 1")
  math(EXPR o "${i} + 2")
  math(EXPR e "${i} + 3")
  list(GET cases ${i} arguments)
  list(GET cases ${s} status)
  list(GET cases ${o} out)
  list(GET cases ${e} err)
  string(REPLACE "," ";" arguments "${arguments}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=QT_QPA_PLATFORM --unset=DISPLAY --unset=WAYLAND_DISPLAY
      LSAN_OPTIONS=suppressions=${LSAN_SUPP} ${GAME} ${arguments}
    RESULT_VARIABLE result OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr TIMEOUT 30)
  if(NOT result STREQUAL status OR NOT stdout MATCHES "${out}" OR NOT stderr MATCHES "${err}")
    message(SEND_ERROR "zerolith ${arguments}: status ${result} (expected ${status})\n"
      "standard output:\n${stdout}\nstandard error:\n${stderr}")
  endif()
endforeach()
