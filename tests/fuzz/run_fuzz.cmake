# Runs the fuzz target for SECONDS seconds on a fresh working corpus in WORK,
# seeded with the files of SEEDS; fails when the target reports a finding
# (the input that caused it is kept in WORK as crash-*, leak-*, oom-* or
# timeout-*).
#
# cmake -DFUZZER=... -DSEEDS=... -DWORK=... -DSECONDS=60 -P run_fuzz.cmake

foreach(var FUZZER SEEDS WORK SECONDS)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "run_fuzz: ${var} is not set")
    endif()
endforeach()
if(NOT EXISTS ${FUZZER})
    message(FATAL_ERROR "run_fuzz: the fuzz target ${FUZZER} has not been built")
endif()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/corpus)

# Standard output and standard error are closed (-close_fd_mask=3): the
# readers' diagnostics (and libpng's) go there; libFuzzer and the sanitizers
# report on a copy of standard error that libFuzzer keeps.
execute_process(
    COMMAND ${FUZZER} -max_total_time=${SECONDS} -timeout=10 -rss_limit_mb=2048
            -max_len=16384 -close_fd_mask=3 -print_final_stats=1
            -artifact_prefix=${WORK}/ ${WORK}/corpus ${SEEDS}
    WORKING_DIRECTORY ${WORK}
    RESULT_VARIABLE rc
    ERROR_VARIABLE log)
string(LENGTH "${log}" length)
if(length GREATER 6000)
    math(EXPR from "${length} - 6000")
    string(SUBSTRING "${log}" ${from} 6000 log)
endif()
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "run_fuzz: the reader failed under the fuzzer ${FUZZER} (exit code "
                        "${rc}); the input is kept in ${WORK}\n${log}")
endif()
string(REGEX MATCH "stat::number_of_executed_units: [0-9]+" runs "${log}")
message(STATUS "run_fuzz: no finding in ${SECONDS} s (${runs})")
