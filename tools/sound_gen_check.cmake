# Runs sound_gen on a small cue list of its own, in a fresh folder WORK:
#  1. with nothing on PATH: every cue gets silence of its planned length, a cue with
#     a recording in the source folder is left alone;
#  2. with sox (and espeak-ng) on PATH: the silent stand-ins are remade as Ogg Vorbis
#     sound of the same length (loops exactly, one-shots less their trimmed silence),
#     and the stand-ins go;
#  3. once more: every file is kept; after a sample changes, its cue is made again;
#  3b. into a fresh folder with a cache: made, then taken from the cache byte for byte;
#     made again without it, byte for byte the same (renders repeat themselves);
#  4. with an unusable recipe (an unknown wave, a sample outside the samples folder):
#     exit code 1, a message naming the cue, and silence.
# Called with -DSOUND_GEN=<program> -DWORK=<folder>.
cmake_policy(SET CMP0057 NEW)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/source/sounds)
file(WRITE ${WORK}/source/sounds/Real.wav "a recording")
file(WRITE ${WORK}/cues.json [=[
// A cue list for the generator's own check.
{"cues": {
    "Tone": {"file": "sounds/Tone.wav", "kind": "effect",
             "make": {"tone": "sine", "pitch": "A5", "length": 0.25, "fade": [0.01, 0.1]}},
    "Loop": {"file": "sounds/Loop.wav", "kind": "music",
             "make": {"notes": ["C4 E4 G4+C5:2", {"play": "x:0.5", "wave": "white", "hold": 0.2}],
                      "tempo": 120, "bars": 2}},
    "Mixed": {"file": "sounds/Mixed.wav", "kind": "ambient",
              "make": {"mix": [{"noise": "brown", "length": 1}, {"tone": "pluck", "length": 0.5,
                                "delay": 0.75}], "tail": 0.25, "reverb": 50, "fade": [0.1, 0.1]}},
    "Line": {"file": "sounds/Line.wav", "kind": "voice", "text": "-v Hello there.",
             "length": 1.5},
    "Listed": {"file": "sounds/Listed.ogg", "kind": "effect",
               "make": {"tone": "square", "pitch": 220, "length": 0.5}},
    "Sampled": {"file": "sounds/Sampled.ogg", "kind": "effect",
                "make": {"mix": [{"sample": "hit.wav", "length": 0.3, "pitch": 3},
                                 {"tone": "sine", "pitch": 220, "length": 0.2, "delay": 0.1}]}},
    "Real": {"file": "sounds/Real.ogg", "kind": "effect"}
}}
]=])
# name, milliseconds of sound the generator plans for it
set(planned Tone 250 Loop 4000 Mixed 1500 Listed 500 Sampled 300)

function(run_generator expect_rc path)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env PATH=${path} ${SOUND_GEN} --cues ${WORK}/cues.json
                --source ${WORK}/source --out ${WORK}/out --work ${WORK}/work
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL expect_rc)
        message(FATAL_ERROR "sound_gen exited with ${rc}, expected ${expect_rc}\n${out}${err}")
    endif()
    set(output "${out}${err}" PARENT_SCOPE)
endfunction()

# Milliseconds of a 44.1 kHz 16-bit mono WAV file with the plain 44-byte header.
function(wav_seconds file into)
    if(NOT EXISTS ${file})
        message(FATAL_ERROR "${file} was not made")
    endif()
    file(SIZE ${file} bytes)
    math(EXPR millis "(${bytes} - 44) * 1000 / 88200")
    set(${into} ${millis} PARENT_SCOPE)
endfunction()

# Milliseconds of an Ogg Vorbis file, as sox reads it.
function(ogg_seconds file into)
    if(NOT EXISTS ${file})
        message(FATAL_ERROR "${file} was not made")
    endif()
    execute_process(COMMAND ${SOX} --i -s ${file} OUTPUT_VARIABLE samples
                    OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "sox cannot read ${file}")
    endif()
    math(EXPR millis "${samples} * 1000 / 44100")
    set(${into} ${millis} PARENT_SCOPE)
endfunction()

# Every planned cue lasts as planned, as `ext` (wav: silent stand-ins, exactly; ogg:
# made sounds, loops exactly, one-shots within 20 ms: their silence is trimmed and a
# 5 ms lead-in added).
set(loops Loop Mixed)
function(expect_lengths ext)
    set(list ${planned})
    while(list)
        list(POP_FRONT list name wanted)
        cmake_language(CALL ${ext}_seconds ${WORK}/out/sounds/${name}.${ext} millis)
        math(EXPR off "${millis} - ${wanted}")
        if(ext STREQUAL "wav" OR name IN_LIST loops)
            set(slack 0)
        else()
            set(slack 20)
        endif()
        if(off GREATER slack OR off LESS -${slack})
            message(FATAL_ERROR "${name}.${ext} lasts ${millis} ms, planned ${wanted} ms")
        endif()
    endwhile()
endfunction()

# 1. No programs: silence of the planned lengths, as WAV whatever the list names.
run_generator(0 /nonexistent)
if(NOT output MATCHES "0 made with sox, 0 spoken, 6 silent, 0 up to date, 0 cached, 1 recordings")
    message(FATAL_ERROR "unexpected tally without sox:\n${output}")
endif()
expect_lengths(wav)
wav_seconds(${WORK}/out/sounds/Line.wav millis)
if(NOT millis EQUAL 1500)
    message(FATAL_ERROR "the silent voice line lasts ${millis} ms, its \"length\" is 1500")
