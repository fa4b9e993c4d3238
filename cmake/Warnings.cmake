# SPDX-License-Identifier: GPL-3.0-or-later
# Warnings are errors in our own targets; Qt's headers come in as system
# headers, so they are not held to this.
function(quillmere_target target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror -ffp-contract=off)
endfunction()
