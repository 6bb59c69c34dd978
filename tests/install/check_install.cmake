# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch DESTDIR and checks the tree: every file the desktop needs,
# the validators' verdicts when they are installed, and a first start of the installed game
# from / with an empty home, which must lay out the player's folder without overwriting it.
#   cmake -DBUILD=<build folder> -DOUT=<scratch folder> -DSOURCE=<source folder> -DVERSION=<version>
#         -P check_install.cmake
cmake_minimum_required(VERSION 3.25)
set(id org.tessels.tessels)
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
          share/tessels/rodevadi.ziv/keys.htm share/tessels/rodevadi.ziv/help.css
          share/applications/${id}.desktop share/metainfo/${id}.metainfo.xml
          share/icons/hicolor/scalable/apps/${id}.svg
          share/icons/hicolor/16x16/apps/${id}.png share/icons/hicolor/48x48/apps/${id}.png
          share/icons/hicolor/256x256/apps/${id}.png
          share/man/man1/tessels-tool.1 share/man/man6/tessels.6
          share/doc/tessels/copyright share/tessels/LICENSE share/tessels/translations/tessels_de.qm)
  if(NOT EXISTS ${root}/${f})
    list(APPEND missing ${f})
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "missing from the installed tree: ${missing}")
endif()
# The licences: a machine-readable copyright file naming the program's and the data's licence
# with a stanza each, and the data's licence notice beside the data.
file(READ ${root}/share/doc/tessels/copyright copyright)
foreach(pattern "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
                "\nFiles: [*]\n[^\n]*\nLicense: GPL-3[+]\n" "\nLicense: GPL-3[+]\n [^\n]*\n"
                "\nFiles: data/Puzzles/[^\n]*\n( [^\n]*\n)*[^\n]*\nLicense: CC-BY-SA-4.0\n"
                "\nLicense: CC-BY-SA-4.0\n [^\n]*\n")
  if(NOT copyright MATCHES "${pattern}")
    message(FATAL_ERROR "share/doc/tessels/copyright does not match ${pattern}")
  endif()
endforeach()
file(READ ${root}/share/tessels/LICENSE datalicence)
if(NOT datalicence MATCHES "CC-BY-SA-4.0" OR NOT datalicence MATCHES "https://creativecommons.org/licenses/by-sa/4.0/legalcode")
  message(FATAL_ERROR "share/tessels/LICENSE does not name CC-BY-SA-4.0 and its legal text")
endif()
file(READ ${root}/share/metainfo/${id}.metainfo.xml metainfo)
if(NOT metainfo MATCHES "<project_license>GPL-3.0-or-later AND CC-BY-SA-4.0</project_license>")
  message(FATAL_ERROR "the metainfo's project_license does not name both licences")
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
# The metainfo as installed (no screenshots without a web folder for them) and as made with one:
# no error, warning, remark or pedantic hint.
find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
  include(${SOURCE}/cmake/metainfo.cmake)
  set(shots ${OUT}/shots/${id}.metainfo.xml)
  tessels_metainfo(${SOURCE}/desktop/${id}.metainfo.xml.in ${shots} "https://example.org/tessels/screenshots")
  file(READ ${shots} text)
  string(REGEX MATCHALL "<image>[^<]*</image>" images "${text}")
  list(LENGTH images count)
  if(count LESS 1)
    message(FATAL_ERROR "no screenshots in the metainfo made with a screenshot folder")
  endif()
  foreach(image ${images})
    string(REGEX REPLACE "<image>https://example.org/tessels/screenshots/([^<]*)</image>" "\\1" name "${image}")
    if(NOT EXISTS ${root}/share/tessels/rodevadi.ziv/${name})
      message(FATAL_ERROR "the metainfo lists a screenshot the help does not have: ${image}")
    endif()
  endforeach()
  foreach(file ${root}/share/metainfo/${id}.metainfo.xml ${shots})
    execute_process(COMMAND ${APPSTREAMCLI} validate --no-net --pedantic ${file}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0 OR out MATCHES "(^|\n)[EWIP]: ")
      message(FATAL_ERROR "appstreamcli validate ${file}: ${out}")
    endif()
    message(STATUS "metainfo valid: ${out}")
  endforeach()
else()
  message(STATUS "appstreamcli not installed: metainfo not validated")
endif()

# One version, the one of CMake's project(): the man pages, the newest release of the metainfo,
# the newest entry of the changelog and the Debian package.
foreach(page man1/tessels-tool.1 man6/tessels.6)
  file(STRINGS ${root}/share/man/${page} th LIMIT_COUNT 1)
  if(NOT th MATCHES "\"Tessels ${VERSION}\"")
    message(FATAL_ERROR "${page} does not show version ${VERSION}: ${th}")
  endif()
endforeach()
file(READ ${root}/share/metainfo/${id}.metainfo.xml metainfo)
string(REGEX MATCH "<release version=\"[^\"]*\"" newest "${metainfo}")
if(NOT newest STREQUAL "<release version=\"${VERSION}\"")
  message(FATAL_ERROR "the metainfo's newest release is not ${VERSION}: ${newest}")
endif()
file(STRINGS ${SOURCE}/CHANGELOG.md changelog REGEX "^## ")
list(GET changelog 0 newest)
if(NOT newest MATCHES "^## ${VERSION} ")
  message(FATAL_ERROR "CHANGELOG.md's newest entry is not ${VERSION}: ${newest}")
endif()
file(STRINGS ${BUILD}/CPackConfig.cmake package REGEX "^set\\(CPACK_PACKAGE_VERSION ")
if(NOT package STREQUAL "set(CPACK_PACKAGE_VERSION \"${VERSION}\")")
  message(FATAL_ERROR "the Debian package's version is not ${VERSION}: ${package}")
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
# The translations are read where they are installed, never copied into the player's folder.
if(EXISTS ${folder}/translations)
  message(FATAL_ERROR "the translations were copied into the player's folder")
endif()
file(READ ${folder}/Puzzles/heart.tsl mine)
if(NOT mine STREQUAL "the player's own\n")
  message(FATAL_ERROR "the player's own file was overwritten")
endif()
message(STATUS "installed game laid out ${folder}")
