# Configures, builds and runs the out-of-tree host program against the
# installed package.
# Usage: cmake -DPREFIX=<prefix> -DSOURCE_DIR=<test/host> -DWORK_DIR=<dir>
#   -P run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/../steps.cmake)

build_against_package(${SOURCE_DIR} ${WORK_DIR}/build)
run(${WORK_DIR}/build/systemc-host ${SOURCE_DIR}/model.mlir)
