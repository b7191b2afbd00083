# Installs the build into a fresh prefix and checks that every file a desktop needs is in place.
# Run as: cmake -DBUILD=<build folder> -DPREFIX=<empty folder> -DAPP_ID=<id> -P installTree.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(expected
  bin/zerolith
  share/zerolith/id/x-09.imz share/zerolith/id/x-10.imz share/zerolith/id/p-01.imz
  share/zerolith/id/fly.txt share/zerolith/id/m-01.imz share/zerolith/id/i-02.imz
  share/zerolith/id/mid/si-1.mid share/zerolith/id/mid/si-3.mid share/zerolith/id/mid/si-5.wav
  share/applications/${APP_ID}.desktop share/metainfo/${APP_ID}.metainfo.xml
  share/icons/hicolor/48x48/apps/${APP_ID}.png share/icons/hicolor/128x128/apps/${APP_ID}.png
  share/icons/hicolor/256x256/apps/${APP_ID}.png share/icons/hicolor/scalable/apps/${APP_ID}.svg
  share/man/man6/zerolith.6.gz share/doc/zerolith/copyright share/doc/zerolith/changelog.gz)
foreach(f ${expected})
  if(NOT EXISTS ${PREFIX}/${f})
    message(SEND_ERROR "missing after install: ${f}")
  endif()
endforeach()

# The data folder arrives whole (every file of the build's but its hidden ones: stamps, .gitattributes).
file(GLOB_RECURSE built RELATIVE ${BUILD}/id ${BUILD}/id/*)
file(GLOB_RECURSE installed RELATIVE ${PREFIX}/share/zerolith/id ${PREFIX}/share/zerolith/id/*)
list(FILTER built EXCLUDE REGEX "(^|/)\\.")
list(SORT built)
list(SORT installed)
if(NOT built STREQUAL installed)
  message(SEND_ERROR "installed data folder differs from the build's:\n${installed}\nexpected:\n${built}")
endif()
list(FILTER installed INCLUDE REGEX "^files/")
if(NOT installed)
  message(SEND_ERROR "no stealable files installed")
endif()
