# cmake --install: the executable in games/, everything it reads in
# share/games/reppora/ (found from games/ as ../share/games/reppora), the
# manual page, the desktop's entry, metadata and icons, the README that the
# manual page refers to, and the Debian copyright and changelog. tools/package.sh makes a Debian package of it.
include(GNUInstallDirs)
set(GAME_BIN games)
set(GAME_SHARE ${CMAKE_INSTALL_DATADIR}/games/reppora)
set(DEBIAN_RELEASE 1)
set(DEBIAN_VERSION ${PROJECT_VERSION}-${DEBIAN_RELEASE})
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The manual page, the changelog and the README, compressed as Debian wants
# them: at the highest level and without a time stamp.
set(PACKAGE_DOCS ${CMAKE_BINARY_DIR}/package-docs)
configure_file(${CMAKE_SOURCE_DIR}/docs/reppora.6 ${PACKAGE_DOCS}/reppora.6 @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/cmake/debian/changelog.in ${PACKAGE_DOCS}/changelog.Debian @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/README.md ${PACKAGE_DOCS}/README.md COPYONLY)
set(GZIPPED)
foreach(doc reppora.6 changelog.Debian README.md)
  add_custom_command(OUTPUT ${PACKAGE_DOCS}/${doc}.gz
                     COMMAND gzip -9nkf ${PACKAGE_DOCS}/${doc}
                     DEPENDS ${PACKAGE_DOCS}/${doc} VERBATIM)
  list(APPEND GZIPPED ${PACKAGE_DOCS}/${doc}.gz)
endforeach()
add_custom_target(reppora_package_docs ALL DEPENDS ${GZIPPED})

install(TARGETS reppora RUNTIME DESTINATION ${GAME_BIN})
install(DIRECTORY ${GAME_DIR}/assets ${GAME_DIR}/translations DESTINATION ${GAME_SHARE})
install(FILES
  ${GAME_DIR}/れっぽら.mid ${GAME_DIR}/れっぽら.sf2 ${GAME_DIR}/れっぽら.pcm ${GAME_DIR}/kaiten.wav ${GAME_DIR}/落下.wav ${GAME_DIR}/消える.wav ${GAME_DIR}/20.wav
  ${CMAKE_SOURCE_DIR}/assets/ポルタン.dat
  DESTINATION ${GAME_SHARE})
install(FILES ${PACKAGE_DOCS}/reppora.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(APP_ID io.github.reppora.Reppora)
install(FILES ${CMAKE_SOURCE_DIR}/assets/desktop/${APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/assets/desktop/${APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${CMAKE_SOURCE_DIR}/assets/art/icon.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME reppora.svg)

install(FILES ${CMAKE_SOURCE_DIR}/cmake/debian/copyright ${PACKAGE_DOCS}/changelog.Debian.gz ${PACKAGE_DOCS}/README.md.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${CMAKE_SOURCE_DIR}/cmake/debian/lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME reppora)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME reppora)
set(CPACK_PACKAGE_VENDOR "Reppora")
set(CPACK_PACKAGE_CONTACT "Reppora developers <reppora@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "falling-piece puzzle: pairs that vanish when they touch their colour")
set(CPACK_PACKAGE_DESCRIPTION "Pairs of pieces fall into a well; a piece that touches one of its own colour\nvanishes with it, and pieces left hanging fall and form chains. A companion\ncheers the player on. Japanese texts, or English ones.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${DEBIAN_RELEASE})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The executable goes in stripped; tools/package.sh puts its debugging
# symbols in the reppora-dbgsym package beside it.
set(CPACK_STRIP_FILES ON)
# Loaded at run time, so dpkg-shlibdeps cannot see them: SDL (opened by the
# gamepad once the window is up), SDL_mixer and FluidSynth (opened by the
# sound once it starts), the MIDI sound font, a Japanese font and Qt's
# Japanese texts for its own dialogs.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libsdl2-2.0-0, libsdl2-mixer-2.0-0, libfluidsynth3, timgm6mb-soundfont, fonts-motoya-l-maruberi | fonts-vlgothic, qt6-translations-l10n")
include(CPack)
