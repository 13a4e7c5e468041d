# Installation, desktop integration and the Debian package.
# Included at the end of the top CMakeLists.txt, after the tests are set up.
include(GNUInstallDirs)

set(VK_APP_ID nl.vierkolom.Vierkolom)
set(VK_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/vierkolom)

# Installed into the system's /usr (as the Debian package is), the programs go
# where Debian keeps its games, /usr/games; anywhere else (/usr/local, a user's
# ~/.local) they go to bin/. Decided when installing, since the package and
# `cmake --install --prefix ~/.local` install one build.
install(CODE "
  if(CMAKE_INSTALL_PREFIX STREQUAL \"/usr\")
    set(VK_PROGRAM_DIR games)
  else()
    set(VK_PROGRAM_DIR \"${CMAKE_INSTALL_BINDIR}\")
  endif()")
install(TARGETS vierkolom vierkolom-solve RUNTIME DESTINATION "\${VK_PROGRAM_DIR}")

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
# Saved games: their type, known by name and by their first line, and their
# icon (the program's own, as the file manager shows the type's), so that a
# double click on one opens its review here.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${VK_APP_ID}.mime.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME ${VK_APP_ID}.xml)
foreach(size 16 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/app/icons/vierkolom-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/mimetypes
    RENAME application-x-vierkolom-game.png)
endforeach()

# The manual pages and the changelog are installed compressed, as Debian wants
# them (-n: no name or time stamp inside, so the same source gives the same bytes).
find_program(GZIP gzip REQUIRED)
set(VK_COMPRESSED)
foreach(source packaging/man/vierkolom.6 packaging/man/vierkolom-solve.6 changelog)
  get_filename_component(name ${source} NAME)
  set(gz ${CMAKE_CURRENT_BINARY_DIR}/packaging/${name}.gz)
  add_custom_command(OUTPUT ${gz}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/packaging
    COMMAND ${GZIP} -9nc ${PROJECT_SOURCE_DIR}/${source} > ${gz}
    DEPENDS ${PROJECT_SOURCE_DIR}/${source}
    VERBATIM)
  list(APPEND VK_COMPRESSED ${gz})
endforeach()
add_custom_target(vierkolom_docs ALL DEPENDS ${VK_COMPRESSED})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/vierkolom.6.gz
  ${CMAKE_CURRENT_BINARY_DIR}/packaging/vierkolom-solve.6.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz DESTINATION ${VK_DOC_DIR})

# The licence as Debian's machine-readable copyright file: LICENSE's text after
# its copyright line, each line indented and each blank line a " .".
file(READ ${PROJECT_SOURCE_DIR}/LICENSE VK_LICENSE)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)" _ "${VK_LICENSE}")
set(VK_COPYRIGHT_HOLDER "${CMAKE_MATCH_1}")
string(REGEX REPLACE "^.*Copyright \\(c\\) [^\n]*\n+" "" VK_LICENSE_TEXT "${VK_LICENSE}")
string(STRIP "${VK_LICENSE_TEXT}" VK_LICENSE_TEXT)
string(REGEX REPLACE "\n\n" "\n.\n" VK_LICENSE_TEXT "${VK_LICENSE_TEXT}")
string(REGEX REPLACE "\n" "\n " VK_LICENSE_TEXT "${VK_LICENSE_TEXT}")
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/packaging/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Vierkolom
Upstream-Contact: Vierkolom-team <team@vierkolom.nl>
Source: https://vierkolom.nl/

Files: *
Copyright: ${VK_COPYRIGHT_HOLDER}
License: Expat

License: Expat
 ${VK_LICENSE_TEXT}
")
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/copyright DESTINATION ${VK_DOC_DIR})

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
  # The programs of a release build carry Debian's hardening (cmake/hardening.cmake),
  # as lintian looks for it in the package; a Debug or sanitizer build has none.
  find_program(READELF readelf)
  if(READELF AND NOT VK_SANITIZE AND CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
    add_test(NAME packaging.hardening
      COMMAND ${PROJECT_SOURCE_DIR}/packaging/check-hardening.sh $<TARGET_FILE:vierkolom> $<TARGET_FILE:vierkolom-solve>)
    set_tests_properties(packaging.hardening PROPERTIES TIMEOUT 60)
  endif()
  # The package itself, as Debian would judge it (lintian, man-db, dpkg-dev);
  # a sanitizer build is no package.
  find_program(LINTIAN lintian)
  find_program(MAN_PROGRAM man)
  find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
  if(LINTIAN AND MAN_PROGRAM AND DPKG_SHLIBDEPS AND NOT VK_SANITIZE)
    add_test(NAME packaging.package
      COMMAND ${PROJECT_SOURCE_DIR}/tests/packaging/check_package.sh ${CMAKE_BINARY_DIR} ${PROJECT_SOURCE_DIR}
        ${PROJECT_VERSION})
    set_tests_properties(packaging.package PROPERTIES TIMEOUT 300 ENVIRONMENT "CPACK=${CMAKE_CPACK_COMMAND}")
  endif()
endif()

if(PROJECT_IS_TOP_LEVEL)
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGE_NAME vierkolom)
  set(CPACK_PACKAGE_VENDOR "Vierkolom-team")
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "four in a row against the computer or a friend, also over the network")
  set(CPACK_PACKAGE_DESCRIPTION "Vierkolom is four in a row (vier op een rij) on a board of seven columns
and six rows, in Dutch or English. Play against the computer at seven
levels, from one a child can beat to perfect play that never loses a
position it can hold, and ask it for a hint: the best column and what it
leads to. Or take turns with a friend at one computer, or play a friend at
another computer over the network, with a chat beside the board; games
waiting on the local network are listed by themselves (with avahi-daemon).
The game can be played from the keyboard alone, and a screen reader reads
the board.

The package also holds vierkolom-solve, the computer opponent on the
command line.")
  set(CPACK_PACKAGE_HOMEPAGE_URL "https://vierkolom.nl/")
  set(CPACK_STRIP_FILES ON)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Vierkolom-team <team@vierkolom.nl>")
  set(CPACK_DEBIAN_PACKAGE_SECTION games)
  # dpkg-shlibdeps (package dpkg-dev) finds the libraries the program links; the
  # platform plugins and Qt's own translations (Ja/Nee on the buttons of a
  # question) are loaded at run time, so they are named here.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n")
  # The list of games on the local network comes from the desktop's DNS-SD daemon.
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "avahi-daemon")
  # Files 0644 and folders 0755 whatever the builder's umask; control files as dpkg-deb makes them.
  set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
  include(CPack)
endif()
