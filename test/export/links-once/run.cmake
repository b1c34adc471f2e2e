# Two files that include the model's header link and run as one program,
# with the one header (MODE=single) and with split output (MODE=split),
# whose source files are linked beside them; with each compiler, warnings
# as errors.
#
# Usage: cmake -DTRANSLATE=<systemc-translate> -DMODE=single|split
#   -DCOMPILERS=<compiler>;... -DSOURCE_DIR=<this directory>
#   -DWORK_DIR=<dir> -P run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/../../steps.cmake)

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(sources)
if(MODE STREQUAL "split")
  run(${TRANSLATE} --export-systemc ${SOURCE_DIR}/model.mlir
      --split-output ${WORK_DIR}/model --split-file-size 200)
  set(header ${WORK_DIR}/model/model.h)
  file(STRINGS ${WORK_DIR}/model/model.files listed)
  foreach(file ${listed})
    if(file MATCHES "\\.cpp$")
      list(APPEND sources ${WORK_DIR}/model/${file})
    endif()
  endforeach()
  list(LENGTH sources count)
  if(count LESS 2)
    message(FATAL_ERROR "the model's definitions are in one file: ${listed}")
  endif()
else()
  set(header ${WORK_DIR}/model.h)
  run(${TRANSLATE} --export-systemc ${SOURCE_DIR}/model.mlir -o ${header})
endif()

set(ENV{SYSTEMC_DISABLE_COPYRIGHT_MESSAGE} 1)
foreach(compiler ${COMPILERS})
  get_filename_component(name ${compiler} NAME)
  set(program ${WORK_DIR}/program-${name})
  run(${compiler} -std=c++17 -Wall -Wextra -Werror
      "-DMODEL_HEADER=\"${header}\"" ${SOURCE_DIR}/first.cpp
      ${SOURCE_DIR}/second.cpp ${sources} -lsystemc -pthread -o ${program})
  run_capturing(output errors ${program})
  # bump() counts by 2 in one counter; thrice(1), cube(2) and the buffer.
  if(NOT output STREQUAL "113 4 4\n")
    message(FATAL_ERROR "${program} printed '${output}', not '113 4 4'")
  endif()
endforeach()
