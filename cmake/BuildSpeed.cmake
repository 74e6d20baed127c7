# Build-time settings shared by every target: precompiled headers for the heavy library headers, and
# unity batches for the libraries (CMAKE_UNITY_BUILD, off unless asked; ./test turns it on). The test
# executables are never batched: their files share fixture and helper names and `using namespace`.

# ccache cannot cache a compile that uses a precompiled header unless its sloppiness is relaxed, so a
# ccache build leaves them off unless asked.
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(rulo_pch_default OFF)
else()
  set(rulo_pch_default ON)
endif()
option(RULO_PCH "Precompile the standard, json and glm headers (and GoogleTest for the tests)" ${rulo_pch_default})

set(RULO_PCH_HEADERS
    <algorithm> <array> <cmath> <cstdint> <filesystem> <fstream> <functional> <map> <memory> <optional>
    <string> <string_view> <unordered_map> <utility> <vector>
    <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json.hpp>)
set(RULO_TEST_PCH_HEADERS <gtest/gtest.h>)

# Library files that cannot share a unity batch with their neighbours: they define a file-local name
# (an anonymous-namespace helper or state) that another file of the same library defines too, or a
# type with a field of an anonymous-namespace type (-Wsubobject-linkage). A new clash shows as a
# redefinition, an ambiguous name or that warning in a Unity/unity_N_cxx.cxx file: add the file named
# in the message to UnitySkip.cmake.
include(${CMAKE_CURRENT_LIST_DIR}/UnitySkip.cmake)

# Gives a target its precompiled headers; a library gets its unity batch size and keeps its clashing
# files out of the batches, a TESTS target is never batched and precompiles GoogleTest's header too.
function(rulo_build_speed target)
  cmake_parse_arguments(arg "TESTS" "" "" ${ARGN})
  if(RULO_PCH)
    set(headers ${RULO_PCH_HEADERS})
    if(arg_TESTS)
      list(APPEND headers ${RULO_TEST_PCH_HEADERS})
    endif()
    target_precompile_headers(${target} PRIVATE ${headers})
  endif()
  if(arg_TESTS)
    set_target_properties(${target} PROPERTIES UNITY_BUILD OFF)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD_BATCH_SIZE 16)
  get_target_property(sources ${target} SOURCES)
  set(skipped "")
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${source})
    if(relative IN_LIST RULO_UNITY_SKIP)
      list(APPEND skipped ${source})
    endif()
  endforeach()
  if(skipped)
    set_source_files_properties(${skipped} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
endfunction()
