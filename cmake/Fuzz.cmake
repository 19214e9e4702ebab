# The libFuzzer targets of the readers of outside data (tests/fuzz/) and their
# ctest tests fuzz_<name>, each of which fuzzes for a bounded time with the
# seed corpus tests/fuzz/corpus/<name>/ and fails on anything AddressSanitizer
# or LeakSanitizer finds. tests/fuzz/README.md says how to fuzz for longer.
#
# The targets are a separate CMake build made with clang (libFuzzer comes with
# clang, not with gcc), configured and built below as an external project
# inside this build folder; it compiles the whole of src/, the host layer too.
#
# EC3_FUZZ switches them on; by default they are on in the test build with
# warnings as errors and without sanitizers (the "ci" preset), so that the
# sanitizer build does not make them a second time. EC3_FUZZ_SECONDS is the
# fuzzing time of the input-file reader, EC3_FUZZ_READER_SECONDS that of each
# of the others but those of EC3_FUZZ_SHORT_TARGETS, which run for
# EC3_FUZZ_SHORT_SECONDS (the tests run side by side under ctest -j).

set(_ec3_fuzz_default OFF)
if(EC3_BUILD_TESTS AND EC3_WERROR AND NOT EC3_SANITIZE)
    set(_ec3_fuzz_default ON)
endif()
option(EC3_FUZZ "Build and run the fuzz targets of the readers (needs clang)"
       ${_ec3_fuzz_default})
set(EC3_FUZZ_SECONDS 60 CACHE STRING "Seconds the fuzz test of the input-file reader runs")
set(EC3_FUZZ_READER_SECONDS 15 CACHE STRING "Seconds each other fuzz test runs")
set(EC3_FUZZ_SHORT_SECONDS 5 CACHE STRING "Seconds each fuzz test of the short list runs")
# The readers, each tests/fuzz/<name>_fuzz.cpp with its seeds in corpus/<name>/.
set(EC3_FUZZ_TARGETS input_file exchange_file bmp png events_script zoz_document nad_file
                     profile_table profile_manager mesh_file export_block
                     section_file generate_mesh section_exchange section_answer)
# The readers that run for EC3_FUZZ_SHORT_SECONDS only: each input meshes or
# converts a whole file, so a few seconds cover their seeds' neighbourhood.
set(EC3_FUZZ_SHORT_TARGETS section_exchange section_answer)

if(EC3_FUZZ AND EC3_BUILD_TESTS)
    find_program(EC3_CLANGXX NAMES clang++ clang++-14)
    find_program(EC3_CLANG NAMES clang clang-14)
    if(NOT EC3_CLANGXX OR NOT EC3_CLANG)
        message(WARNING "EC3_FUZZ: clang is not installed, the fuzz test is left out")
    else()
        include(ExternalProject)
        set(EC3_FUZZ_BINARY_DIR ${CMAKE_BINARY_DIR}/fuzz)
        set(_ec3_fuzz_programs)
        foreach(target ${EC3_FUZZ_TARGETS})
            list(APPEND _ec3_fuzz_programs ${EC3_FUZZ_BINARY_DIR}/${target}_fuzz)
        endforeach()
        string(REPLACE ";" "|" _ec3_fuzz_names "${EC3_FUZZ_TARGETS}")
        ExternalProject_Add(ec3_fuzz
            SOURCE_DIR ${CMAKE_SOURCE_DIR}/tests/fuzz
            BINARY_DIR ${EC3_FUZZ_BINARY_DIR}
            CMAKE_GENERATOR ${CMAKE_GENERATOR}
            LIST_SEPARATOR |
            CMAKE_ARGS -DCMAKE_CXX_COMPILER=${EC3_CLANGXX}
                       -DCMAKE_C_COMPILER=${EC3_CLANG}
                       -DCMAKE_BUILD_TYPE=RelWithDebInfo
                       -DEC3_ROOT=${CMAKE_SOURCE_DIR}
                       -DEC3_FUZZ_TARGETS=${_ec3_fuzz_names}
            BUILD_ALWAYS ON
            INSTALL_COMMAND ""
            BUILD_BYPRODUCTS ${_ec3_fuzz_programs})
        foreach(target ${EC3_FUZZ_TARGETS})
            set(seconds ${EC3_FUZZ_READER_SECONDS})
            if(target STREQUAL "input_file")
                set(seconds ${EC3_FUZZ_SECONDS})
            elseif(target IN_LIST EC3_FUZZ_SHORT_TARGETS)
                set(seconds ${EC3_FUZZ_SHORT_SECONDS})
            endif()
            add_test(NAME fuzz_${target}
                     COMMAND ${CMAKE_COMMAND}
                             -DFUZZER=${EC3_FUZZ_BINARY_DIR}/${target}_fuzz
                             -DSEEDS=${CMAKE_SOURCE_DIR}/tests/fuzz/corpus/${target}
                             -DWORK=${EC3_FUZZ_BINARY_DIR}/run/${target}
                             -DSECONDS=${seconds}
                             -P ${CMAKE_SOURCE_DIR}/tests/fuzz/run_fuzz.cmake)
            set_tests_properties(fuzz_${target} PROPERTIES TIMEOUT 900 LABELS fuzz)
        endforeach()
    endif()
endif()
