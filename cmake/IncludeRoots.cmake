# SPDX-License-Identifier: GPL-3.0-or-later
# A library's users include its headers as "<prefix>/<header>" from an
# include root of the library's own: a folder in the build tree in which
# <prefix> names the library's source folder. A target thus reaches the
# headers of the libraries it links and no others, instead of every folder
# of src/.
function(quillmere_include_root target prefix)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(root "${PROJECT_BINARY_DIR}/include/${target}")
  get_filename_component(parent "${root}/${prefix}" DIRECTORY)
  file(REMOVE_RECURSE "${root}")
  file(MAKE_DIRECTORY "${parent}")
  file(CREATE_LINK "${source_dir}" "${root}/${prefix}" SYMBOLIC)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE "${root}")
  else()
    target_include_directories(${target} PUBLIC "${root}")
  endif()
endfunction()
