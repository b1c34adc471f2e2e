# Building C++ simulations from Verilog with Verilator 5 and SystemC 2.3, as
# Debian 12 ships them (packages verilator and libsystemc-dev, which
# scripts/setup.sh installs). Both are required unless the build is
# configured with -DSYSTEMC_ENABLE_SIMULATION=OFF, which leaves out the tests
# that need them and this file.

find_program(SYSTEMC_VERILATOR verilator REQUIRED)
# `verilator --build` runs make.
find_program(SYSTEMC_MAKE make REQUIRED)
execute_process(COMMAND ${SYSTEMC_VERILATOR} --getenv VERILATOR_ROOT
  OUTPUT_VARIABLE SYSTEMC_VERILATOR_ROOT OUTPUT_STRIP_TRAILING_WHITESPACE
  RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT EXISTS ${SYSTEMC_VERILATOR_ROOT}/include/verilated.h)
  message(FATAL_ERROR "verilator --getenv VERILATOR_ROOT gives no Verilator "
                      "include directory ('${SYSTEMC_VERILATOR_ROOT}')")
endif()
find_path(SYSTEMC_SYSTEMC_INCLUDE_DIR systemc REQUIRED)
find_library(SYSTEMC_SYSTEMC_LIBRARY systemc REQUIRED)

# The compiler of simulations, independent of the project's own flags
# (sanitizers, fuzzing hooks): models and testbenches are plain C++17.
set(SYSTEMC_COSIM_CXX g++ CACHE STRING "C++ compiler for co-simulations")

# systemc_verilate(<top> <source>)
#
# Verilates hardware module <top> from <source> into obj_<top>/ of the
# current build directory, as part of the build: `verilator --cc <source>
# --top-module <top> --Mdir obj_<top> --build` gives obj_<top>/V<top>.h and
# the archive V<top>__ALL.a, then the model's makefile builds Verilator's
# runtime objects verilated.o and verilated_threads.o. The target
# verilated-<top> stands for them, with their paths in its properties
# VERILATED_DIR, VERILATED_ARCHIVE and VERILATED_RUNTIME. A program that
# uses the model compiles with
#   -I obj_<top> -I <root>/include -I <root>/include/vltstd
# (<root> is SYSTEMC_VERILATOR_ROOT) and links the archive, the two objects,
# -lsystemc and -pthread.
function(systemc_verilate top source)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/obj_${top})
  set(archive ${dir}/V${top}__ALL.a)
  set(runtime ${dir}/verilated.o ${dir}/verilated_threads.o)
  add_custom_command(OUTPUT ${dir}/V${top}.h ${archive} ${runtime}
    COMMAND ${SYSTEMC_VERILATOR} --cc ${source} --top-module ${top}
            --Mdir ${dir} --build
    COMMAND ${SYSTEMC_MAKE} -s -C ${dir} -f V${top}.mk verilated.o
            verilated_threads.o
    DEPENDS ${source}
    COMMENT "Verilating ${top}"
    VERBATIM)
  add_custom_target(verilated-${top} ALL DEPENDS ${archive} ${runtime})
  set_target_properties(verilated-${top} PROPERTIES
    VERILATED_DIR ${dir}
    VERILATED_ARCHIVE ${archive}
    VERILATED_RUNTIME "${runtime}")
endfunction()