endif()
if(EXISTS ${WORK}/out/sounds/Real.wav OR EXISTS ${WORK}/out/sounds/Real.ogg)
    message(FATAL_ERROR "the recorded cue was made although the source folder has it (as .wav)")
endif()

# 2. With sox: the stand-ins are remade as Ogg Vorbis, at the same lengths.
find_program(SOX sox)
if(NOT SOX)
    message(STATUS "sox is not installed: only the silent stand-ins were checked")
    return()
endif()
# The recording the sampled cue is made from.
file(MAKE_DIRECTORY ${WORK}/source/sounds/samples)
function(record_sample hertz)
    execute_process(COMMAND ${SOX} -n -r 22050 -c 2 -b 16 ${WORK}/source/sounds/samples/hit.wav
                            synth 0.5 sine ${hertz} fade 0 0.5 0.4 RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "sox could not record the sample")
    endif()
endfunction()
record_sample(660)
find_program(ESPEAK espeak-ng)
if(ESPEAK)
    set(spoken 1)
else()
    set(spoken 0)
endif()
run_generator(0 "$ENV{PATH}")
if(NOT output MATCHES "5 made with sox, ${spoken} spoken")
    message(FATAL_ERROR "the silent stand-ins were not remade:\n${output}")
endif()
expect_lengths(ogg)
foreach(name Tone Loop Mixed Listed Sampled)
    if(EXISTS ${WORK}/out/sounds/${name}.wav)
        message(FATAL_ERROR "the silent ${name}.wav stayed beside ${name}.ogg")
    endif()
endforeach()
execute_process(COMMAND ${SOX} ${WORK}/out/sounds/Tone.ogg -n stat ERROR_VARIABLE stat)
if(NOT stat MATCHES "Maximum amplitude: +0\\.[1-9]")
    message(FATAL_ERROR "Tone.ogg made with sox is silent:\n${stat}")
endif()

# 3. Nothing changed: everything is kept.
run_generator(0 "$ENV{PATH}")
if(NOT output MATCHES "0 made with sox, 0 spoken, 0 silent, 6 up to date")
    message(FATAL_ERROR "files were remade although nothing changed:\n${output}")
endif()
# A sample newer than the made files: they are made again (from the cache, when one
# is given, all but the cues that use the sample).
execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 1)
file(SHA256 ${WORK}/out/sounds/Sampled.ogg before)
record_sample(880)
run_generator(0 "$ENV{PATH}")
file(SHA256 ${WORK}/out/sounds/Sampled.ogg after)
if(before STREQUAL after)
    message(FATAL_ERROR "Sampled.ogg was kept although its sample changed:\n${output}")
endif()

# 3b. The cache: a fresh output folder is filled from it, with the very same bytes;
# made again without it, the files are byte for byte the same.
function(generate_into out)
    execute_process(
        COMMAND ${SOUND_GEN} --cues ${WORK}/cues.json --source ${WORK}/source --out ${out}
                --work ${WORK}/work ${ARGN}
        RESULT_VARIABLE rc OUTPUT_VARIABLE text ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "sound_gen into ${out} exited with ${rc}\n${text}${err}")
    endif()
    set(output "${text}" PARENT_SCOPE)
endfunction()
function(expect_same_files a b)
    foreach(name Tone Loop Mixed Listed Sampled)
        file(SHA256 ${a}/sounds/${name}.ogg one)
        file(SHA256 ${b}/sounds/${name}.ogg two)
        if(NOT one STREQUAL two)
            message(FATAL_ERROR "${name}.ogg differs between ${a} and ${b}")
        endif()
    endforeach()
endfunction()
generate_into(${WORK}/first --cache ${WORK}/cache)
generate_into(${WORK}/second --cache ${WORK}/cache)
math(EXPR cached "5 + ${spoken}")
if(NOT output MATCHES "0 made with sox, 0 spoken, 0 silent, 0 up to date, ${cached} cached")
    message(FATAL_ERROR "the cached renders were not used:\n${output}")
endif()
generate_into(${WORK}/third)
expect_same_files(${WORK}/first ${WORK}/second)
expect_same_files(${WORK}/first ${WORK}/third)

# 4. An unusable recipe is reported and still leaves a sound.
file(WRITE ${WORK}/broken.json [=[
{"cues": {"Odd": {"file": "sounds/Odd.wav", "kind": "effect",
                  "make": {"tone": "sin", "length": 0.4}},
           "Escape": {"file": "sounds/Escape.wav", "kind": "effect",
                      "make": {"sample": "../../cues.json", "length": 0.4}}}}
]=])
execute_process(
    COMMAND ${SOUND_GEN} --cues ${WORK}/broken.json --source ${WORK}/source --out ${WORK}/out
            --work ${WORK}/work
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 1 OR NOT err MATCHES "Odd: unknown wave \"sin\"" OR
   NOT err MATCHES "Escape: \"sample\" must be a file name of the samples folder")
    message(FATAL_ERROR "an unusable recipe was not reported (exit ${rc}):\n${out}${err}")
endif()
wav_seconds(${WORK}/out/sounds/Odd.wav millis)
if(NOT millis EQUAL 400)
    message(FATAL_ERROR "the broken cue's stand-in lasts ${millis} ms, not 400")
endif()
message(STATUS "sound_gen: silent stand-ins, Ogg Vorbis sounds and kept files as planned")
