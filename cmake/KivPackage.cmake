# The installed package: the module libraries and their headers (installed by
# kiv_module), and the CMake config that find_package(KivTree) reads.
include(CMakePackageConfigHelpers)

set(KIV_CONFIG_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/KivTree)
install(EXPORT KivTreeTargets NAMESPACE KivTree:: DESTINATION ${KIV_CONFIG_DESTINATION})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/KivTreeConfig.cmake.in
  ${PROJECT_BINARY_DIR}/KivTreeConfig.cmake
  INSTALL_DESTINATION ${KIV_CONFIG_DESTINATION})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/KivTreeConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/KivTreeConfig.cmake ${PROJECT_BINARY_DIR}/KivTreeConfigVersion.cmake
  DESTINATION ${KIV_CONFIG_DESTINATION})
