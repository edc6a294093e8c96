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
include("${CMAKE_CURRENT_LIST_DIR}/FlowRuns.cmake")

flow_first_launch("${TEST_GAME}" "WholeFlow.*" flow-log.txt)
flow_second_launch(--frames 10)
message(STATUS "first launch: tutorial, menu, level, menu; second launch: the menu")
