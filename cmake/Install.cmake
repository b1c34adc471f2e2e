# Installs the libraries, headers and tools, and a CMake package so that a
# host compiler can `find_package(TrelmSystemC CONFIG REQUIRED)` and link
# `TrelmSystemC::systemc` (the registration of the tools' dialects:
# `TrelmSystemC::registration`, the C++ emitter: `TrelmSystemC::export`, the
# C API: `TrelmSystemC::capi`), with the Verilator helper `systemc_verilate`
# as the package's component `Verilator`.

include(CMakePackageConfigHelpers)

set(SYSTEMC_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/TrelmSystemC)

install(TARGETS TrelmSystemC TrelmHW TrelmSystemCRegistration
  TrelmSystemCSupport TrelmSystemCTransforms TrelmSystemCExport TrelmSystemCCAPI
  EXPORT TrelmSystemCTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

install(TARGETS systemc-opt systemc-translate systemc-lsp-server
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Hand-written headers and ODS files, then the generated declarations.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/hw
                  ${PROJECT_SOURCE_DIR}/include/systemc
                  ${PROJECT_SOURCE_DIR}/include/systemc-c
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
  FILES_MATCHING PATTERN "*.h" PATTERN "*.td")
install(DIRECTORY ${PROJECT_BINARY_DIR}/include/hw
                  ${PROJECT_BINARY_DIR}/include/systemc
                  ${PROJECT_BINARY_DIR}/include/systemc-c
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
  FILES_MATCHING PATTERN "*.h.inc"
  PATTERN "CMakeFiles" EXCLUDE)

install(EXPORT TrelmSystemCTargets
  NAMESPACE TrelmSystemC::
  DESTINATION ${SYSTEMC_INSTALL_CMAKEDIR})

configure_package_config_file(
  ${PROJECT_SOURCE_DIR}/cmake/TrelmSystemCConfig.cmake.in
  ${PROJECT_BINARY_DIR}/TrelmSystemCConfig.cmake
  INSTALL_DESTINATION ${SYSTEMC_INSTALL_CMAKEDIR})
write_basic_package_version_file(
  ${PROJECT_BINARY_DIR}/TrelmSystemCConfigVersion.cmake
  VERSION 0.1.0
  COMPATIBILITY SameMinorVersion)
install(FILES
  ${PROJECT_BINARY_DIR}/TrelmSystemCConfig.cmake
  ${PROJECT_BINARY_DIR}/TrelmSystemCConfigVersion.cmake
  ${PROJECT_SOURCE_DIR}/cmake/Verilator.cmake
  DESTINATION ${SYSTEMC_INSTALL_CMAKEDIR})
