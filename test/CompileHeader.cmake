# compile_header_warning_free(<header> [<flag>...]): compiles <header> on its
# own (`-include` into an empty file) with each of the compilers CXX and
# CLANGXX given to the script, -Wall -Wextra -Werror and the flags; fails,
# naming the compiler and what it said, on any complaint. The headers of
# SystemC (a system directory) and Verilator (given with -isystem) are not
# ours, and their warnings do not count.
function(compile_header_warning_free header)
  set(compilers ${CXX} ${CLANGXX})
  list(REMOVE_DUPLICATES compilers)
  foreach(compiler ${compilers})
    execute_process(
      COMMAND ${compiler} -std=c++17 -fsyntax-only -Wall -Wextra -Werror
        ${ARGN} -x c++ -include ${header} /dev/null
      RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors
      TIMEOUT 120)
    if(status MATCHES "timeout")
      message(FATAL_ERROR "compiling ${header} with ${compiler} still "
                          "running after 120 s:\n${output}${errors}")
    elseif(NOT status EQUAL 0)
      message(FATAL_ERROR "${header} does not compile without warnings with "
                          "${compiler} (${status}):\n${output}${errors}")
    endif()
  endforeach()
endfunction()
