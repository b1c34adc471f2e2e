# One co-simulation: emits the SystemC model, compiles and links it with the
# testbench, the Verilator models and SystemC, runs it and compares what it
# prints with the expected trace. Emitting and compiling happen here rather
# than in the build, so that a fault of the emitter fails this test and
# leaves the rest of the suite to run.
#
# The emitted header alone compiles without warnings with CXX and CLANGXX,
# given HEADER_FLAGS (FLAGS with Verilator's directories as system ones).
# With -DSPLIT=ON the model is emitted as split output, in small files, and
# its source files (each without warnings too) are built with the testbench.
#
# Usage: cmake -DTRANSLATE=<systemc-translate> [-DLOWER=<systemc-opt>]
#   [-DWITHOUT_ENTRY_POINT=ON] [-DSPLIT=ON] -DMODEL=<model.mlir>
#   -DTESTBENCH=<tb.cpp> -DCXX=<compiler> [-DCLANGXX=<compiler>]
#   -DFLAGS=<include flags> -DHEADER_FLAGS=<include flags>
#   -DINPUTS=<archives and objects> -DEXPECTED=<trace> -DWORK_DIR=<dir>
#   -DNAME=<name> -P run.cmake

set(step_timeout 120)
include(${CMAKE_CURRENT_LIST_DIR}/../steps.cmake)

file(MAKE_DIRECTORY ${WORK_DIR})
# The testbench includes the header named after the model.
get_filename_component(model_name ${MODEL} NAME_WE)
set(header ${WORK_DIR}/${model_name}.h)
set(program ${WORK_DIR}/${NAME})
file(REMOVE ${header} ${program})
if(WITHOUT_ENTRY_POINT)
  # The testbench defines sc_main: the model's own entry point goes.
  file(READ ${MODEL} text)
  string(REGEX REPLACE "(^|\n)systemc\\.main [^\n]*" "" text "${text}")
  set(MODEL ${WORK_DIR}/${NAME}.model.mlir)
  file(WRITE ${MODEL} "${text}")
endif()
if(LOWER)
  # Emit what the lowering pass makes of the model.
  set(lowered ${WORK_DIR}/${NAME}.lowered.mlir)
  run(${LOWER} --systemc-lower-interop ${MODEL} -o ${lowered})
  set(MODEL ${lowered})
endif()
set(include ${WORK_DIR})
set(sources)
if(SPLIT)
  set(include ${WORK_DIR}/split)
  file(REMOVE_RECURSE ${include})
  # Small files, so that modules share some and others have their own.
  run(${TRANSLATE} --export-systemc ${MODEL} --split-output ${include}
      --split-name ${model_name} --split-file-size 1024)
  set(header ${include}/${model_name}.h)
  file(STRINGS ${include}/${model_name}.files listed)
  foreach(file ${listed})
    if(file MATCHES "\\.cpp$")
      list(APPEND sources ${include}/${file})
    endif()
  endforeach()
else()
  run(${TRANSLATE} --export-systemc ${MODEL} -o ${header})
endif()
foreach(file ${header} ${sources})
  compile_header_warning_free(${file} COMPILERS ${CXX} ${CLANGXX}
    FLAGS ${HEADER_FLAGS})
endforeach()
run(${CXX} -std=c++17 -I ${include} ${FLAGS} ${TESTBENCH} ${sources}
    ${INPUTS} -lsystemc -pthread -o ${program})

# SystemC's banner would otherwise open the trace.
set(ENV{SYSTEMC_DISABLE_COPYRIGHT_MESSAGE} 1)
# A simulation that hangs fails rather than stalls the suite.
execute_process(COMMAND ${program} WORKING_DIRECTORY ${WORK_DIR}
  OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status
  TIMEOUT ${step_timeout})
if(status MATCHES "timeout")
  message(FATAL_ERROR "${program} still running after ${step_timeout} s; "
                      "it printed:\n${output}${errors}")
elseif(NOT status EQUAL 0)
  message(FATAL_ERROR "${program} failed (${status}):\n${output}${errors}")
endif()
if(NOT errors STREQUAL "")
  message(FATAL_ERROR "${program} wrote to standard error:\n${errors}")
endif()
file(READ ${EXPECTED} expected)
if(NOT output STREQUAL expected)
  # The trace as printed goes beside the program; diff shows the change.
  file(WRITE ${program}.trace "${output}")
  execute_process(COMMAND diff -u ${EXPECTED} ${program}.trace
    TIMEOUT ${step_timeout})
  message(FATAL_ERROR "${program}: the trace (${program}.trace) differs "
                      "from the expected one (${EXPECTED})")
endif()
