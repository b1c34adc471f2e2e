# Installs the build tree into a fresh prefix, the package that the host
# tests build against.
# Usage: cmake -DBUILD_DIR=<build> -DPREFIX=<prefix> -P install.cmake

include(${CMAKE_CURRENT_LIST_DIR}/../steps.cmake)

file(REMOVE_RECURSE ${PREFIX})
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX})
