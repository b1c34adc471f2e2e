# Emits one of SystemC's own examples written as IR, compiles it with its
# sc_main (with the C++ compiler and with clang++, warnings as errors), runs
# it and checks that it prints the log the example ships with.
#
# Usage: cmake -DTRANSLATE=<systemc-translate> -DCXX=<compiler>
#   -DCLANGXX=<clang++> -DMODEL=<model.mlir> -DTESTBENCH=<tb.cpp>
#   -DGOLDEN=<golden.log> -DWORK_DIR=<dir> -P run-golden.cmake

if(NOT EXISTS ${GOLDEN})
  message(FATAL_ERROR "the example's log ${GOLDEN} is missing: install "
                      "libsystemc-doc, which ships SystemC's examples")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
get_filename_component(model ${MODEL} NAME_WE)
set(emitted ${WORK_DIR}/${model}.h)
set(program ${WORK_DIR}/${model})

execute_process(COMMAND ${TRANSLATE} --export-systemc ${MODEL} -o ${emitted}
  RESULT_VARIABLE status ERROR_VARIABLE errors TIMEOUT 60)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "emitting ${MODEL} failed (${status}):\n${errors}")
endif()

set(flags -std=c++17 -Wall -Wextra -Werror "-DMODEL_HEADER=\"${emitted}\"")
execute_process(COMMAND ${CLANGXX} ${flags} -fsyntax-only ${TESTBENCH}
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors
  TIMEOUT 300)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "compiling ${TESTBENCH} with ${CLANGXX} failed "
                      "(${status}):\n${output}${errors}")
endif()
execute_process(
  COMMAND ${CXX} ${flags} ${TESTBENCH} -o ${program} -lsystemc -pthread
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors
  TIMEOUT 300)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "compiling ${TESTBENCH} failed (${status}):\n"
                      "${output}${errors}")
endif()

# SystemC prints its banner on standard output unless told not to.
set(ENV{SYSTEMC_DISABLE_COPYRIGHT_MESSAGE} 1)
# The example ends by itself; a bound on the time keeps one that does not
# from stalling the suite.
execute_process(COMMAND ${program} WORKING_DIRECTORY ${WORK_DIR}
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors
  TIMEOUT 60)
file(WRITE ${program}.log "${output}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${program} failed (${status}):\n${output}${errors}")
endif()
if(NOT errors STREQUAL "")
  message(FATAL_ERROR "${program} wrote to standard error:\n${errors}")
endif()
file(READ ${GOLDEN} golden)
if(NOT output STREQUAL golden)
  execute_process(COMMAND diff -u ${GOLDEN} ${program}.log)
  message(FATAL_ERROR "the log of ${program} (${program}.log) differs from "
                      "the example's ${GOLDEN}")
endif()
