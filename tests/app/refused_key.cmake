# ec3weld refuses a key that names no file of the working folder: exit code 2
# and one line on standard error, before anything is read or written.
execute_process(COMMAND ${PROG} ../K 1 1 1 -refresh RESULT_VARIABLE rc ERROR_VARIABLE err
                OUTPUT_VARIABLE out)
if(NOT rc EQUAL 2)
    message(FATAL_ERROR "exit code ${rc}, expected 2")
endif()
if(NOT err MATCHES "^ec3weld: key refused: [^\n]*\n$")
    message(FATAL_ERROR "unexpected standard error: '${err}'")
endif()
if(NOT out STREQUAL "")
    message(FATAL_ERROR "unexpected standard output: '${out}'")
endif()
