# Own code compiles with -Wall -Wextra and no warnings; the test build
# (scripts/test.sh) turns them into errors so that none creeps in.
option(BUSRIDER_WERROR "Treat warnings in the project's own code as errors" OFF)

function(busrider_warnings target)
  busrider_register_target(${target})
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror=return-type)
  if(BUSRIDER_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
