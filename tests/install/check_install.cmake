# Installs the build into a scratch DESTDIR and checks the tree: every file the desktop needs,
# the validators' verdicts when they are installed, and a first start of the installed game
# from / with an empty home, which must lay out the player's folder without overwriting it.
#   cmake -DBUILD=<build folder> -DOUT=<scratch folder> -P check_install.cmake
cmake_minimum_required(VERSION 3.25)
set(id org.tessels.Tessels)
file(REMOVE_RECURSE ${OUT})
set(ENV{DESTDIR} ${OUT}/root)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix /usr
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${err}")
endif()
set(root ${OUT}/root/usr)

set(missing "")
foreach(f bin/tessels bin/tessels-tool
          share/tessels/Puzzles/heart.tsl share/tessels/Challenge/Puzzle16.nch
          share/tessels/Resources/WTessels.jpg share/tessels/Resources/flag1.gif
          share/tessels/Blocks/BlueSphere.gif share/tessels/rodevadi.ziv/index.htm
          share/tessels/rodevadi.ziv/keys.htm
          share/applications/${id}.desktop share/metainfo/${id}.metainfo.xml
          share/icons/hicolor/scalable/apps/${id}.svg
          share/icons/hicolor/16x16/apps/${id}.png share/icons/hicolor/48x48/apps/${id}.png
          share/icons/hicolor/256x256/apps/${id}.png
          share/man/man1/tessels-tool.1 share/man/man6/tessels.6)
  if(NOT EXISTS ${root}/${f})
    list(APPEND missing ${f})
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "missing from the installed tree: ${missing}")
endif()
execute_process(COMMAND ${root}/bin/tessels-tool score 10 10 60 0 0 RESULT_VARIABLE rc OUTPUT_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^[0-9]+\n$")
  message(FATAL_ERROR "the installed tessels-tool does not run (${rc}): ${out}")
endif()

# The validators, when present.
find_program(DESKTOP_VALIDATE desktop-file-validate)
if(DESKTOP_VALIDATE)
  execute_process(COMMAND ${DESKTOP_VALIDATE} ${root}/share/applications/${id}.desktop
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0 OR NOT out STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate: ${out}")
  endif()
  message(STATUS "desktop entry valid")
else()
  message(STATUS "desktop-file-validate not installed: desktop entry not validated")
endif()
find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
  execute_process(COMMAND ${APPSTREAMCLI} validate --no-net ${root}/share/metainfo/${id}.metainfo.xml
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "appstreamcli validate: ${out}")
  endif()
  message(STATUS "metainfo valid")
else()
  message(STATUS "appstreamcli not installed: metainfo not validated")
endif()

# First start from / with an empty home and one file of the player's own already in place.
set(home ${OUT}/home)
file(WRITE ${home}/.local/share/tessels/Puzzles/heart.tsl "the player's own\n")
set(ENV{HOME} ${home})
set(ENV{QT_QPA_PLATFORM} offscreen)
set(ENV{XDG_DATA_DIRS} ${OUT}/nowhere)
unset(ENV{XDG_DATA_HOME})
unset(ENV{TESSELS_HOME})
execute_process(COMMAND ${root}/bin/tessels WORKING_DIRECTORY / TIMEOUT 4
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc MATCHES "timeout")
  message(FATAL_ERROR "the installed game ended at once (${rc}): ${out}")
endif()
set(folder ${home}/.local/share/tessels)
foreach(f Puzzles/cat.tsl Challenge/Puzzle1.nch Resources/mine.gif Blocks/BlueSphere.gif rodevadi.ziv/keys.htm)
  if(NOT EXISTS ${folder}/${f})
    message(FATAL_ERROR "the player's folder was not laid out: ${f} missing")
  endif()
endforeach()
file(READ ${folder}/Puzzles/heart.tsl mine)
if(NOT mine STREQUAL "the player's own\n")
  message(FATAL_ERROR "the player's own file was overwritten")
endif()
message(STATUS "installed game laid out ${folder}")
