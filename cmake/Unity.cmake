# Unity builds: each target's sources are compiled a batch at a time, one unit
# per batch, which saves most of the cost of parsing the same headers and
# emitting the same inline code in every unit. The batches are planned when
# the build is configured (cmake/unity_groups.py), so that no two sources that
# define the same file-local name share a unit; new sources are planned the
# same way. A source can still opt out with SKIP_UNITY_BUILD_INCLUSION.
option(BUSRIDER_UNITY "Compile each target's sources in unity batches" OFF)
set(BUSRIDER_UNITY_BATCH 8 CACHE STRING "Most sources in one unity batch")

# Every target of the project's own code registers here (busrider_warnings).
function(busrider_register_target target)
  set_property(GLOBAL APPEND PROPERTY BUSRIDER_OWN_TARGETS ${target})
endfunction()

function(busrider_plan_unity_builds)
  get_property(targets GLOBAL PROPERTY BUSRIDER_OWN_TARGETS)
  set(manifest "")
  set(planned_sources "")
  foreach(target ${targets})
    get_target_property(sources ${target} SOURCES)
    get_target_property(folder ${target} SOURCE_DIR)
    set(cpp_sources "")
    foreach(source ${sources})
      if(source MATCHES "\\.cpp$" AND NOT source MATCHES "^\\$<")
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${folder} NORMALIZE)
        list(APPEND cpp_sources ${source})
      endif()
    endforeach()
    list(LENGTH cpp_sources count)
    if(count GREATER 1)
      foreach(source ${cpp_sources})
        string(APPEND manifest "${target}\t${source}\n")
      endforeach()
      list(APPEND planned_sources ${cpp_sources})
    endif()
  endforeach()
  file(WRITE ${CMAKE_BINARY_DIR}/unity/manifest.txt "${manifest}")
  execute_process(
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/cmake/unity_groups.py
            ${CMAKE_BINARY_DIR}/unity/manifest.txt --batch ${BUSRIDER_UNITY_BATCH}
    OUTPUT_VARIABLE plan RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "planning the unity batches failed")
  endif()
  string(REPLACE "\n" ";" plan "${plan}")
  foreach(line ${plan})
    string(REPLACE "\t" ";" fields "${line}")
    list(GET fields 0 target)
    list(GET fields 1 group)
    list(GET fields 2 source)
    set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP ${group})
    set_property(GLOBAL APPEND PROPERTY BUSRIDER_UNITY_TARGETS ${target})
  endforeach()
  get_property(unity_targets GLOBAL PROPERTY BUSRIDER_UNITY_TARGETS)
  list(REMOVE_DUPLICATES unity_targets)
  set_target_properties(${unity_targets} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # GCC warns of a type with linkage that uses one of an anonymous namespace
  # (a test fixture's case, for one) except in the unit's main file; in a batch
  # no source is the main file.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    foreach(target ${unity_targets})
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endforeach()
  endif()
  # An edit can add a clashing name to a source: plan again when any source changes.
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${planned_sources})
endfunction()

if(BUSRIDER_UNITY)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL busrider_plan_unity_builds)
endif()
