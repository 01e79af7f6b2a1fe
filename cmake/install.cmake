# cmake --install: the executable in bin/, everything it reads in
# share/reppora/ (found from bin/ as ../share/reppora), and the desktop's
# entry, metadata and icons. tools/package.sh makes a Debian package of it.
include(GNUInstallDirs)
set(GAME_SHARE ${CMAKE_INSTALL_DATADIR}/reppora)

install(TARGETS reppora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${GAME_DIR}/assets DESTINATION ${GAME_SHARE})
install(FILES
  ${GAME_DIR}/れっぽら.mid ${GAME_DIR}/kaiten.wav ${GAME_DIR}/落下.wav ${GAME_DIR}/消える.wav ${GAME_DIR}/20.wav
  ${CMAKE_SOURCE_DIR}/assets/ポルタン.dat
  DESTINATION ${GAME_SHARE})

set(APP_ID io.github.reppora.Reppora)
install(FILES ${CMAKE_SOURCE_DIR}/assets/desktop/${APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/assets/desktop/${APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${CMAKE_SOURCE_DIR}/assets/art/icon.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME reppora.svg)

install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME reppora)
set(CPACK_PACKAGE_VENDOR "Reppora")
set(CPACK_PACKAGE_CONTACT "Reppora developers <reppora@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "falling-piece puzzle: pairs that vanish when they touch their colour")
set(CPACK_PACKAGE_DESCRIPTION "Pairs of pieces fall into a well; a piece that touches one of its own colour\nvanishes with it, and pieces left hanging fall and form chains. A companion\ncheers the player on. Japanese texts.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so dpkg-shlibdeps cannot see them: the MIDI sound font
# and a Japanese font.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "timgm6mb-soundfont, fonts-motoya-l-maruberi | fonts-vlgothic")
include(CPack)
