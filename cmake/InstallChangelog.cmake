# Run when installing (cmake --install, and cpack as it makes the package): the changelog's
# entries are signed by the package's maintainer, by the rule of the control file. An install
# with no maintainer to name is no Debian package and gets no changelog.
# Set before: CYF_CONFIGURED_MAINTAINER, CYF_CHANGELOG (the source), CYF_CHANGELOG_OUT (a file of
# the build tree), CYF_GZIP, CYF_DOC_DIR (below the prefix).
include(${CMAKE_CURRENT_LIST_DIR}/PackageMaintainer.cmake)
cyf_package_maintainer("${CYF_CONFIGURED_MAINTAINER}" CHANYINGFANG_MAINTAINER)
if(CHANYINGFANG_MAINTAINER STREQUAL "")
  message(STATUS "No changelog: no maintainer is named (DEBFULLNAME and DEBEMAIL)")
  return()
endif()
configure_file(${CYF_CHANGELOG} ${CYF_CHANGELOG_OUT} @ONLY)
# At the highest level and without a name or time stamp, as Debian keeps it: the same source and
# maintainer give the same bytes.
execute_process(COMMAND ${CYF_GZIP} -9nkf ${CYF_CHANGELOG_OUT} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "could not compress ${CYF_CHANGELOG_OUT}")
endif()
file(INSTALL ${CYF_CHANGELOG_OUT}.gz DESTINATION ${CMAKE_INSTALL_PREFIX}/${CYF_DOC_DIR})
