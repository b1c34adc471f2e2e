# The README's host example as a user pastes it: its CMakeLists.txt and
# my-compiler.cpp, the first cmake and c++ blocks after the README's marker,
# configured, built against the installed package and run on the example
# model.
# Usage: cmake -DPREFIX=<prefix> -DREADME=<README.md> -DMODEL=<counter.mlir>
#   -DWORK_DIR=<dir> -P readme.cmake

include(${CMAKE_CURRENT_LIST_DIR}/../steps.cmake)

file(READ ${README} readme)
string(FIND "${readme}" "<!-- The host example:" marker)
if(marker EQUAL -1)
  message(FATAL_ERROR "${README} has no host example marker")
endif()
string(SUBSTRING "${readme}" ${marker} -1 readme)

# Sets <var> to the body of the first block fenced as <language> in readme.
function(extract_block language var)
  set(fence "```${language}\n")
  string(FIND "${readme}" "${fence}" start)
  if(start EQUAL -1)
    message(FATAL_ERROR "no ${language} block after the host example marker")
  endif()
  string(LENGTH "${fence}" length)
  math(EXPR start "${start} + ${length}")
  string(SUBSTRING "${readme}" ${start} -1 rest)
  string(FIND "${rest}" "```" end)
  string(SUBSTRING "${rest}" 0 ${end} block)
  set(${var} "${block}" PARENT_SCOPE)
endfunction()

extract_block(cmake lists)
extract_block(c++ program)
set(source ${WORK_DIR}/source)
file(REMOVE_RECURSE ${source})
file(WRITE ${source}/CMakeLists.txt "${lists}")
file(WRITE ${source}/my-compiler.cpp "${program}")

build_against_package(${source} ${WORK_DIR}/build)
run_capturing(header summary ${WORK_DIR}/build/my-compiler ${MODEL})
set(expected_summary "counter: 3 ports\ntop: 4 ports\ntestbench: 0 ports\n")
if(NOT summary STREQUAL expected_summary)
  message(FATAL_ERROR "my-compiler printed\n${summary}instead of\n"
                      "${expected_summary}")
endif()
foreach(line "#include <systemc>" "class counter : public sc_core::sc_module {"
             "class top : public sc_core::sc_module {")
  string(FIND "${header}" "${line}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "the header lacks '${line}':\n${header}")
  endif()
endforeach()
