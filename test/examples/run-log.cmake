# Emits an example model, compiles its testbench against the emitted header
# (with g++, warnings as errors, and checks it with clang++ when one is
# given), runs it in a directory of its own with the given arguments and
# input files, and checks its standard output against the example's
# reference log and the files it writes against theirs.
#
# Usage: cmake -DTRANSLATE=<systemc-translate> -DCXX=<compiler>
#   [-DCLANG=<clang++>] -DMODEL=<model.mlir> -DTESTBENCH=<tb.cpp>
#   -DEXPECTED=<log> -DWORK_DIR=<dir> [-DARGS=<arg>;...]
#   [-DINPUTS=<file>=<name in WORK_DIR>;...]
#   [-DOUTPUTS=<name in WORK_DIR>=<expected file>;...] -P run-log.cmake

set(step_timeout 120)

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
get_filename_component(model ${MODEL} NAME_WE)
set(header ${WORK_DIR}/${model}.h)

execute_process(COMMAND ${TRANSLATE} --export-systemc ${MODEL} -o ${header}
  RESULT_VARIABLE status ERROR_VARIABLE errors TIMEOUT ${step_timeout})
if(NOT status EQUAL 0)
  message(FATAL_ERROR "emitting ${MODEL} failed (${status}):\n${errors}")
endif()

set(program ${WORK_DIR}/${model})
set(flags -std=c++17 -Wall -Wextra -Werror "-DMODEL_HEADER=\"${header}\"")
execute_process(COMMAND ${CXX} ${flags} ${TESTBENCH} -o ${program}
    -lsystemc -pthread
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors
  TIMEOUT ${step_timeout})
if(NOT status EQUAL 0)
  message(FATAL_ERROR "compiling ${TESTBENCH} against ${header} failed "
                      "(${status}):\n${output}${errors}")
endif()
if(CLANG)
  execute_process(COMMAND ${CLANG} ${flags} -fsyntax-only ${TESTBENCH}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors
    TIMEOUT ${step_timeout})
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "clang++ on ${TESTBENCH} against ${header} failed "
                        "(${status}):\n${output}${errors}")
  endif()
endif()

foreach(input ${INPUTS})
  string(REPLACE "=" ";" pair ${input})
  list(GET pair 0 from)
  list(GET pair 1 to)
  configure_file(${from} ${WORK_DIR}/${to} COPYONLY)
endforeach()

# SystemC prints its banner on standard output unless told not to.
set(ENV{SYSTEMC_DISABLE_COPYRIGHT_MESSAGE} 1)
execute_process(COMMAND ${program} ${ARGS} WORKING_DIRECTORY ${WORK_DIR}
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors
  TIMEOUT ${step_timeout})
file(WRITE ${program}.log "${output}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${program} failed (${status}):\n${output}${errors}")
endif()
if(NOT errors STREQUAL "")
  message(FATAL_ERROR "${program} wrote to standard error:\n${errors}")
endif()
file(READ ${EXPECTED} expected)
if(NOT output STREQUAL expected)
  execute_process(COMMAND diff -u ${EXPECTED} ${program}.log)
  message(FATAL_ERROR "the output of ${program} (${program}.log) differs "
                      "from ${EXPECTED}")
endif()

foreach(written ${OUTPUTS})
  string(REPLACE "=" ";" pair ${written})
  list(GET pair 0 name)
  list(GET pair 1 reference)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
      ${WORK_DIR}/${name} ${reference}
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    execute_process(COMMAND diff -u ${reference} ${WORK_DIR}/${name})
    message(FATAL_ERROR "${WORK_DIR}/${name} differs from ${reference}")
  endif()
endforeach()
