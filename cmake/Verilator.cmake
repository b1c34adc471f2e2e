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

# systemc_verilate(<name> <source> [TOP <module>] [TRACE]
#                  [PARAMETERS <parameter>=<value>...] [OPTIONS <option>...])
#
# Verilates hardware module <module> (by default <name>) from <source> into
# obj_<name>/ of the current build directory, as part of the build, as the
# model class V<name>: the class that `systemc.interop.verilated` of a
# `hw.module.extern @<name>` uses. Each PARAMETERS entry sets a parameter of
# the module (-G<parameter>=<value>), so that one Verilog module with two
# parameter sets gives two models, each under the name of its own
# `hw.module.extern`. OPTIONS go to Verilator as they are (-Wno-fatal, say,
# for code that Verilator warns about). `verilator --cc <source>
# --top-module <module> --prefix V<name> --Mdir obj_<name> --build` gives
# obj_<name>/V<name>.h and the archive V<name>__ALL.a, then the model's
# makefile builds Verilator's runtime objects verilated.o and
# verilated_threads.o. The target verilated-<name> stands for them, with
# their paths in its properties VERILATED_DIR, VERILATED_ARCHIVE and
# VERILATED_RUNTIME. A program that uses the model compiles with
#   -I obj_<name> -I <root>/include -I <root>/include/vltstd
# (<root> is SYSTEMC_VERILATOR_ROOT) and links the archive, the two objects,
# -lsystemc and -pthread. With TRACE the model can trace its signals into a
# VCD file (`verilator --trace`, which a `systemc.trace.file ... verilated`
# needs), and the runtime objects include Verilator's VCD writer,
# verilated_vcd_c.o.
function(systemc_verilate name source)
  cmake_parse_arguments(ARG "TRACE" "TOP" "PARAMETERS;OPTIONS" ${ARGN})
  if(NOT ARG_TOP)
    set(ARG_TOP ${name})
  endif()
  set(parameters)
  foreach(parameter ${ARG_PARAMETERS})
    list(APPEND parameters -G${parameter})
  endforeach()
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/obj_${name})
  set(archive ${dir}/V${name}__ALL.a)
  set(runtime_objects verilated.o verilated_threads.o)
  set(trace)
  if(ARG_TRACE)
    set(trace --trace)
    list(APPEND runtime_objects verilated_vcd_c.o)
  endif()
  list(TRANSFORM runtime_objects PREPEND ${dir}/ OUTPUT_VARIABLE runtime)
  add_custom_command(OUTPUT ${dir}/V${name}.h ${archive} ${runtime}
    COMMAND ${SYSTEMC_VERILATOR} --cc ${trace} ${source} --top-module ${ARG_TOP}
            --prefix V${name} ${parameters} ${ARG_OPTIONS} --Mdir ${dir}
            --build
    COMMAND ${SYSTEMC_MAKE} -s -C ${dir} -f V${name}.mk ${runtime_objects}
    DEPENDS ${source}
    COMMENT "Verilating ${ARG_TOP} as V${name}"
    VERBATIM)
  add_custom_target(verilated-${name} ALL DEPENDS ${archive} ${runtime})
  set_target_properties(verilated-${name} PROPERTIES
    VERILATED_DIR ${dir}
    VERILATED_ARCHIVE ${archive}
    VERILATED_RUNTIME "${runtime}")
endfunction()

# systemc_verilated_program(<flags var> <inputs var> <name>...)
#
# Sets <flags var> to the include flags and <inputs var> to the archives and
# Verilator's runtime objects with which a program that uses the models
# <name>... (each made by systemc_verilate) compiles and links. One copy of
# the runtime serves every model: the largest, which holds the VCD writer
# when a model was verilated with TRACE.
function(systemc_verilated_program flags_var inputs_var)
  set(flags -I ${SYSTEMC_VERILATOR_ROOT}/include
            -I ${SYSTEMC_VERILATOR_ROOT}/include/vltstd)
  set(inputs)
  set(runtime)
  foreach(name ${ARGN})
    get_target_property(dir verilated-${name} VERILATED_DIR)
    get_target_property(archive verilated-${name} VERILATED_ARCHIVE)
    get_target_property(objects verilated-${name} VERILATED_RUNTIME)
    list(APPEND flags -I ${dir})
    list(APPEND inputs ${archive})
    list(LENGTH runtime have)
    list(LENGTH objects offered)
    if(offered GREATER have)
      set(runtime ${objects})
    endif()
  endforeach()
  set(${flags_var} ${flags} PARENT_SCOPE)
  set(${inputs_var} ${inputs} ${runtime} PARENT_SCOPE)
endfunction()
