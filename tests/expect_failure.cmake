# Runs a scenario that must fail: exit code 1, a "FAIL line N:" line for the line that
# the script's "# fails at line N" comment names, and the closing "P passed, 1 failed".
file(STRINGS ${SCRIPT} marker REGEX "^# fails at line [0-9]+")
if(NOT marker)
    message(FATAL_ERROR "${SCRIPT} has no '# fails at line N' comment")
endif()
string(REGEX REPLACE "^# fails at line ([0-9]+).*" "\\1" line "${marker}")
execute_process(
    COMMAND ${BIMLOW} --headless --script ${SCRIPT} --seed 7 --fresh --save-dir ${WORK} --data ${DATA}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 1)
    message(FATAL_ERROR "expected exit code 1, got ${rc}\n${out}\n${err}")
endif()
if(NOT out MATCHES "FAIL line ${line}: ")
    message(FATAL_ERROR "expected a failure at line ${line}\n${out}")
endif()
if(NOT out MATCHES "[0-9]+ passed, 1 failed")
    message(FATAL_ERROR "expected the closing line 'N passed, 1 failed'\n${out}")
endif()
message(STATUS "failed as expected at line ${line}")
