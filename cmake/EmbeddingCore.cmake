# SPDX-License-Identifier: GPL-3.0-or-later
# The core libraries as the R package and the Python module link them:
# position-independent, and described for R's make in
# quillmere-embedding.mk, whose flags name every include root and library.
set(quillmere_core Embedding Batch Records Studies CommandHelp Ecoform GeneEng)
set_target_properties(${quillmere_core} PROPERTIES POSITION_INDEPENDENT_CODE ON)
# Nothing replaces the core's functions from outside, so position-independent
# code may still inline them as the programs' code does.
foreach(library ${quillmere_core})
  target_compile_options(${library} PRIVATE -fno-semantic-interposition)
endforeach()

set(core_includes "")
set(core_libraries "")
foreach(library ${quillmere_core})
  string(APPEND core_includes " -I${PROJECT_BINARY_DIR}/include/${library}")
  string(APPEND core_libraries " $<TARGET_FILE:${library}>")
endforeach()
file(GENERATE OUTPUT "${PROJECT_BINARY_DIR}/quillmere-embedding.mk" CONTENT
"# The core libraries of Quillmere, for a package built by another make.
QUILLMERE_CPPFLAGS =${core_includes}
QUILLMERE_LIBS =${core_libraries} -pthread
")
