# Emits a model, compiles its testbench against the emitted header and the
# SystemC library, runs it and compares its standard output with the
# expected trace.
# The header alone compiles without warnings with CXX and HEADER_CLANGXX.
# Usage: cmake -DTRANSLATE=... -DCXX=... -DSYSTEMC_INCLUDE_DIR=...
#   -DSYSTEMC_LIBRARY=... -DMODEL=<m.mlir> -DTESTBENCH=<m.cpp>
#   -DEXPECTED=<m.out> -DWORK_DIR=<dir> [-DWARNINGS=TRUE]
#   [-DCLANGXX=<clang++>] [-DHEADER_CLANGXX=<clang++>] -P run-sim.cmake
# With CLANGXX, the testbench is also compiled (without linking) by clang++
# with the same flags.

if(NOT EXISTS "${SYSTEMC_INCLUDE_DIR}/systemc" OR NOT EXISTS "${SYSTEMC_LIBRARY}")
  message(FATAL_ERROR
    "SystemC was not found when the build was configured (header <systemc>: "
    "'${SYSTEMC_INCLUDE_DIR}', library: '${SYSTEMC_LIBRARY}'). Install "
    "libsystemc-dev and configure again.")
endif()

# Each step has a bound on its time, well below the test's own (CTest's
# TIMEOUT), so that a step that hangs fails the test saying which it was.
set(step_timeout 60)
include(${CMAKE_CURRENT_LIST_DIR}/../../steps.cmake)

get_filename_component(model ${MODEL} NAME_WE)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(header ${WORK_DIR}/${model}.h)
set(program ${WORK_DIR}/${model})

execute_process(
  COMMAND ${TRANSLATE} --export-systemc ${MODEL} -o ${header}
  RESULT_VARIABLE status ERROR_VARIABLE errors TIMEOUT ${step_timeout})
if(status MATCHES "timeout")
  message(FATAL_ERROR
    "emitting ${MODEL} still running after ${step_timeout} s:\n${errors}")
elseif(NOT status EQUAL 0)
  message(FATAL_ERROR "emitting ${MODEL} failed (${status}):\n${errors}")
endif()

compile_header_warning_free(${header} COMPILERS ${CXX} ${HEADER_CLANGXX}
  FLAGS -I${SYSTEMC_INCLUDE_DIR})

set(warning_flags)
if(WARNINGS)
  set(warning_flags -Wall -Wextra -Werror)
endif()
execute_process(
  COMMAND ${CXX} -std=c++17 ${warning_flags} -I${WORK_DIR}
    -I${SYSTEMC_INCLUDE_DIR} ${TESTBENCH} -o ${program}
    ${SYSTEMC_LIBRARY} -pthread
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors
  TIMEOUT ${step_timeout})
if(status MATCHES "timeout")
  message(FATAL_ERROR
    "compiling ${TESTBENCH} still running after ${step_timeout} s:\n"
    "${output}${errors}")
elseif(NOT status EQUAL 0)
  message(FATAL_ERROR
    "compiling ${TESTBENCH} against the emitted ${header} failed "
    "(${status}):\n${output}${errors}")
endif()

if(CLANGXX)
  execute_process(
    COMMAND ${CLANGXX} -std=c++17 -fsyntax-only ${warning_flags} -I${WORK_DIR}
      -I${SYSTEMC_INCLUDE_DIR} ${TESTBENCH}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors
    TIMEOUT ${step_timeout})
  if(NOT status EQUAL 0)
    message(FATAL_ERROR
      "compiling ${TESTBENCH} with ${CLANGXX} against the emitted ${header} "
      "failed (${status}):\n${output}${errors}")
  endif()
endif()

# SystemC prints its banner on standard output unless told not to.
set(ENV{SYSTEMC_DISABLE_COPYRIGHT_MESSAGE} 1)
execute_process(
  COMMAND ${program}
  WORKING_DIRECTORY ${WORK_DIR}
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors
  TIMEOUT ${step_timeout})
file(WRITE ${WORK_DIR}/actual.out "${output}")
if(status MATCHES "timeout")
  message(FATAL_ERROR
    "${program} still running after ${step_timeout} s; it printed:\n"
    "${output}${errors}")
elseif(NOT status EQUAL 0)
  message(FATAL_ERROR
    "${program} failed (${status}):\n${output}${errors}")
endif()

file(READ ${EXPECTED} expected)
if(NOT output STREQUAL expected)
  execute_process(COMMAND diff -u ${EXPECTED} ${WORK_DIR}/actual.out
    OUTPUT_VARIABLE difference TIMEOUT ${step_timeout})
  message(FATAL_ERROR
    "the output of ${program} differs from ${EXPECTED}:\n${difference}")
endif()
if(errors)
  message(FATAL_ERROR "${program} wrote to standard error:\n${errors}")
endif()
