# Installation, desktop integration and the Debian package.
# Included at the end of the top CMakeLists.txt, after the tests are set up.
include(GNUInstallDirs)

set(VK_APP_ID nl.vierkolom.Vierkolom)

install(TARGETS vierkolom vierkolom-solve RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

foreach(size 16 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/app/icons/vierkolom-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME ${VK_APP_ID}.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/app/icons/vierkolom.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${VK_APP_ID}.svg)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${VK_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${VK_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The desktop entry and the AppStream data are checked wherever their validators
# are installed (desktop-file-utils, appstream).
if(VK_BUILD_TESTS)
  find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
  find_program(APPSTREAMCLI appstreamcli)
  if(DESKTOP_FILE_VALIDATE)
    add_test(NAME packaging.desktop
      COMMAND ${DESKTOP_FILE_VALIDATE} ${PROJECT_SOURCE_DIR}/packaging/${VK_APP_ID}.desktop)
  endif()
  if(APPSTREAMCLI)
    add_test(NAME packaging.metainfo
      COMMAND ${APPSTREAMCLI} validate --no-net ${PROJECT_SOURCE_DIR}/packaging/${VK_APP_ID}.metainfo.xml)
  endif()
endif()

if(PROJECT_IS_TOP_LEVEL)
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGE_NAME vierkolom)
  set(CPACK_PACKAGE_VENDOR "Vierkolom-team")
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "four-in-a-row against a player on the network")
  set(CPACK_PACKAGE_DESCRIPTION "Vierkolom is a Dutch four-in-a-row game for two players, each at their own
computer. One player waits for a connection, the other connects to that
computer's address; then they drop red and yellow discs into a board of
seven columns and six rows, and can chat while they play.")
  set(CPACK_PACKAGE_HOMEPAGE_URL "https://vierkolom.nl/")
  set(CPACK_STRIP_FILES ON)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Vierkolom-team <team@vierkolom.nl>")
  set(CPACK_DEBIAN_PACKAGE_SECTION games)
  # dpkg-shlibdeps (package dpkg-dev) finds the libraries the program links; the
  # platform plugins are loaded at run time, so they are named here.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
  include(CPack)
endif()
