# cmake --install build --prefix DIR lays the program out for a user:
#   DIR/lib/chanyingfang/chanyingfang and DIR/lib/chanyingfang/images/ (the catalogue beside it),
#   DIR/bin/chanyingfang (launcher), the desktop entry, the icons of the hicolor theme, the
#   AppStream metainfo, the manual page, the README with its pictures, the copyright file, the
#   changelog (when a maintainer is named, cmake/InstallChangelog.cmake) and the notes to lintian
#   on what it would otherwise flag.
# cmake/Package.cmake makes a Debian package of the same layout under /usr.
include(GNUInstallDirs)
set(program_dir lib/chanyingfang)
# The reverse-DNS name of the metainfo; the desktop entry keeps its short name, which window
# managers match against the executable's window class.
set(CHANYINGFANG_APP_ID io.github.chanyingfang.chanyingfang)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS chanyingfang RUNTIME DESTINATION ${program_dir})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/images/ DESTINATION ${program_dir}/images)

configure_file(${CMAKE_SOURCE_DIR}/packaging/chanyingfang.sh.in
  ${CMAKE_BINARY_DIR}/packaging/chanyingfang @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/packaging/chanyingfang DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/chanyingfang.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

include(${CMAKE_CURRENT_LIST_DIR}/Metainfo.cmake)
set(CHANYINGFANG_METAINFO_FILE ${CMAKE_BINARY_DIR}/packaging/${CHANYINGFANG_APP_ID}.metainfo.xml)
cyf_configure_metainfo(${CHANYINGFANG_APP_ID} ${CHANYINGFANG_METAINFO_FILE})
install(FILES ${CHANYINGFANG_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual page is installed compressed, as Debian keeps it: at the highest level and without a
# name or time stamp, so that the same source gives the same bytes.
find_program(GZIP_PROGRAM gzip REQUIRED)
set(CHANYINGFANG_MANUAL_FILE ${CMAKE_BINARY_DIR}/packaging/chanyingfang.1)
configure_file(${CMAKE_SOURCE_DIR}/packaging/chanyingfang.1.in ${CHANYINGFANG_MANUAL_FILE} @ONLY)
add_custom_command(OUTPUT ${CHANYINGFANG_MANUAL_FILE}.gz
  COMMAND ${GZIP_PROGRAM} -9nkf ${CHANYINGFANG_MANUAL_FILE}
  DEPENDS ${CHANYINGFANG_MANUAL_FILE}
  VERBATIM)
add_custom_target(compressed_documents ALL DEPENDS ${CHANYINGFANG_MANUAL_FILE}.gz)
install(FILES ${CHANYINGFANG_MANUAL_FILE}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The README, which the manual page names, with the pictures it shows.
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${CMAKE_SOURCE_DIR}/README.md
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/docs DESTINATION ${CMAKE_INSTALL_DOCDIR} FILES_MATCHING PATTERN "*.png")
install(CODE "
  set(CYF_CONFIGURED_MAINTAINER [==[${CHANYINGFANG_PACKAGE_MAINTAINER}]==])
  set(CYF_CHANGELOG [==[${CMAKE_SOURCE_DIR}/packaging/changelog.in]==])
  set(CYF_CHANGELOG_OUT [==[${CMAKE_BINARY_DIR}/packaging/changelog]==])
  set(CYF_GZIP [==[${GZIP_PROGRAM}]==])
  set(CYF_DOC_DIR [==[${CMAKE_INSTALL_DOCDIR}]==])
  include([==[${CMAKE_SOURCE_DIR}/cmake/InstallChangelog.cmake]==])")
install(FILES ${CMAKE_SOURCE_DIR}/packaging/lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME chanyingfang)

include(${CMAKE_CURRENT_LIST_DIR}/Package.cmake)
