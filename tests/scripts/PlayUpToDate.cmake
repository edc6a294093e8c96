# Launches script/play on a build folder whose game is up to date and fails unless it prints exactly
# what the game prints when started by hand: nothing of the build comes before it.
# cmake -DPLAY=<script/play> -DBUILD_DIR=<folder> -DORVANE=<the game in that folder> -P PlayUpToDate.cmake
foreach(required PLAY BUILD_DIR ORVANE)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "PlayUpToDate.cmake: -D${required}=... is required")
  endif()
endforeach()
# A stale folder is the tester's to build; the launch below must not build it in the middle of a test
# run. The dry run goes through an include, as script/play's does (ninja -n on build.ninja itself
# stops at the glob check).
file(WRITE "${BUILD_DIR}/play-check.ninja" "include build.ninja\n")
execute_process(COMMAND ninja -C "${BUILD_DIR}" -f play-check.ninja -n orvane
                RESULT_VARIABLE code OUTPUT_VARIABLE plan ERROR_VARIABLE err)
if(NOT code EQUAL 0 OR NOT plan MATCHES "ninja: no work to do\\.")
  message(FATAL_ERROR "the game in ${BUILD_DIR} is not up to date; build it before running this test:\n${plan}${err}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E env "ORVANE_BUILD_DIR=${BUILD_DIR}" "${PLAY}" --help
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "script/play --help exited with ${code}:\n${out}${err}")
endif()
execute_process(COMMAND "${ORVANE}" --help OUTPUT_VARIABLE expected ERROR_VARIABLE expectedErr)
if(NOT "${out}${err}" STREQUAL "${expected}${expectedErr}")
  message(FATAL_ERROR "script/play --help printed more than the game's own --help:\n${out}${err}")
endif()
