# Emits an example model, compiles its testbench once against the emitted
# header and once against the hand-written SystemC version of the same
# model, runs both and checks that each prints the expected trace: the IR
# behaves as the SystemC a user would write. Both compile without warnings,
# and both headers alone without warnings with CXX and CLANGXX too.
# Without BY_HAND only the emitted model is run, against the trace (the log
# that one of SystemC's own examples ships with, say); with CLANGXX the
# testbench also compiles without warnings under clang++. Each program runs
# with ARGS in WORK_DIR, which holds the INPUTS (<file>=<name>) under their
# names; each file it writes there that OUTPUTS names (<name>=<expected>)
# must be as expected.
#
# With -DSPLIT=ON the model is emitted as split output, in small files, and
# its source files (each without warnings with both compilers) are built
# with the testbench; the version by hand is left out.
#
# With -DVERBATIM_SENSITIVITY=ON the model states its edge sensitivity as
# the text a SystemC engineer writes, `emitc.verbatim "sensitive <<
# clock.pos();"`, in place of `systemc.sensitive.pos %clock`: the text names
# the port, which keeps its name.
#
# Usage: cmake -DTRANSLATE=<systemc-translate> -DCXX=<compiler>
#   [-DCLANGXX=<clang++>] -DMODEL=<model.mlir> [-DBY_HAND=<header>]
#   -DTESTBENCH=<tb.cpp> -DEXPECTED=<trace> -DWORK_DIR=<dir>
#   [-DARGS=<arg>;...] [-DINPUTS=<file>=<name>;...]
#   [-DOUTPUTS=<name>=<expected file>;...]
#   [-DVERBATIM_SENSITIVITY=ON] [-DSPLIT=ON] -P run-versus.cmake

include(${CMAKE_CURRENT_LIST_DIR}/../steps.cmake)

# A quoted "emitted" below is the word, not the variable of that name.
cmake_policy(SET CMP0054 NEW)

if(NOT EXISTS ${EXPECTED})
  message(FATAL_ERROR "the expected trace ${EXPECTED} is missing (the logs "
                      "of SystemC's examples come with libsystemc-doc)")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
get_filename_component(model ${MODEL} NAME_WE)
set(emitted ${WORK_DIR}/${model}.h)

if(VERBATIM_SENSITIVITY)
  file(READ ${MODEL} text)
  string(REGEX REPLACE
    "systemc\\.sensitive\\.pos %([A-Za-z_][A-Za-z0-9_]*) : [^\n]*"
    "emitc.verbatim \"sensitive << \\1.pos();\"" rewritten "${text}")
  if(rewritten STREQUAL text)
    message(FATAL_ERROR "${MODEL} states no edge sensitivity to rewrite")
  endif()
  set(MODEL ${WORK_DIR}/${model}-verbatim.mlir)
  file(WRITE ${MODEL} "${rewritten}")
endif()

set(emit_to -o ${emitted})
set(sources)
if(SPLIT)
  set(split ${WORK_DIR}/split)
  set(emitted ${split}/${model}.h)
  set(emit_to --split-output ${split} --split-name ${model}
              --split-file-size 1024)
  set(BY_HAND)
endif()
execute_process(COMMAND ${TRANSLATE} --export-systemc ${MODEL} ${emit_to}
  RESULT_VARIABLE status ERROR_VARIABLE errors TIMEOUT 60)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "emitting ${MODEL} failed (${status}):\n${errors}")
endif()
if(SPLIT)
  file(STRINGS ${split}/${model}.files listed)
  foreach(file ${listed})
    if(file MATCHES "\\.cpp$")
      list(APPEND sources ${split}/${file})
      compile_header_warning_free(${split}/${file} COMPILERS ${CXX} ${CLANGXX})
    endif()
  endforeach()
endif()

file(READ ${EXPECTED} expected)
foreach(input ${INPUTS})
  string(REPLACE "=" ";" pair ${input})
  list(GET pair 0 from)
  list(GET pair 1 to)
  configure_file(${from} ${WORK_DIR}/${to} COPYONLY)
endforeach()
# SystemC prints its banner on standard output unless told not to.
set(ENV{SYSTEMC_DISABLE_COPYRIGHT_MESSAGE} 1)
set(versions emitted)
if(BY_HAND)
  list(APPEND versions by-hand)
endif()
if(CLANGXX)
  execute_process(
    COMMAND ${CLANGXX} -std=c++17 -fsyntax-only -Wall -Wextra -Werror
      "-DMODEL_HEADER=\"${emitted}\"" ${TESTBENCH}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors
    TIMEOUT 300)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "compiling ${TESTBENCH} with ${CLANGXX} against the "
                        "emitted ${emitted} failed (${status}):\n"
                        "${output}${errors}")
  endif()
endif()
foreach(version ${versions})
  if(version STREQUAL "emitted")
    set(header ${emitted})
  else()
    set(header ${BY_HAND})
  endif()
  set(program ${WORK_DIR}/${model}-${version})
  set(model_sources)
  if(version STREQUAL "emitted")
    set(model_sources ${sources})
  endif()
  compile_header_warning_free(${header} COMPILERS ${CXX} ${CLANGXX})
  execute_process(
    COMMAND ${CXX} -std=c++17 -Wall -Wextra -Werror
      "-DMODEL_HEADER=\"${header}\"" ${TESTBENCH} ${model_sources}
      -o ${program} -lsystemc -pthread
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors
    TIMEOUT 300)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "compiling ${TESTBENCH} against the ${version} "
                        "${header} failed (${status}):\n${output}${errors}")
  endif()
  # The model stops itself; a bound on the time keeps one that does not
  # from stalling the suite.
  execute_process(COMMAND ${program} ${ARGS} WORKING_DIRECTORY ${WORK_DIR}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors
    TIMEOUT 60)
  file(WRITE ${program}.trace "${output}")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${program} failed (${status}):\n${output}${errors}")
  endif()
  if(NOT errors STREQUAL "")
    message(FATAL_ERROR "${program} wrote to standard error:\n${errors}")
  endif()
  if(NOT output STREQUAL expected)
    execute_process(COMMAND diff -u ${EXPECTED} ${program}.trace)
    message(FATAL_ERROR "the trace of the ${version} model "
                        "(${program}.trace) differs from ${EXPECTED}")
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
      message(FATAL_ERROR "${WORK_DIR}/${name}, written by the ${version} "
                          "model, differs from ${reference}")
    endif()
  endforeach()
endforeach()
