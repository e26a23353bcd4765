# kiv_module(TARGET NAME [INTERNAL]): makes TARGET the library of module NAME.
# Its headers are included as "kiv/NAME/...", from the build tree and once
# installed; unless INTERNAL, it is installed and exported as KivTree::NAME.
include(GNUInstallDirs)

# The build's include folder holds one link per module, named after it and
# pointing at its source folder, so no bare header name can collide with a
# user's own.
set(KIV_INCLUDE_ROOT ${PROJECT_BINARY_DIR}/include)
file(MAKE_DIRECTORY ${KIV_INCLUDE_ROOT}/kiv)

function(kiv_module TARGET NAME)
  cmake_parse_arguments(PARSE_ARGV 2 KIV_MODULE "INTERNAL" "" "")
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${KIV_INCLUDE_ROOT}/kiv/${NAME} SYMBOLIC)
  target_include_directories(${TARGET} PUBLIC
    $<BUILD_INTERFACE:${KIV_INCLUDE_ROOT}>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  # The headers themselves need C++20, so every user compiles with it.
  target_compile_features(${TARGET} PUBLIC cxx_std_20)
  if(KIV_MODULE_INTERNAL)
    return()
  endif()
  add_library(KivTree::${NAME} ALIAS ${TARGET})
  set_target_properties(${TARGET} PROPERTIES EXPORT_NAME ${NAME})
  install(TARGETS ${TARGET} EXPORT KivTreeTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/kiv/${NAME}
    FILES_MATCHING PATTERN "*.h")
  set_property(GLOBAL APPEND PROPERTY KIV_INSTALLED_TARGETS ${TARGET})
endfunction()
