# SPDX-License-Identifier: GPL-3.0-or-later
# A build in which any memory error, leak, out-of-bounds index or undefined
# behaviour ends the program at once, so that a test that meets one fails
# instead of going on. The fuzz targets always build this way.
option(QUILLMERE_SANITIZE "Build everything with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(QUILLMERE_SANITIZE OR QUILLMERE_WITH_FUZZ)
  set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${sanitizers})
  add_link_options(${sanitizers})
  # Bounds-checked std::array and friends: a write past generation 250 of a
  # series lands inside the data block, where AddressSanitizer cannot see it.
  add_compile_definitions(_GLIBCXX_ASSERTIONS)

  # ctest reads this before it starts any test, so every test, whoever
  # registered it, runs with these options.
  set(environment "${CMAKE_BINARY_DIR}/SanitizerEnvironment.cmake")
  file(WRITE "${environment}"
    "set(ENV{ASAN_OPTIONS} \"detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1\")\n"
    "set(ENV{UBSAN_OPTIONS} \"print_stacktrace=1:halt_on_error=1\")\n"
  )
  set_property(DIRECTORY "${CMAKE_SOURCE_DIR}" APPEND PROPERTY TEST_INCLUDE_FILES "${environment}")
endif()

if(QUILLMERE_WITH_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "The fuzz targets need clang: configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  # Coverage feedback from all of our code, not only from the targets.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
