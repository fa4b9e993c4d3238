# SPDX-License-Identifier: GPL-3.0-or-later
cmake_minimum_required(VERSION 3.25)

# The help viewer shows these files offline and from their top: every link
# must land on an anchor of the same file, and nothing may be fetched.
# Run with -DHELP_DIR=<folder> -DHELP_FILES=<a;b> -P CheckHelpLinks.cmake.

set(failures "")
foreach(helpFile IN LISTS HELP_FILES)
  file(READ "${HELP_DIR}/${helpFile}" html)

  string(REGEX MATCHALL "id=\"[^\"]+\"" idAttributes "${html}")
  set(anchors "")
  foreach(attribute IN LISTS idAttributes)
    string(REGEX REPLACE "id=\"([^\"]+)\"" "\\1" anchor "${attribute}")
    if(anchor IN_LIST anchors)
      string(APPEND failures "${helpFile}: anchor \"${anchor}\" is defined twice\n")
    endif()
    list(APPEND anchors "${anchor}")
  endforeach()

  string(REGEX MATCHALL "href=\"[^\"]*\"" links "${html}")
  if(NOT links)
    string(APPEND failures "${helpFile}: no contents links\n")
  endif()
  foreach(link IN LISTS links)
    string(REGEX REPLACE "href=\"([^\"]*)\"" "\\1" target "${link}")
    if(NOT target MATCHES "^#")
      string(APPEND failures "${helpFile}: link to \"${target}\" leaves the file\n")
      continue()
    endif()
    string(SUBSTRING "${target}" 1 -1 anchor)
    if(NOT anchor IN_LIST anchors)
      string(APPEND failures "${helpFile}: link to missing anchor \"${anchor}\"\n")
    endif()
  endforeach()

  if(html MATCHES "<(script|img|link|iframe|object)[ >]" OR html MATCHES "src=\"")
    string(APPEND failures "${helpFile}: refers to an external resource or script\n")
  endif()
endforeach()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
