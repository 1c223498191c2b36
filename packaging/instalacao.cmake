# What `cmake --install` puts where (under the prefix, /usr for the package), and the Debian package:
#   bin/orvan, bin/qtv
#   share/orvan/som/*.wav              the alert sounds
#   /etc/orvan/qtv.ini                 qtv's option texts, the site's (a conffile): sysconfdir/orvan
#   share/applications/net.example.{orvan,qtv}.desktop, share/metainfo/net.example.{orvan,qtv}.metainfo.xml
#   share/icons/hicolor/{<n>x<n>,scalable}/apps/{orvan,qtv}.{png,svg}, share/mime/packages/orvan.xml
#   share/man/man1/{orvan,qtv}.1.gz, share/doc/orvan/{copyright,changelog.gz,changelog.Debian.gz}
#   share/doc/orvan/gravacoes.txt      where the route sheet's recordings go (not shipped)
# The programs find their data and the site's configuration relative to their own binary
# (src/pastasprograma), so the tree works under any prefix and unpacked in a DESTDIR. The
# translations are inside the binaries.
#
#   cmake --build build/pacote --target package     builds orvan_<version>-<revision>_amd64.deb (README)

set(ORVAN_EMPACOTAMENTO ${CMAKE_SOURCE_DIR}/packaging)
set(ORVAN_MANTENEDOR "Equipe ORVAN <orvan@example.net>" CACHE STRING "Maintainer of the Debian package (name <address>)")

install(TARGETS orvan qtv RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(ORVAN_CORE_SHARED)
  # A build with the shared core (the test build) installs it in a folder of its own, found by the
  # installed program beside its bin/.
  install(TARGETS orvancore LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/orvan)
  set_target_properties(orvan PROPERTIES INSTALL_RPATH "$ORIGIN/${ORVAN_BIBLIOTECAS_RELATIVAS}")
endif()

install(FILES ${ORVAN_SONS} DESTINATION ${ORVAN_PASTA_DADOS}/som)
# The route sheet's recordings are the site's or the user's (not shipped): where they go.
install(FILES ${ORVAN_EMPACOTAMENTO}/gravacoes.txt DESTINATION ${CMAKE_INSTALL_DOCDIR})

install(FILES ${ORVAN_EMPACOTAMENTO}/qtv.ini DESTINATION ${ORVAN_PASTA_CONFIGURACAO})

# The desktop's catalogues: menu entries, software-centre entries (AppStream, the same ids), the
# type of qtv's group files (shared-mime-info), the icons.
install(FILES ${ORVAN_EMPACOTAMENTO}/net.example.orvan.desktop ${ORVAN_EMPACOTAMENTO}/net.example.qtv.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ORVAN_EMPACOTAMENTO}/net.example.orvan.metainfo.xml ${ORVAN_EMPACOTAMENTO}/net.example.qtv.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${ORVAN_EMPACOTAMENTO}/orvan.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(DIRECTORY ${ORVAN_EMPACOTAMENTO}/icones/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

# Manual pages and the changelog go compressed (gzip -n: the same bytes at every build).
find_program(ORVAN_GZIP gzip)
if(NOT ORVAN_GZIP)
  message(FATAL_ERROR "gzip is needed to install the manual pages")
endif()
# The package's version is the program's with a Debian revision of its own (a repack of the same
# program raises the revision only).
set(ORVAN_REVISAO_DEBIAN 1 CACHE STRING "Debian revision of the package (the version is the program's)")
set(ORVAN_VERSAO_DEBIAN ${PROJECT_VERSION}-${ORVAN_REVISAO_DEBIAN})
configure_file(${ORVAN_EMPACOTAMENTO}/changelog.in ${CMAKE_BINARY_DIR}/pacote/changelog.Debian @ONLY)
configure_file(${ORVAN_EMPACOTAMENTO}/mudancas.txt ${CMAKE_BINARY_DIR}/pacote/changelog COPYONLY)
foreach(f ${ORVAN_EMPACOTAMENTO}/orvan.1 ${ORVAN_EMPACOTAMENTO}/qtv.1 ${CMAKE_BINARY_DIR}/pacote/changelog
          ${CMAKE_BINARY_DIR}/pacote/changelog.Debian)
  get_filename_component(nome ${f} NAME)
  execute_process(COMMAND ${ORVAN_GZIP} -9nc ${f} OUTPUT_FILE ${CMAKE_BINARY_DIR}/pacote/${nome}.gz)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${f})
endforeach()
install(FILES ${CMAKE_BINARY_DIR}/pacote/orvan.1.gz ${CMAKE_BINARY_DIR}/pacote/qtv.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${ORVAN_EMPACOTAMENTO}/copyright ${CMAKE_BINARY_DIR}/pacote/changelog.gz
        ${CMAKE_BINARY_DIR}/pacote/changelog.Debian.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

# ---- the Debian package (CPack) ----
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvan)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${ORVAN_REVISAO_DEBIAN})
set(CPACK_PACKAGE_VENDOR "ORVAN")
set(CPACK_PACKAGE_CONTACT "${ORVAN_MANTENEDOR}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ORVAN_MANTENEDOR}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "vehicle-tracking desktop client and macro-group editor")
# The synopsis is the summary above; CPack indents each line of this text and marks its empty lines.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "orvan is the desktop client of a vehicle-tracking and cargo-security service:
live monitoring table and map, alerts, vehicle commands, configuration of the
on-board equipment, drivers, users and rights, and reports. It talks to one
central server.

qtv edits the macro groups of keypad terminals as a graph and prints them.

Both are in Portuguese, Argentine Spanish and British English.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the binaries link come from the binaries (dpkg-shlibdeps); what Qt loads as
# plugins at run time does not show there: the cache's SQLite driver and the sound playback.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt5sql5-sqlite, libqt5multimedia5-plugins, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good")
# Qt's own dialogs in the chosen language; the desktop's opener for the chat page and Google Earth.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qttranslations5-l10n, xdg-utils")
set(CPACK_STRIP_FILES ON)
set(CPACK_OBJCOPY_EXECUTABLE ${CMAKE_OBJCOPY})
set(CPACK_PRE_BUILD_SCRIPTS ${ORVAN_EMPACOTAMENTO}/despojar.cmake)
# The site's configuration is the administrator's: kept over upgrades, removed by a purge.
file(WRITE ${CMAKE_BINARY_DIR}/pacote/conffiles "${CMAKE_INSTALL_FULL_SYSCONFDIR}/orvan/qtv.ini\n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_BINARY_DIR}/pacote/conffiles)
# Folders as Debian has them (0755), whatever the umask of the build.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_SOURCE_IGNORE_FILES "/build/;/\\\\.git/")
include(CPack)
