# Installs the build tree into a fresh prefix, then configures, builds and
# runs the out-of-tree host program against the installed package.
# Usage: cmake -DBUILD_DIR=<build> -DSOURCE_DIR=<test/host> -DWORK_DIR=<dir> -P run.cmake

file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
set(host_build ${WORK_DIR}/build)

# Each step has a bound on its time, well below the test's own (CTest's
# TIMEOUT), so that a step that hangs fails the test saying which it was.
set(step_timeout 240)

macro(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status
    TIMEOUT ${step_timeout})
  if(status MATCHES "timeout")
    message(FATAL_ERROR "still running after ${step_timeout} s: ${ARGN}")
  elseif(NOT status EQUAL 0)
    message(FATAL_ERROR "failed (${status}): ${ARGN}")
  endif()
endmacro()

run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
run(${CMAKE_COMMAND} -G Ninja -S ${SOURCE_DIR} -B ${host_build}
    -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_BUILD_TYPE=Release)
run(${CMAKE_COMMAND} --build ${host_build})
run(${host_build}/systemc-host ${SOURCE_DIR}/model.mlir)
