# Installing and packaging: `cmake --install BUILD --prefix P` lays the game out as a Linux desktop
# expects it, and `cpack -G DEB` (scripts/package.sh) turns that layout into keepbreaker_*.deb.
#
#   P/bin/keepbreaker, P/bin/keepbreaker-<tool>
#   P/share/keepbreaker/                 the assets (the game looks in ../share/keepbreaker)
#   P/share/applications/                the menu entry
#   P/share/icons/hicolor/<size>/apps/   the icon, PNG at the usual sizes and SVG
#   P/share/metainfo/                    AppStream metadata for software centres
include(GNUInstallDirs)

set(KB_APP_ID org.keepbreaker.Keepbreaker)
set(KB_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging/linux)

install(TARGETS keepbreaker RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
file(GLOB kb_tool_dirs LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/tools/*)
foreach(dir IN LISTS kb_tool_dirs)
  get_filename_component(tool ${dir} NAME)
  if(TARGET keepbreaker-${tool})
    install(TARGETS keepbreaker-${tool} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()

install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/keepbreaker)
install(FILES ${KB_PACKAGING_DIR}/${KB_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${KB_PACKAGING_DIR}/${KB_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# Drawn by scripts/render-icons.sh from the hero's skeleton.
foreach(size 16 24 32 48 64 128 256 512)
  install(FILES ${KB_PACKAGING_DIR}/icons/${size}x${size}/${KB_APP_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${KB_PACKAGING_DIR}/icons/scalable/${KB_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The Debian package. Its runtime dependencies (the SDL2 libraries, Box2D, SQLite, the C++
# runtime) are read from the installed binaries by dpkg-shlibdeps.
set(CPACK_PACKAGE_NAME keepbreaker)
set(CPACK_PACKAGE_VENDOR "Keepbreaker")
set(KB_PACKAGE_MAINTAINER "Keepbreaker developers <keepbreaker@localhost>"
    CACHE STRING "The Maintainer field of the Debian package")
set(CPACK_PACKAGE_CONTACT "${KB_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "portrait puzzle game: drag the hero from tower to tower")
set(CPACK_PACKAGE_DESCRIPTION "Drag the hero out of his tower and drop him into a room of a visit tower; \
he wins a fight only with strictly more power and takes the loser's power. Sixty levels with bosses.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Opened when first used rather than linked, so dpkg-shlibdeps cannot see them: sound and the
# PNG screenshots.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-mixer-2.0-0 (>= 2.6), libsdl2-image-2.0-0 (>= 2.6)")
include(CPack)

# The installed game must start from its own files alone: install into a fresh prefix and run it
# headless from another folder (scripts/check-install.sh).
if(KB_BUILD_TESTS)
  add_test(NAME install.headless_from_prefix
           COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-install.sh ${CMAKE_BINARY_DIR} ${CMAKE_COMMAND})
  set_tests_properties(install.headless_from_prefix PROPERTIES LABELS unit TIMEOUT 300
    ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0")
endif()
