# A record cut short on disk: the next start reads the backup, says so in the trace,
# and keeps the broken file aside.
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${BIMLOW} --headless --script ${SCENARIOS}/write.scn --save-dir ${WORK}
                        --data ${DATA} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "writing the records failed (${rc})\n${out}\n${err}")
endif()
set(save ${WORK}/Tolvane/Velmora/saveGame.sav)
# Keep only the first 100 bytes of the main file.
execute_process(COMMAND head -c 100 ${save} OUTPUT_FILE ${save}.cut RESULT_VARIABLE cutrc)
if(NOT cutrc EQUAL 0)
    message(FATAL_ERROR "could not cut the record short")
endif()
file(RENAME ${save}.cut ${save})
execute_process(COMMAND ${BIMLOW} --headless --script ${SCENARIOS}/read.scn --save-dir ${WORK}
                        --data ${DATA} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the start on the cut record failed (${rc})\n${out}\n${err}")
endif()
file(GLOB kept ${WORK}/Tolvane/Velmora/saveGame.sav.broken*)
if(NOT kept)
    message(FATAL_ERROR "the cut record was not kept aside")
endif()
message(STATUS "${out}")
