# Runs a simulation and compares what it prints with the expected trace.
# Usage: cmake -DPROGRAM=<program> -DEXPECTED=<file> -P compare.cmake

# SystemC's banner would otherwise open the trace.
set(ENV{SYSTEMC_DISABLE_COPYRIGHT_MESSAGE} 1)
execute_process(COMMAND ${PROGRAM}
  OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} failed (${status}):\n${output}${errors}")
endif()
if(NOT errors STREQUAL "")
  message(FATAL_ERROR "${PROGRAM} wrote to standard error:\n${errors}")
endif()
file(READ ${EXPECTED} expected)
if(NOT output STREQUAL expected)
  # The trace as printed goes beside the program; diff shows the change.
  file(WRITE ${PROGRAM}.trace "${output}")
  execute_process(COMMAND diff -u ${EXPECTED} ${PROGRAM}.trace)
  message(FATAL_ERROR "${PROGRAM}: the trace (${PROGRAM}.trace) differs "
                      "from the expected one (${EXPECTED})")
endif()
