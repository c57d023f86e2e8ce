# A short monkey run: a random script from a fixed seed (tools/monkey), played by the
# game under the sanitizers. Fails on a crash, a sanitizer report, a line the game could
# not finish (a view that never settles) or a hang (no end within LIMIT seconds).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(script ${WORK}/monkey.scn)
execute_process(COMMAND ${MONKEY} --seed ${SEED} --events ${EVENTS} --assets ${DATA} --out ${script}
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the monkey could not write its script (${rc})\n${err}")
endif()
execute_process(COMMAND ${BIMLOW} --headless --script ${script} --seed ${SEED}
                        --save-dir ${WORK}/save --data ${DATA}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT ${LIMIT})
string(REGEX MATCH "[^\n]*(AddressSanitizer|LeakSanitizer|runtime error)[^\n]*" report "${err}")
if(NOT rc EQUAL 0 OR report)
    if(rc MATCHES "timeout")
        set(rc "no end within ${LIMIT} s: a hang")
    endif()
    message(FATAL_ERROR "monkey seed ${SEED}, ${EVENTS} events: ${rc}\n"
                        "replay: ${BIMLOW} --headless --script ${script} --seed ${SEED} "
                        "--save-dir ${WORK}/replay --data ${DATA}\n${out}\n${err}")
endif()
message(STATUS "${out}")
