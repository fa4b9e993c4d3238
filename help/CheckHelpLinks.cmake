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

  # A reader finds a chapter or a section from the contents, so each heading
  # after the contents is listed there.
  string(FIND "${html}" "<h2 id=\"contents\">" contentsStart)
  if(contentsStart EQUAL -1)
    string(APPEND failures "${helpFile}: no contents\n")
  else()
    string(SUBSTRING "${html}" ${contentsStart} -1 fromContents)
    string(SUBSTRING "${fromContents}" 5 -1 afterHeading)
    string(FIND "${afterHeading}" "<h2" contentsLength)
    math(EXPR contentsLength "${contentsLength} + 5")
    string(SUBSTRING "${fromContents}" 0 ${contentsLength} contents)
    string(SUBSTRING "${fromContents}" ${contentsLength} -1 chapters)
    string(REGEX MATCHALL "<h[23] id=\"[^\"]+\"" headings "${chapters}")
    foreach(heading IN LISTS headings)
      string(REGEX REPLACE "<h[23] id=\"([^\"]+)\"" "\\1" anchor "${heading}")
      string(FIND "${contents}" "href=\"#${anchor}\"" listed)
      if(listed EQUAL -1)
        string(APPEND failures "${helpFile}: the contents do not list \"${anchor}\"\n")
      endif()
    endforeach()
  endif()

  if(html MATCHES "<(script|img|link|iframe|object)[ >]" OR html MATCHES "src=\"")
    string(APPEND failures "${helpFile}: refers to an external resource or script\n")
  endif()
endforeach()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
