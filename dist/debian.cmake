# The Debian package's build (make package): a release build with Debian's own compiler and linker
# flags, the program in /usr/games and its data folder in /usr/share/games/zerolith, as Debian keeps
# games; the desktop entry, icons, metainfo and manual page stay in the desktop's own folders.
# Use as: cmake -S . -B build-deb -C dist/debian.cmake
set(CMAKE_BUILD_TYPE Release CACHE STRING "")
set(CMAKE_INSTALL_PREFIX /usr CACHE PATH "")
set(CMAKE_INSTALL_BINDIR games CACHE PATH "")
set(ZL_GAME_DATADIR share/games/zerolith CACHE STRING "")

# Hardened as Debian builds its packages (with bind-now), -O2 from these flags rather than the release
# type's -O3, and without -g: the package ships a stripped program and no debug symbols.
foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get ${kind}
    WORKING_DIRECTORY ${CMAKE_CURRENT_LIST_DIR}/.. OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "dpkg-buildflags failed: install dpkg-dev (scripts/install-deps.sh --package)")
  endif()
  string(REGEX REPLACE "(^| )-g( |$)" " " value "${value}")
  set(flags_${kind} "${value}")
endforeach()
set(CMAKE_CXX_FLAGS "${flags_CPPFLAGS} ${flags_CXXFLAGS}" CACHE STRING "")
set(CMAKE_CXX_FLAGS_RELEASE "-DNDEBUG" CACHE STRING "")
set(CMAKE_EXE_LINKER_FLAGS "${flags_LDFLAGS}" CACHE STRING "")
# CPack installs what the game target built, without first building every other target (tests, bench).
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON CACHE BOOL "")
set(CMAKE_DISABLE_FIND_PACKAGE_GTest ON CACHE BOOL "")
