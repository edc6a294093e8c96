# Plays a level headless long enough for its whole timeline, in a fresh data folder, and fails
# unless the log shows the first mining phase, each invasion, the end of the timeline and the
# victory, in that order, with no error, and the analytics file holds the level's end event.
# cmake -DORVANE=<exe> -DWORK=<folder> -DSCENE=Level_1 -DFRAMES=N -DDT=seconds -DWAVES=N -P LevelTimelineRun.cmake
foreach(required ORVANE WORK SCENE FRAMES DT WAVES)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "LevelTimelineRun.cmake: -D${required}=... is required")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(
  COMMAND "${ORVANE}" --headless --scene ${SCENE} --frames ${FRAMES} --fixed-dt ${DT} --seed 1 --data-dir "${WORK}/data"
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(log "${out}${err}")
file(WRITE "${WORK}/log.txt" "${log}")
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the run exited with ${code}:\n${log}")
endif()
if(log MATCHES "\\[error\\]")
  message(FATAL_ERROR "the run logged an error:\n${log}")
endif()

set(expected "Start phase :MiningPhase")
foreach(wave RANGE 1 ${WAVES})
  list(APPEND expected "Start phase :InvasionPhase" "Start phase :MiningPhase")
endforeach()
list(APPEND expected "Timeline completed" "Progression: Complete, ${SCENE}")
string(REGEX MATCHALL "Start phase :[A-Za-z]+|Timeline completed|Progression: Complete, [A-Za-z_0-9]+" seen "${log}")
if(NOT "${seen}" STREQUAL "${expected}")
  message(FATAL_ERROR "expected, in order:\n  ${expected}\nbut the log shows:\n  ${seen}\n(log in ${WORK}/log.txt)")
endif()

set(analytics "${WORK}/data/analytics.jsonl")
if(NOT EXISTS "${analytics}")
  message(FATAL_ERROR "no analytics file at ${analytics}")
endif()
file(READ "${analytics}" events)
if(NOT events MATCHES "\"status\":\"Complete\"[^\n]*\"${SCENE}\"" AND NOT events MATCHES "\"${SCENE}\"[^\n]*\"status\":\"Complete\"")
  message(FATAL_ERROR "the analytics file holds no Complete event of ${SCENE}:\n${events}")
endif()
