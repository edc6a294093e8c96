# Shared by the scripts that play the game from a first launch into a kept data folder, then open
# it again (needs WORK and ORVANE):
#   flow_first_launch(<test exe> <gtest filter> <log name>) empties WORK, runs the one test of the
#     filter with ORVANE_FLOW_DATA=<WORK>/data, writes its output to <WORK>/<log name> and sets
#     flow_out; it fails unless exactly that test passed.
#   flow_second_launch(<args>...) runs the game headless with --log-stamps on that folder and the
#     given arguments, writes the log to <WORK>/second-log.txt and sets flow_log; it fails when the
#     run fails, logs an error or does not open the menu (a first launch would open the tutorial).
set(flow_data "${WORK}/data")

function(flow_first_launch exe filter logName)
  file(REMOVE_RECURSE "${WORK}")
  file(MAKE_DIRECTORY "${WORK}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env "ORVANE_FLOW_DATA=${flow_data}" "${exe}" "--gtest_filter=${filter}"
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  file(WRITE "${WORK}/${logName}" "${out}${err}")
  if(NOT code EQUAL 0 OR NOT out MATCHES "\\[  PASSED  \\] 1 test")
    message(FATAL_ERROR "the first launch failed (log in ${WORK}/${logName})")
  endif()
  set(flow_out "${out}" PARENT_SCOPE)
endfunction()

function(flow_second_launch)
  execute_process(
    COMMAND "${ORVANE}" --headless --log-stamps --data-dir "${flow_data}" ${ARGN}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(log "${out}${err}")
  file(WRITE "${WORK}/second-log.txt" "${log}")
  if(NOT code EQUAL 0 OR log MATCHES "\\[error\\]")
    message(FATAL_ERROR "the second launch failed (log in ${WORK}/second-log.txt)")
  endif()
  if(NOT log MATCHES "StartSceneManager: opening 'MainMenu'" OR log MATCHES "opening 'Tutorial'")
    message(FATAL_ERROR "the second launch did not open the menu (log in ${WORK}/second-log.txt)")
  endif()
  set(flow_log "${log}" PARENT_SCOPE)
endfunction()
