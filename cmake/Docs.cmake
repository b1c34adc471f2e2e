# Reference pages generated from the ODS summaries and descriptions:
# `ninja systemc-doc` writes build/docs/SystemC.md and build/docs/HW.md. The
# copies under docs/ are checked against them by the test suite.

set(SYSTEMC_DOCS_DIR ${PROJECT_BINARY_DIR}/docs)

file(GLOB_RECURSE SYSTEMC_TD_FILES CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/include/systemc/*.td
  ${PROJECT_SOURCE_DIR}/include/hw/*.td)

function(systemc_dialect_doc td dialect output)
  add_custom_command(OUTPUT ${SYSTEMC_DOCS_DIR}/${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${SYSTEMC_DOCS_DIR}
    COMMAND ${MLIR_TABLEGEN_EXE} -gen-dialect-doc -dialect=${dialect}
            -I ${PROJECT_SOURCE_DIR}/include
            -I ${MLIR_INCLUDE_DIRS}
            ${td} -o ${SYSTEMC_DOCS_DIR}/${output}
    DEPENDS ${SYSTEMC_TD_FILES} ${MLIR_TABLEGEN_EXE}
    COMMENT "Generating ${output}")
  set_property(GLOBAL APPEND PROPERTY SYSTEMC_DOC_FILES ${SYSTEMC_DOCS_DIR}/${output})
endfunction()

systemc_dialect_doc(${PROJECT_SOURCE_DIR}/include/systemc/SystemCDoc.td systemc SystemC.md)
systemc_dialect_doc(${PROJECT_SOURCE_DIR}/include/hw/HWDoc.td hw HW.md)
# The passes' page comes from their ODS definitions.
add_custom_command(OUTPUT ${SYSTEMC_DOCS_DIR}/Passes.md
  COMMAND ${CMAKE_COMMAND} -E make_directory ${SYSTEMC_DOCS_DIR}
  COMMAND ${MLIR_TABLEGEN_EXE} -gen-pass-doc
          -I ${PROJECT_SOURCE_DIR}/include
          -I ${MLIR_INCLUDE_DIRS}
          ${PROJECT_SOURCE_DIR}/include/systemc/Passes.td
          -o ${SYSTEMC_DOCS_DIR}/Passes.md
  DEPENDS ${PROJECT_SOURCE_DIR}/include/systemc/Passes.td ${MLIR_TABLEGEN_EXE}
  COMMENT "Generating Passes.md")
set_property(GLOBAL APPEND PROPERTY SYSTEMC_DOC_FILES ${SYSTEMC_DOCS_DIR}/Passes.md)

get_property(SYSTEMC_DOC_FILES GLOBAL PROPERTY SYSTEMC_DOC_FILES)
add_custom_target(systemc-doc ALL DEPENDS ${SYSTEMC_DOC_FILES})
