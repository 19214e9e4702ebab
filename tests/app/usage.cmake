# ec3weld with fewer than four arguments prints its usage line and exits 0.
execute_process(COMMAND ${PROG} a b c RESULT_VARIABLE rc OUTPUT_VARIABLE out)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "exit code ${rc}, expected 0")
endif()
get_filename_component(name ${PROG} NAME)
if(NOT out MATCHES "^usage: [^ ]*ec3weld Bauteilkennung Icon-Id File-Id Pos-Id\n$")
    message(FATAL_ERROR "unexpected output: '${out}'")
endif()
