# Precompiled headers for what nearly every unit includes and costs the most
# to parse: the JSON library everywhere, and the test framework in the tests.
# Each library builds its own (flags differ between them).
option(BUSRIDER_PCH "Use precompiled headers" ON)

function(busrider_precompile_json target)
  if(BUSRIDER_PCH)
    target_precompile_headers(${target} PRIVATE <nlohmann/json.hpp> <functional> <map> <memory> <string> <vector>)
  endif()
endfunction()

# The test programs and their fixtures share the one of the shared test support,
# built once: they compile with its flags and definitions.
function(busrider_precompile_tests target)
  if(NOT BUSRIDER_PCH)
    return()
  endif()
  if(target STREQUAL "busrider_testsupport")
    target_precompile_headers(${target} PRIVATE <nlohmann/json.hpp> <gtest/gtest.h> <gmock/gmock.h>)
  else()
    target_precompile_headers(${target} REUSE_FROM busrider_testsupport)
  endif()
endfunction()

# ccache compiles a unit that uses a precompiled header without caching it
# unless told which differences it may ignore; with the launcher given on the
# command line, it is told so through its environment.
if(BUSRIDER_PCH AND CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()
