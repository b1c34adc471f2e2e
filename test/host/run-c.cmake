# The host in C (c/): built against the installed package, it emits the
# example counter; with SIMULATE=ON the emitted model is built with the
# verilated hardware module and its testbench, and simulated, its trace
# compared with the expected one. A run that fails leaves the header it was
# to write as it was.
# Usage: cmake -DPREFIX=<prefix> -DSOURCE_DIR=<test/host/c>
#   -DEXAMPLES=<examples> -DSIMULATE=ON|OFF -DEXPECTED=<trace>
#   -DWORK_DIR=<dir> -P run-c.cmake

include(${CMAKE_CURRENT_LIST_DIR}/../steps.cmake)

set(build ${WORK_DIR}/build)
build_against_package(${SOURCE_DIR} ${build} -DEXAMPLES=${EXAMPLES}
  -DSIMULATE=${SIMULATE})

set(header ${WORK_DIR}/counter.h)
file(REMOVE ${header})
run_capturing(output errors ${build}/systemc-host-c ${EXAMPLES}/counter.mlir
  ${header})
if(NOT errors STREQUAL
   "counter's value port: !systemc.out<!systemc.uint<8>>, as built\n")
  message(FATAL_ERROR "systemc-host-c printed:\n${errors}")
endif()
file(READ ${header} text)
string(FIND "${text}" "class top : public sc_core::sc_module {" found)
if(found EQUAL -1)
  message(FATAL_ERROR "${header} lacks the class top:\n${text}")
endif()

# A model that does not parse leaves the header as it was.
file(WRITE ${WORK_DIR}/broken.mlir "systemc.module @m (%a: i32) {}\n")
execute_process(COMMAND ${build}/systemc-host-c ${WORK_DIR}/broken.mlir
  ${header} RESULT_VARIABLE status ERROR_VARIABLE errors
  TIMEOUT ${step_timeout})
file(READ ${header} after)
if(status EQUAL 0 OR NOT after STREQUAL text)
  message(FATAL_ERROR "a failed run (${status}) changed ${header}: ${errors}")
endif()
if(NOT errors MATCHES "error: module port must be of type")
  message(FATAL_ERROR "a failed run said:\n${errors}")
endif()

if(SIMULATE)
  # SystemC's banner would otherwise open the trace.
  set(ENV{SYSTEMC_DISABLE_COPYRIGHT_MESSAGE} 1)
  run_capturing(trace errors ${build}/counter-sim WORKING_DIRECTORY ${WORK_DIR})
  file(READ ${EXPECTED} expected)
  if(NOT trace STREQUAL expected OR NOT errors STREQUAL "")
    message(FATAL_ERROR "the simulation printed\n${trace}${errors}\n"
                        "instead of\n${expected}")
  endif()
endif()
