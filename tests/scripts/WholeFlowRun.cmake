# The game from a first launch and back: the one-engine flow of the game tests (Start, the
# tutorial won by its recorded script, the menu, the first level lost by an idle miner, the menu
# again) played into a kept data folder, then a second process on that folder, which must open
# the menu and not the tutorial.
# cmake -DTEST_GAME=<test_game exe> -DORVANE=<exe> -DWORK=<folder> -P WholeFlowRun.cmake
foreach(required TEST_GAME ORVANE WORK)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "WholeFlowRun.cmake: -D${required}=... is required")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(data "${WORK}/data")

execute_process(
  COMMAND ${CMAKE_COMMAND} -E env "ORVANE_FLOW_DATA=${data}" "${TEST_GAME}" "--gtest_filter=WholeFlow.*"
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(WRITE "${WORK}/flow-log.txt" "${out}${err}")
if(NOT code EQUAL 0 OR NOT out MATCHES "\\[  PASSED  \\] 1 test")
  message(FATAL_ERROR "the first launch's flow failed (log in ${WORK}/flow-log.txt)")
endif()

execute_process(
  COMMAND "${ORVANE}" --headless --frames 10 --log-stamps --data-dir "${data}"
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(log "${out}${err}")
file(WRITE "${WORK}/second-log.txt" "${log}")
if(NOT code EQUAL 0 OR log MATCHES "\\[error\\]")
  message(FATAL_ERROR "the second launch failed (log in ${WORK}/second-log.txt)")
endif()
if(NOT log MATCHES "StartSceneManager: opening 'MainMenu'" OR log MATCHES "opening 'Tutorial'")
  message(FATAL_ERROR "the second launch did not open the menu (log in ${WORK}/second-log.txt)")
endif()
message(STATUS "first launch: tutorial, menu, level, menu; second launch: the menu")
