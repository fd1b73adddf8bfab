# What `cmake --install` puts under the prefix; the Debian package (debian/, ./package) is
# this tree installed for /usr. The game finds share/noodlecart/assets relative to
# bin/noodlecart.
include(GNUInstallDirs)

set(NOODLECART_HOMEPAGE "https://noodlecart.org/")
set(NOODLECART_MAINTAINER "Noodle cart developers <team@noodlecart.org>")
set(NOODLECART_SUMMARY "Run a chicken noodle cart on a busy street")
# The release that this version is; the metadata, man page and package changelog show it.
set(NOODLECART_RELEASE_DATE "2026-12-23")
set(NOODLECART_RELEASE_DATE_RFC "Wed, 23 Dec 2026 00:00:00 +0000")

set(PACKAGING "${PROJECT_SOURCE_DIR}/packaging")
set(GENERATED "${PROJECT_BINARY_DIR}/packaging")
configure_file("${PACKAGING}/noodlecart.metainfo.xml.in"
  "${GENERATED}/${NOODLECART_APP_ID}.metainfo.xml" @ONLY)
configure_file("${PACKAGING}/noodlecart.desktop.in" "${GENERATED}/${NOODLECART_APP_ID}.desktop" @ONLY)
configure_file("${PACKAGING}/noodlecart.6.in" "${GENERATED}/noodlecart.6" @ONLY)
configure_file("${PACKAGING}/changelog.in" "${GENERATED}/changelog" @ONLY)

# Debian keeps manual pages and changelogs compressed, without a time stamp inside.
set(COMPRESSED)
foreach(page noodlecart.6 changelog)
  add_custom_command(OUTPUT "${GENERATED}/${page}.gz"
    COMMAND gzip -9nc "${GENERATED}/${page}" > "${GENERATED}/${page}.gz"
    DEPENDS "${GENERATED}/${page}" VERBATIM)
  list(APPEND COMPRESSED "${GENERATED}/${page}.gz")
endforeach()

install(TARGETS noodlecart RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY "${PROJECT_SOURCE_DIR}/assets/" DESTINATION ${CMAKE_INSTALL_DATADIR}/noodlecart/assets)
install(FILES "${GENERATED}/${NOODLECART_APP_ID}.desktop" DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES "${GENERATED}/${NOODLECART_APP_ID}.metainfo.xml" DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES "${GENERATED}/noodlecart.6.gz" DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# One copyright file for the tree and the package: the machine-readable one in debian/.
install(FILES "${GENERATED}/changelog.gz" "${PROJECT_SOURCE_DIR}/debian/copyright"
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/noodlecart)

# The icon: the game's own cart drawing, as it is and drawn at the usual sizes by the
# game's SVG loader.
set(ICON_SVG "${PROJECT_SOURCE_DIR}/assets/sprites/icon_cart.svg")
install(FILES "${ICON_SVG}" RENAME "${NOODLECART_APP_ID}.svg"
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
set(ICON_PNGS)
if(NOODLECART_WINDOW)
  add_executable(render_icon tools/render_icon.cpp)
  target_link_libraries(render_icon PRIVATE PkgConfig::SDL2)
  foreach(size 16 22 24 32 48 64 128 256 512)
    set(png "${GENERATED}/icons/${size}x${size}/${NOODLECART_APP_ID}.png")
    add_custom_command(OUTPUT "${png}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${GENERATED}/icons/${size}x${size}"
      COMMAND render_icon "${ICON_SVG}" ${size} "${png}"
      DEPENDS render_icon "${ICON_SVG}" VERBATIM)
    list(APPEND ICON_PNGS "${png}")
    install(FILES "${png}" DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
endif()
add_custom_target(noodlecart_install_files ALL DEPENDS ${COMPRESSED} ${ICON_PNGS})

# The licences of the libraries the game links (their Debian copyright files), and of the
# JSON library compiled into it.
set(LINKED_LIBRARY_PACKAGES libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0
  libfontconfig1 libsqlite3-0 nlohmann-json3-dev libstdc++6)
foreach(package ${LINKED_LIBRARY_PACKAGES})
  set(copyright "/usr/share/doc/${package}/copyright")
  if(EXISTS "${copyright}")
    install(FILES "${copyright}" RENAME "${package}.copyright"
      DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/noodlecart/licenses)
  endif()
endforeach()
