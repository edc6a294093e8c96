# The whole game from a first launch and back: the one-engine run of test_whole_game (Start, the
# tutorial won, the menu, the first level won, the menu, the shop's first row bought, quit) played
# into a kept data folder, then a second process on that folder from the start scene, which must
# open the menu and log the row bought, the diamonds left (those after the win less the row's
# price, as the first run printed them) and the second level open. The second process taps the
# shop tab and leaves a picture of the shop at 720x1280 in the work folder (shop.png).
# cmake -DTEST_WHOLE_GAME=<test_whole_game exe> -DORVANE=<exe> -DWORK=<folder> -DSHOP_TAP=<input.json>
#   -P WholeGameRun.cmake
foreach(required TEST_WHOLE_GAME ORVANE WORK SHOP_TAP)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "WholeGameRun.cmake: -D${required}=... is required")
  endif()
endforeach()
include("${CMAKE_CURRENT_LIST_DIR}/FlowRuns.cmake")

flow_first_launch("${TEST_WHOLE_GAME}" "WholeGame.*" game-log.txt)
if(NOT flow_out MATCHES "whole game: ([0-9]+) diamonds after the tutorial, ([0-9]+) after Level_1, ([0-9]+) after the first shop row \\(price ([0-9]+)\\)")
  message(FATAL_ERROR "the first launch printed no diamond counts (log in ${WORK}/game-log.txt)")
endif()
set(won "${CMAKE_MATCH_2}")
set(left "${CMAKE_MATCH_3}")
set(price "${CMAKE_MATCH_4}")
math(EXPR expected "${won} - ${price}")
if(NOT left EQUAL expected OR NOT price GREATER 0)
  message(FATAL_ERROR "the purchase left ${left} diamonds of ${won}, not ${won} less its price ${price}")
endif()

flow_second_launch(--frames 40 --window 720x1280 --input "${SHOP_TAP}" --screenshot "${WORK}/shop.png")
if(NOT flow_log MATCHES "Found save: {\"DiamondAmount\":${left},\"Progression\":1,\"MetaShopProgression\":1}")
  message(FATAL_ERROR "the second launch did not read ${left} diamonds, the first level won and one shop row bought "
                      "(log in ${WORK}/second-log.txt)")
endif()
if(NOT flow_log MATCHES "Shop: 1 of [0-9]+ rows bought")
  message(FATAL_ERROR "the second launch's shop does not show the first row bought (log in ${WORK}/second-log.txt)")
endif()
if(NOT flow_log MATCHES "Levels unlocked: Level_1, Level_2\n")
  message(FATAL_ERROR "the second launch's level list does not open the first two levels only (log in ${WORK}/second-log.txt)")
endif()
message(STATUS "first launch: tutorial, Level_1 won (${won} diamonds), the first shop row bought for ${price}; "
               "second launch: the menu with ${left} diamonds, one row bought, Level_2 open (picture: ${WORK}/shop.png)")
