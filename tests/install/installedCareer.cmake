# The installed game from a read-only prefix: installs the build, puts the career player beside the
# installed program, takes away every write permission of the prefix and plays a career with a
# fresh user folder. The career must land in the user's data folder and nothing in the prefix change.
# Run as: cmake -DBUILD=<build> -DWORK=<empty folder> -DPLAYER=<installedCareer program>
#   -DLSAN_SUPP=<suppressions> -P installedCareer.cmake
set(prefix ${WORK}/prefix)
set(home ${WORK}/home)
if(EXISTS ${prefix})
  file(CHMOD_RECURSE ${prefix} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endif()
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix} RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
file(COPY ${PLAYER} DESTINATION ${prefix}/bin)
get_filename_component(player ${PLAYER} NAME)

file(GLOB_RECURSE before LIST_DIRECTORIES true ${prefix}/*)
file(CHMOD_RECURSE ${prefix} FILE_PERMISSIONS OWNER_READ OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE
  DIRECTORY_PERMISSIONS OWNER_READ OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
file(CHMOD ${prefix} DIRECTORY_PERMISSIONS OWNER_READ OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
file(MAKE_DIRECTORY ${home})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env HOME=${home} XDG_DATA_HOME=${home}/data XDG_CONFIG_HOME=${home}/config
    XDG_DATA_DIRS=${home}/none QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy LSAN_OPTIONS=suppressions=${LSAN_SUPP}
    ${prefix}/bin/${player} ${prefix}/share/zerolith ${home}/data/Telvora/Zerolith/saved
  RESULT_VARIABLE result)
file(GLOB_RECURSE after LIST_DIRECTORIES true ${prefix}/*)
file(CHMOD_RECURSE ${prefix} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
file(CHMOD ${prefix} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
if(NOT result EQUAL 0)
  message(SEND_ERROR "the installed career failed: ${result}")
endif()
if(NOT before STREQUAL after)
  list(REMOVE_ITEM after ${before})
  message(SEND_ERROR "the game wrote into its installed folders: ${after}")
endif()
