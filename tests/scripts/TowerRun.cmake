# Plays a level headless twice with one seed in fresh data folders, once with IDLE_SCRIPT (a miner
# that stands still but takes the middle card of each choice) and once with SCRIPT (a miner that
# builds a tower), and fails unless the scripted run: logged no error, took a tower card and a
# level-up card (their "[GameAnalyticsEvent] Choice: " lines name a card of CARDS/build and one of
# CARDS/player), and ended with more monsters defeated than the idle run,
# as both runs' "Run ended" lines count them. Prints both counts.
# cmake -DORVANE=<exe> -DWORK=<folder> -DSCENE=Level_1 -DFRAMES=N -DIDLE_FRAMES=N -DFIXED_DT=S -DSEED=N -DSCRIPT=<input.json>
#   -DIDLE_SCRIPT=<input.json> -DCARDS=<assets/data/cards> -P TowerRun.cmake
cmake_minimum_required(VERSION 3.16)
foreach(required ORVANE WORK SCENE FRAMES IDLE_FRAMES FIXED_DT SEED SCRIPT IDLE_SCRIPT CARDS)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "TowerRun.cmake: -D${required}=... is required")
  endif()
endforeach()
include("${CMAKE_CURRENT_LIST_DIR}/HeadlessRun.cmake")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# Runs the level for a number of frames with an input script (a run goes on paused after its end,
# so the idle one, which ends early, is given fewer); sets <prefix>_log and <prefix>_defeated (the
# count of its "Run ended" line; a run that did not end fails).
function(run_level prefix frames script)
  orvane_headless_run(${prefix} "${WORK}" --scene ${SCENE} --frames ${frames} --fixed-dt ${FIXED_DT} --seed ${SEED}
                      --input "${script}")
  set(log "${${prefix}_log}")
  if(NOT log MATCHES "Run ended in [a-z]+: ([0-9]+) monsters defeated")
    message(FATAL_ERROR "the ${prefix} run did not end within ${frames} frames (log in ${WORK}/${prefix}-log.txt)")
  endif()
  set(${prefix}_defeated "${CMAKE_MATCH_1}" PARENT_SCOPE)
  set(${prefix}_log "${log}" PARENT_SCOPE)
endfunction()

run_level(idle ${IDLE_FRAMES} "${IDLE_SCRIPT}")
run_level(scripted ${FRAMES} "${SCRIPT}")

# The card names of a folder of card records.
function(card_names folder out)
  file(GLOB records "${folder}/*.json")
  set(names "")
  foreach(record IN LISTS records)
    file(READ "${record}" text)
    if(text MATCHES "\"Name\": *\"([^\"]+)\"")
      list(APPEND names "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES names)
  set(${out} "${names}" PARENT_SCOPE)
endfunction()
card_names("${CARDS}/build" towerNames)
card_names("${CARDS}/player" playerNames)

# A tower card is logged by its name alone, a level-up card with its value.
string(REGEX MATCHALL "\\[GameAnalyticsEvent\\] Choice: [^\n]+" choices "${scripted_log}")
set(tower "")
set(levelUp "")
foreach(choice IN LISTS choices)
  string(REGEX REPLACE "^\\[GameAnalyticsEvent\\] Choice: " "" choice "${choice}")
  string(REGEX REPLACE ", [-0-9.e+]+$" "" name "${choice}")
  if("${name}" STREQUAL "${choice}" AND name IN_LIST towerNames AND tower STREQUAL "")
    set(tower "${name}")
  elseif(NOT "${name}" STREQUAL "${choice}" AND name IN_LIST playerNames AND levelUp STREQUAL "")
    set(levelUp "${choice}")
  endif()
endforeach()
if(tower STREQUAL "")
  message(FATAL_ERROR "the scripted run took no tower card (log in ${WORK}/scripted-log.txt)")
endif()
if(levelUp STREQUAL "")
  message(FATAL_ERROR "the scripted run took no card of a level-up (log in ${WORK}/scripted-log.txt)")
endif()
if(NOT scripted_defeated GREATER idle_defeated)
  message(FATAL_ERROR "the scripted run defeated ${scripted_defeated} monsters, no more than the idle run's "
                      "${idle_defeated} (logs in ${WORK})")
endif()
message(STATUS "tower card: ${tower}; level-up card: ${levelUp}; monsters defeated: "
               "${scripted_defeated} with the tower, ${idle_defeated} idle")
