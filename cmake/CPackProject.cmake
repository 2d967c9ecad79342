# Read by cpack as it makes the package. The maintainer is settled here rather than when
# configuring, so that whoever makes the package can name themselves in the environment, as for
# Debian's own tools (cmake/PackageMaintainer.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/PackageMaintainer.cmake)
cyf_package_maintainer("${CPACK_CYF_CONFIGURED_MAINTAINER}" maintainer)
if(maintainer STREQUAL "")
  message(FATAL_ERROR "The Debian package needs a maintainer, and the program has none of its own: "
    "set DEBFULLNAME and DEBEMAIL (as for dch), or configure with "
    "-DCHANYINGFANG_PACKAGE_MAINTAINER=\"Name <address>\"")
endif()
set(CPACK_PACKAGE_CONTACT "${maintainer}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${maintainer}")
