# The steps of the tests that CMake scripts run (co-simulations, out-of-tree
# hosts), each with a bound on its time, well below the test's own (CTest's
# TIMEOUT), so that a step that hangs fails the test saying which it was: 240
# s unless the script sets step_timeout before it includes this file.

if(NOT DEFINED step_timeout)
  set(step_timeout 240)
endif()

# Runs a command; fails the test if it fails or hangs.
macro(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status
    TIMEOUT ${step_timeout})
  if(status MATCHES "timeout")
    message(FATAL_ERROR "still running after ${step_timeout} s: ${ARGN}")
  elseif(NOT status EQUAL 0)
    message(FATAL_ERROR "failed (${status}): ${ARGN}")
  endif()
endmacro()

# Configures the project in <source> against the package installed in
# PREFIX and builds it in <build>, from scratch.
macro(build_against_package source build)
  file(REMOVE_RECURSE ${build})
  run(${CMAKE_COMMAND} -G Ninja -S ${source} -B ${build}
      -DCMAKE_PREFIX_PATH=${PREFIX} -DCMAKE_BUILD_TYPE=Release ${ARGN})
  run(${CMAKE_COMMAND} --build ${build})
endmacro()

# Runs a command and sets <output> and <errors> to what it printed; fails
# the test if it fails or hangs.
macro(run_capturing output errors)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE ${output}
    ERROR_VARIABLE ${errors} RESULT_VARIABLE status TIMEOUT ${step_timeout})
  if(status MATCHES "timeout")
    message(FATAL_ERROR "still running after ${step_timeout} s: ${ARGN}")
  elseif(NOT status EQUAL 0)
    message(FATAL_ERROR "failed (${status}): ${ARGN}\n${${output}}${${errors}}")
  endif()
endmacro()

# compile_header_warning_free(<header> COMPILERS <compiler>...
#                             [FLAGS <flag>...]): compiles <header> on its
# own (`-include` into an empty file) with each compiler, -Wall -Wextra
# -Werror and the flags; fails, naming the compiler and what it said, on any
# complaint. The headers of SystemC (a system directory) and Verilator
# (given with -isystem) are not ours, and their warnings do not count.
function(compile_header_warning_free header)
  cmake_parse_arguments(ARG "" "" "COMPILERS;FLAGS" ${ARGN})
  set(compilers ${ARG_COMPILERS})
  list(REMOVE_DUPLICATES compilers)
  foreach(compiler ${compilers})
    execute_process(
      COMMAND ${compiler} -std=c++17 -fsyntax-only -Wall -Wextra -Werror
        ${ARG_FLAGS} -x c++ -include ${header} /dev/null
      RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors
      TIMEOUT ${step_timeout})
    if(status MATCHES "timeout")
      message(FATAL_ERROR "compiling ${header} with ${compiler} still "
                          "running after ${step_timeout} s:\n${output}${errors}")
    elseif(NOT status EQUAL 0)
      message(FATAL_ERROR "${header} does not compile without warnings with "
                          "${compiler} (${status}):\n${output}${errors}")
    endif()
  endforeach()
endfunction()
