# kiv_module(TARGET NAME [INTERNAL]): makes TARGET the library of module NAME.
# Its public headers sit in include/kiv/NAME/ and are included as
# "kiv/NAME/...", from the checkout and once installed; its private headers sit
# beside its sources in src/NAME/ and are included as "NAME/...", by the
# library's own sources and tests only. Unless INTERNAL, the module is installed
# and exported as KivTree::NAME with its public headers; an INTERNAL module is
# not installed, and the project's programs that link it see src/ as well.
include(GNUInstallDirs)

function(kiv_module TARGET NAME)
  cmake_parse_arguments(PARSE_ARGV 2 KIV_MODULE "INTERNAL" "" "")
  target_include_directories(${TARGET}
    PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include> $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>
    PRIVATE ${PROJECT_SOURCE_DIR}/src)
  # The headers themselves need C++20, so every user compiles with it.
  target_compile_features(${TARGET} PUBLIC cxx_std_20)
  # AUTOMOC reads only the headers a target lists: the public ones are listed
  # so that a control's signals object, declared there, gets its moc code.
  file(GLOB_RECURSE KIV_PUBLIC_HEADERS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/include/kiv/${NAME}/*.h)
  target_sources(${TARGET} PRIVATE ${KIV_PUBLIC_HEADERS})
  if(KIV_MODULE_INTERNAL)
    target_include_directories(${TARGET} PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/src>)
    return()
  endif()
  add_library(KivTree::${NAME} ALIAS ${TARGET})
  set_target_properties(${TARGET} PROPERTIES EXPORT_NAME ${NAME})
  install(TARGETS ${TARGET} EXPORT KivTreeTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/kiv/${NAME}/
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/kiv/${NAME})
  set_property(GLOBAL APPEND PROPERTY KIV_INSTALLED_TARGETS ${TARGET})
endfunction()
