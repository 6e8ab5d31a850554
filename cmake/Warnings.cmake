# Own code compiles with -Wall -Wextra and no warnings.
function(busrider_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror=return-type)
endfunction()
