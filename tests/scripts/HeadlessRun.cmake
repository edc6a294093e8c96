# Shared by the level run scripts: orvane_headless_run(<prefix> <work> <args>...) runs the game
# headless with --log-stamps and a fresh data folder <work>/<prefix>-data plus the given
# arguments, writes the log to <work>/<prefix>-log.txt and sets <prefix>_log; it fails when the
# run exits with an error code or logs an error line.
function(orvane_headless_run prefix work)
  execute_process(
    COMMAND "${ORVANE}" --headless --log-stamps --data-dir "${work}/${prefix}-data" ${ARGN}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(log "${out}${err}")
  file(WRITE "${work}/${prefix}-log.txt" "${log}")
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "the ${prefix} run exited with ${code} (log in ${work}/${prefix}-log.txt)")
  endif()
  if(log MATCHES "\\[error\\]")
    message(FATAL_ERROR "the ${prefix} run logged an error (log in ${work}/${prefix}-log.txt)")
  endif()
  set(${prefix}_log "${log}" PARENT_SCOPE)
endfunction()
