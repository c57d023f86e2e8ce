# Runs translation_check on one fixture of tests/data/translation: the folder "good"
# with the files of CASE laid over it (CASE "good" alone), beside the shipped fonts.
# The run must end with the exit code that CASE/expected.txt names ("# exit N") and
# print every other line of that file (each a whole problem line or the end of one).
# Called with -DCHECK=<translation_check> -DDATA=<tests/data/translation> -DCASE=<name>
# -DASSETS=<the build's asset folder> -DWORK=<a scratch folder>.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(COPY ${DATA}/good/ DESTINATION ${WORK})
if(NOT CASE STREQUAL "good")
    # File by file: file(COPY) skips a file whose time stamp matches the one it would
    # replace, and a fresh checkout gives the good and the case files the same stamps.
    file(GLOB_RECURSE case_files RELATIVE ${DATA}/${CASE} ${DATA}/${CASE}/*)
    foreach(f IN LISTS case_files)
        get_filename_component(dir ${WORK}/${f} DIRECTORY)
        file(MAKE_DIRECTORY ${dir})
        file(COPY_FILE ${DATA}/${CASE}/${f} ${WORK}/${f})
    endforeach()
endif()
file(COPY ${ASSETS}/fonts.json DESTINATION ${WORK})
file(CREATE_LINK ${ASSETS}/fonts ${WORK}/fonts SYMBOLIC)

# One list entry per line; a ';' of a line (as in "&lt;") is kept as a marker meanwhile.
file(READ ${DATA}/${CASE}/expected.txt expected)
string(REPLACE ";" "<semicolon>" expected "${expected}")
string(REPLACE "\n" ";" expected "${expected}")
set(exit "")
set(lines)
foreach(line IN LISTS expected)
    if(line MATCHES "^# exit ([0-9]+)")
        set(exit ${CMAKE_MATCH_1})
    elseif(NOT line MATCHES "^#" AND NOT line STREQUAL "")
        list(APPEND lines "${line}")
    endif()
endforeach()
if(exit STREQUAL "")
    message(FATAL_ERROR "${DATA}/${CASE}/expected.txt names no '# exit N'")
endif()

execute_process(
    COMMAND ${CHECK} --fields ${WORK}/fields.json ${WORK}/translate_xml_mr_bimlow.xml ${WORK}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL exit)
    message(FATAL_ERROR "expected exit code ${exit}, got ${rc}\n${out}\n${err}")
endif()
foreach(line IN LISTS lines)
    string(REPLACE "<semicolon>" ";" line "${line}")
    string(FIND "${out}" "${line}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "expected the line\n  ${line}\nin\n${out}")
    endif()
endforeach()
message(STATUS "${CASE}: as expected\n${out}")
