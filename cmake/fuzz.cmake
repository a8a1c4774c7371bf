# libFuzzer targets. With VEX_FUZZ (a clang build) every library is compiled with coverage
# instrumentation, and each target registered here becomes a test that fuzzes for
# VEX_FUZZ_SECONDS from a copy of its committed seed corpus and fails on any finding.
option(VEX_FUZZ "Build libFuzzer targets (clang only) and run each as a bounded test" OFF)
set(VEX_FUZZ_SECONDS 12 CACHE STRING "How long each fuzz test runs")

if(VEX_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "VEX_FUZZ needs clang (CXX=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link
                      -fsanitize-coverage-ignorelist=${PROJECT_SOURCE_DIR}/cmake/fuzz_uninstrumented.txt)
endif()

# vex_add_fuzz_target(NAME SOURCES file... LIBS lib... CORPUS folder [MAX_LEN bytes]
#                     [TIMEOUT seconds])
# With TIMEOUT, any one input that runs longer is a finding (libFuzzer's -timeout), the seeds of the
# corpus first among them: a slow input kept there fails the test at once.
function(vex_add_fuzz_target name)
  cmake_parse_arguments(F "" "CORPUS;MAX_LEN;TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT F_MAX_LEN)
    set(F_MAX_LEN 70000)
  endif()
  if(NOT F_TIMEOUT)
    set(F_TIMEOUT 1200)
  endif()
  if(NOT VEX_FUZZ)
    return()
  endif()
  add_executable(${name} ${F_SOURCES})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${F_LIBS})
  add_test(NAME ${name}
    COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/run-fuzz.sh $<TARGET_FILE:${name}> ${F_CORPUS}
            ${VEX_FUZZ_SECONDS} ${F_MAX_LEN} ${F_TIMEOUT})
  set_tests_properties(${name} PROPERTIES LABELS fuzz TIMEOUT 300)
endfunction()
