cmake_minimum_required(VERSION 3.25)
# Installs the build into a fresh prefix and checks that a Linux desktop
# finds everything there: the two programs, the menu entry, its icon and
# both guides.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
foreach(path IN ITEMS
    bin/quillmere
    bin/quillmere-run
    share/applications/quillmere.desktop
    share/icons/hicolor/scalable/apps/quillmere.svg
    share/quillmere/help/UsersGuide.html
    share/quillmere/help/StudyGuide.html)
  if(NOT EXISTS "${PREFIX}/${path}")
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()
file(STRINGS "${PREFIX}/share/applications/quillmere.desktop" entry)
foreach(line IN ITEMS "Exec=quillmere" "Icon=quillmere" "Type=Application")
  if(NOT line IN_LIST entry)
    message(FATAL_ERROR "quillmere.desktop lacks ${line}")
  endif()
endforeach()
file(REMOVE_RECURSE "${PREFIX}")
