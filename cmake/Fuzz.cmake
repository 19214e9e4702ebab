# The libFuzzer target of the input-file reader (tests/fuzz/) and its ctest
# test, which fuzzes for a bounded time with the seed corpus tests/fuzz/corpus/
# and fails on anything AddressSanitizer or LeakSanitizer finds.
#
# The target is a separate CMake build made with clang (libFuzzer comes with
# clang, not with gcc), configured and built below as an external project
# inside this build folder; it links the host library of this build.
#
# EC3_FUZZ switches it on; by default it is on in the test build with warnings
# as errors and without sanitizers (the "ci" preset), so that the sanitizer
# build does not make it a second time. EC3_FUZZ_SECONDS is the fuzzing time.

set(_ec3_fuzz_default OFF)
if(EC3_BUILD_TESTS AND EC3_WERROR AND NOT EC3_SANITIZE)
    set(_ec3_fuzz_default ON)
endif()
option(EC3_FUZZ "Build and run the fuzz target of the input-file reader (needs clang)"
       ${_ec3_fuzz_default})
set(EC3_FUZZ_SECONDS 60 CACHE STRING "Seconds the fuzz test runs")

if(EC3_FUZZ AND EC3_BUILD_TESTS)
    find_program(EC3_CLANGXX NAMES clang++ clang++-14)
    find_program(EC3_CLANG NAMES clang clang-14)
    if(NOT EC3_CLANGXX OR NOT EC3_CLANG)
        message(WARNING "EC3_FUZZ: clang is not installed, the fuzz test is left out")
    else()
        include(ExternalProject)
        set(EC3_FUZZ_BINARY_DIR ${CMAKE_BINARY_DIR}/fuzz)
        ExternalProject_Add(ec3_fuzz
            SOURCE_DIR ${CMAKE_SOURCE_DIR}/tests/fuzz
            BINARY_DIR ${EC3_FUZZ_BINARY_DIR}
            CMAKE_GENERATOR ${CMAKE_GENERATOR}
            CMAKE_ARGS -DCMAKE_CXX_COMPILER=${EC3_CLANGXX}
                       -DCMAKE_C_COMPILER=${EC3_CLANG}
                       -DCMAKE_BUILD_TYPE=RelWithDebInfo
                       -DEC3_ROOT=${CMAKE_SOURCE_DIR}
                       -DEC3_HOST_LIBRARY=$<TARGET_FILE:host>
            BUILD_ALWAYS ON
            INSTALL_COMMAND ""
            BUILD_BYPRODUCTS ${EC3_FUZZ_BINARY_DIR}/input_file_fuzz
            DEPENDS host)
        add_test(NAME fuzz_input_file
                 COMMAND ${CMAKE_COMMAND}
                         -DFUZZER=${EC3_FUZZ_BINARY_DIR}/input_file_fuzz
                         -DSEEDS=${CMAKE_SOURCE_DIR}/tests/fuzz/corpus
                         -DWORK=${EC3_FUZZ_BINARY_DIR}/run
                         -DSECONDS=${EC3_FUZZ_SECONDS}
                         -P ${CMAKE_SOURCE_DIR}/tests/fuzz/run_fuzz.cmake)
        set_tests_properties(fuzz_input_file PROPERTIES TIMEOUT 900 LABELS fuzz)
    endif()
endif()
