# Runs one headless game twice with the same seed and input script, each run in a fresh folder of
# its own (its data folder among them), and fails unless both wrote the same log, byte for byte,
# and the same screenshot. The log is stamped with frames, so it also pins when things happen.
# cmake -DORVANE=<exe> -DINPUT=<script.json> -DWORK=<folder> -DFRAMES=N -DSEED=N [-DSCENE=Level_1] -P SameRunTwice.cmake
foreach(required ORVANE INPUT WORK FRAMES SEED)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "SameRunTwice.cmake: -D${required}=... is required")
  endif()
endforeach()
if(NOT DEFINED SCENE)
  set(SCENE Level_1)
endif()

foreach(run first second)
  set(dir "${WORK}/${run}")
  file(REMOVE_RECURSE "${dir}")
  file(MAKE_DIRECTORY "${dir}")
  # Relative paths, so that the log lines that name them read the same in both runs.
  execute_process(
    COMMAND "${ORVANE}" --headless --scene ${SCENE} --frames ${FRAMES} --seed ${SEED} --input "${INPUT}"
            --log-stamps --screenshot shot.png --data-dir data --window 640x360
    WORKING_DIRECTORY "${dir}"
    RESULT_VARIABLE code
    OUTPUT_VARIABLE out
    ERROR_VARIABLE log)
  file(WRITE "${dir}/log.txt" "${out}${log}")
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "the ${run} run exited with ${code}:\n${out}${log}")
  endif()
  if(NOT log MATCHES "^\\[f [0-9]+ t [0-9]+\\.[0-9][0-9][0-9]\\] \\[info\\] ")
    message(FATAL_ERROR "the ${run} run's log lines carry no frame stamp:\n${log}")
  endif()
  if(log MATCHES "\\[error\\]")
    message(FATAL_ERROR "the ${run} run logged an error:\n${log}")
  endif()
endforeach()

execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${WORK}/first/log.txt" "${WORK}/second/log.txt"
                RESULT_VARIABLE logsDiffer)
if(logsDiffer)
  file(READ "${WORK}/first/log.txt" first)
  file(READ "${WORK}/second/log.txt" second)
  message(FATAL_ERROR "the two runs logged differently\n--- first:\n${first}\n--- second:\n${second}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${WORK}/first/shot.png" "${WORK}/second/shot.png"
                RESULT_VARIABLE shotsDiffer)
if(shotsDiffer)
  message(FATAL_ERROR "the two runs drew different last frames: ${WORK}/first/shot.png and ${WORK}/second/shot.png")
endif()
file(STRINGS "${WORK}/first/log.txt" lines)
list(LENGTH lines count)
message(STATUS "two runs of ${SCENE}, ${FRAMES} frames: the same ${count} log lines and the same picture")
