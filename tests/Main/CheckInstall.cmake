# SPDX-License-Identifier: GPL-3.0-or-later
cmake_minimum_required(VERSION 3.25)
# Installs the build into a fresh prefix and checks that it holds exactly
# what a Linux desktop and a shell look for: the programs, the menu entry
# with its icon, metainfo and MIME types, both guides, the manual pages,
# the shell completion and the licence, and the Python module where it is
# built; and that the README says so.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(expected
  bin/quillmere
  bin/quillmere-run
  bin/quillmere-study
  bin/quillmere-records
  share/applications/quillmere.desktop
  share/bash-completion/completions/quillmere
  share/bash-completion/completions/quillmere-run
  share/bash-completion/completions/quillmere-study
  share/bash-completion/completions/quillmere-records
  share/doc/quillmere/CITATION.cff
  share/doc/quillmere/LICENSE
  share/doc/quillmere/README.md
  share/icons/hicolor/scalable/apps/quillmere.svg
  share/man/man1/quillmere.1
  share/man/man1/quillmere-run.1
  share/man/man1/quillmere-study.1
  share/man/man1/quillmere-records.1
  share/metainfo/${APPSTREAM_ID}.metainfo.xml
  share/mime/packages/quillmere.xml
  share/quillmere/help/StudyGuide.html
  share/quillmere/help/UsersGuide.html
  ${PYTHON_FILES})
list(SORT expected)
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE "${PREFIX}" "${PREFIX}/*")
list(SORT installed)
if(NOT installed STREQUAL expected)
  string(REPLACE ";" "\n  " installed "${installed}")
  string(REPLACE ";" "\n  " expected "${expected}")
  message(FATAL_ERROR "installed:\n  ${installed}\nexpected:\n  ${expected}")
endif()

# The README's table of what an install puts under the prefix names every
# installed file, by its path or by the folder that holds it, and nothing
# that is not installed.
file(STRINGS "${README}" readme_rows REGEX "^\\| `[^`]+` \\|")
set(listed "")
foreach(row IN LISTS readme_rows)
  string(REGEX REPLACE "^\\| `([^`]+)` \\|.*" "\\1" path "${row}")
  if(path MATCHES "^lib/python" AND NOT PYTHON_FILES)
    continue()
  endif()
  list(APPEND listed "${path}")
endforeach()
foreach(file IN LISTS installed)
  set(named FALSE)
  foreach(path IN LISTS listed)
    if(file STREQUAL path OR (path MATCHES "/$" AND file MATCHES "^${path}"))
      set(named TRUE)
    endif()
  endforeach()
  if(NOT named)
    message(FATAL_ERROR "the README's install table does not list ${file}")
  endif()
endforeach()
foreach(path IN LISTS listed)
  set(found FALSE)
  foreach(file IN LISTS installed)
    if(file STREQUAL path OR (path MATCHES "/$" AND file MATCHES "^${path}"))
      set(found TRUE)
    endif()
  endforeach()
  if(NOT found)
    message(FATAL_ERROR "the README's install table lists ${path}, which is not installed")
  endif()
endforeach()

file(STRINGS "${PREFIX}/share/applications/quillmere.desktop" entry)
foreach(line IN ITEMS "Exec=quillmere %F" "Icon=quillmere" "Type=Application" "StartupWMClass=quillmere")
  if(NOT line IN_LIST entry)
    message(FATAL_ERROR "quillmere.desktop lacks ${line}")
  endif()
endforeach()

# The installed runner stands on its own, without the build folder.
execute_process(COMMAND "${PREFIX}/bin/quillmere-run" --version OUTPUT_VARIABLE version RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT version MATCHES "^quillmere-run ")
  message(FATAL_ERROR "the installed quillmere-run does not run: ${result} ${version}")
endif()
foreach(program IN ITEMS quillmere-study quillmere-records)
  execute_process(COMMAND "${PREFIX}/bin/${program}" --version OUTPUT_VARIABLE version RESULT_VARIABLE result)
  if(NOT result EQUAL 0 OR NOT version MATCHES "^${program} ")
    message(FATAL_ERROR "the installed ${program} does not run: ${result} ${version}")
  endif()
endforeach()
# man reads the installed page without a complaint from the formatter.
file(GLOB pages "${PREFIX}/share/man/man1/*.1")
# Each page names the User's Guide where this install put it, in roff's
# escapes, with a place to break the line after each slash.
string(REPLACE "-" "\\-" guide "${PREFIX}/share/quillmere/help/UsersGuide.html")
string(REPLACE "/" "/\\:" guide "${guide}")
foreach(page IN LISTS pages)
  file(READ "${page}" text)
  string(FIND "${text}" "${guide}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${page} does not name the installed guide ${guide}")
  endif()
  execute_process(COMMAND "${GROFF}" -man -ww -z "${page}"
                  ERROR_VARIABLE complaints RESULT_VARIABLE result)
  if(NOT result EQUAL 0 OR NOT complaints STREQUAL "")
    message(FATAL_ERROR "the manual page ${page} does not format cleanly: ${complaints}")
  endif()
endforeach()
file(REMOVE_RECURSE "${PREFIX}")
