# cmake --install build --prefix DIR lays the program out for a user:
#   DIR/lib/chanyingfang/chanyingfang and DIR/lib/chanyingfang/images/ (the catalogue beside it),
#   DIR/bin/chanyingfang (launcher), DIR/share/applications/chanyingfang.desktop and the icon.
include(GNUInstallDirs)
set(program_dir lib/chanyingfang)

install(TARGETS chanyingfang RUNTIME DESTINATION ${program_dir})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/images/ DESTINATION ${program_dir}/images)

configure_file(${CMAKE_SOURCE_DIR}/packaging/chanyingfang.sh.in
  ${CMAKE_BINARY_DIR}/packaging/chanyingfang @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/packaging/chanyingfang DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/chanyingfang.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/assets/pictures/app_icon.png
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps RENAME chanyingfang.png
  OPTIONAL)
