# One folder of the game's code as its libraries: zl_<folder>_rules (QtCore only: the rules never see a
# window) and zl_<folder>_windows (Qt Widgets), each from its own source list, linked only to the
# folders the folder names under USES, which lie below it. zl_<folder> stands for both.
#
#   zl_folder(world
#     USES core ui
#     RULES Servers.cpp Servers.h ...
#     WINDOWS serverWindow.cpp serverWindow.h ...
#     WINDOW_LINKS PkgConfig::ZL_AUDIO)
#
# A folder's rules link the rules of the folders it uses; its windows link its own rules and the
# whole of the folders it uses. A unit that calls into a folder it does not use links in the game
# by chance only; zl_check_folder_links() (the tests' build) makes each library into a shared one
# that must resolve every symbol from what it names, so such a call fails to link there.

set_property(GLOBAL PROPERTY ZL_FOLDERS "")

function(zl_folder folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;RULES;WINDOWS;WINDOW_LINKS")
  set(parts)
  foreach(used ${arg_USES})
    if(NOT TARGET zl_${used})
      message(FATAL_ERROR "${folder} uses ${used}, which is not a folder below it")
    endif()
  endforeach()
  if(arg_RULES)
    add_library(zl_${folder}_rules STATIC ${arg_RULES})
    target_include_directories(zl_${folder}_rules PUBLIC ${PROJECT_SOURCE_DIR})
    target_compile_definitions(zl_${folder}_rules PRIVATE QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII)
    target_link_libraries(zl_${folder}_rules PUBLIC Qt6::Core)
    foreach(used ${arg_USES})
      if(TARGET zl_${used}_rules)
        target_link_libraries(zl_${folder}_rules PUBLIC zl_${used}_rules)
      endif()
    endforeach()
    list(APPEND parts zl_${folder}_rules)
  endif()
  if(arg_WINDOWS)
    add_library(zl_${folder}_windows STATIC ${arg_WINDOWS})
    target_include_directories(zl_${folder}_windows PUBLIC ${PROJECT_SOURCE_DIR})
    target_compile_definitions(zl_${folder}_windows PRIVATE QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII)
    target_link_libraries(zl_${folder}_windows PUBLIC Qt6::Widgets ${arg_WINDOW_LINKS})
    if(arg_RULES)
      target_link_libraries(zl_${folder}_windows PUBLIC zl_${folder}_rules)
    endif()
    foreach(used ${arg_USES})
      target_link_libraries(zl_${folder}_windows PUBLIC zl_${used})
    endforeach()
    list(APPEND parts zl_${folder}_windows)
  endif()
  add_library(zl_${folder} INTERFACE)
  target_link_libraries(zl_${folder} INTERFACE ${parts})
  set_property(GLOBAL APPEND PROPERTY ZL_FOLDERS ${folder})
endfunction()

# For every folder library, a shared library of all its objects that may leave no symbol undefined:
# a folder that calls into one it does not use (a higher one) fails to link here.
function(zl_check_folder_links)
  set(empty ${CMAKE_BINARY_DIR}/zl_link_check.cpp)
  if(NOT EXISTS ${empty})
    file(WRITE ${empty} "// The folder link checks' own (empty) unit.\n")
  endif()
  get_property(folders GLOBAL PROPERTY ZL_FOLDERS)
  set(checks)
  foreach(folder ${folders})
    foreach(part rules windows)
      if(TARGET zl_${folder}_${part})
        set(check zl_link_check_${folder}_${part})
        add_library(${check} SHARED EXCLUDE_FROM_ALL ${empty})
        target_link_libraries(${check} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,zl_${folder}_${part}>")
        target_link_options(${check} PRIVATE -Wl,--no-undefined)
        set_target_properties(${check} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/link-checks)
        list(APPEND checks ${check})
      endif()
    endforeach()
  endforeach()
  add_custom_target(zl_folder_links ALL DEPENDS ${checks})
endfunction()
