# cpack -G DEB (in the build folder) makes chanyingfang_<version>_<arch>.deb of what
# cmake/Install.cmake installs, under /usr. Its library dependencies come from dpkg-shlibdeps;
# what the program loads at run time without linking it is named here.

# A release's version appears in the changelog and the metainfo too: a bumped project version
# without their new entries would ship a package that contradicts itself.
file(STRINGS ${CMAKE_SOURCE_DIR}/packaging/changelog.in _cyf_changelog_top LIMIT_COUNT 1)
file(STRINGS ${CMAKE_SOURCE_DIR}/packaging/chanyingfang.metainfo.xml.in _cyf_releases
  REGEX "<release ")
list(GET _cyf_releases 0 _cyf_newest_release)
if(NOT _cyf_changelog_top MATCHES "^chanyingfang \\(${PROJECT_VERSION}\\) " OR
   NOT _cyf_newest_release MATCHES "version=\"${PROJECT_VERSION}\"")
  message(FATAL_ERROR "packaging/changelog.in and packaging/chanyingfang.metainfo.xml.in must begin "
    "with an entry for version ${PROJECT_VERSION}")
endif()
unset(_cyf_changelog_top)
unset(_cyf_releases)
unset(_cyf_newest_release)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME chanyingfang)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The maintainer is settled when the package is made (cmake/CPackProject.cmake).
set(CPACK_CYF_CONFIGURED_MAINTAINER "${CHANYINGFANG_PACKAGE_MAINTAINER}")
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/CPackProject.cmake)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "avatar maker: your photo in a cartoon excavator's cab")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[
铲影坊 (Chanyingfang) composes a novelty avatar. Pick a cartoon excavator from
its catalogue, put your own photo in the cab window as the driver, size it and
drag it into place, type a one-line slogan, and save the 260 x 260 picture as
a JPEG, PNG or GIF file. The same avatar can be written from the command line,
one at a time or many from a table, without a display.]=])
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
if(CHANYINGFANG_HOMEPAGE)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${CHANYINGFANG_HOMEPAGE}")
endif()
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Loaded, not linked: the platform plugins open the window, the image format plugins read WebP
# photos, libheif reads HEIC and AVIF photos (opened by the first one, from 1.15.1 on it has every
# function the reader calls); the window's Chinese texts are laid out for Noto Sans CJK, and
# nothing is readable without a CJK face. Qt's own Chinese texts (file dialogs) come with its
# translations, and its Wayland platform opens the windows on a Wayland desktop (without it they
# open through XWayland where there is one). Fcitx 5 reaches Qt 6 programs only through its Qt 6
# frontend; IBus needs nothing.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qt6-qpa-plugins, qt6-image-formats-plugins, libheif1 (>= 1.15.1), fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "fcitx5-frontend-qt6")

include(CPack)
