# The maker's pages and contact numbers are fixed when the program is built.
# The defaults are neutral placeholders that name no real person, page or number: example.com is
# reserved for documentation, and no real account number starts with 0.
set(CHANYINGFANG_MAKER_SPACE_PAGE "https://example.com/maker/space" CACHE STRING
  "Maker's personal-space page (absolute http or https address)")
set(CHANYINGFANG_MAKER_FORUM_PAGE "https://example.com/maker/forum" CACHE STRING
  "Forum page of the maker's programs (absolute http or https address)")
set(CHANYINGFANG_MAKER_MICROBLOG_PAGE "https://example.com/maker/microblog" CACHE STRING
  "Maker's microblog page (absolute http or https address)")
set(CHANYINGFANG_MAKER_CONTACT "0000000001" CACHE STRING "Maker's instant-messaging number (digits)")
set(CHANYINGFANG_MAKER_GROUP "0000000002" CACHE STRING "Number of the users' chat group (digits)")
# What the package tells software centres and package tools. Empty leaves it out: the package
# names no home page and the metainfo no screenshot; the maintainer is then whoever makes the
# package (cmake/PackageMaintainer.cmake).
set(CHANYINGFANG_HOMEPAGE "" CACHE STRING
  "Home page of the program, named by the package and the metainfo (absolute http or https address; empty: none)")
set(CHANYINGFANG_SCREENSHOT_ADDRESS "" CACHE STRING
  "Screenshot of the main window that software centres show (absolute https address; empty: none)")
set(CHANYINGFANG_PACKAGE_MAINTAINER "" CACHE STRING
  "Maintainer of the Debian package (Name <address>; empty: DEBFULLNAME and DEBEMAIL when it is made)")
# A build folder configured before these could be empty still holds the placeholders of then.
foreach(setting IN ITEMS
    "CHANYINGFANG_SCREENSHOT_ADDRESS|https://example.com/maker/chanyingfang/main-window.png"
    "CHANYINGFANG_PACKAGE_MAINTAINER|铲影坊 developers <maintainers@example.com>")
  string(REPLACE "|" ";" setting "${setting}")
  list(GET setting 0 name)
  list(GET setting 1 placeholder)
  if("${${name}}" STREQUAL "${placeholder}")
    set_property(CACHE ${name} PROPERTY VALUE "")
  endif()
endforeach()

# The values land in a C++ string literal (ui/buildsettings.h): only the characters an address
# may hold unescaped are let through, so no quote, backslash, space or control character can
# break the generated header or change what the program opens.
set(_cyf_host "[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?")
set(_cyf_rest "[A-Za-z0-9._~:/?#@!$&'()*+,;=%-]*")
foreach(page CHANYINGFANG_MAKER_SPACE_PAGE CHANYINGFANG_MAKER_FORUM_PAGE
             CHANYINGFANG_MAKER_MICROBLOG_PAGE CHANYINGFANG_HOMEPAGE)
  if(page STREQUAL "CHANYINGFANG_HOMEPAGE" AND "${${page}}" STREQUAL "")
    continue()
  endif()
  if(NOT "${${page}}" MATCHES "^[Hh][Tt][Tt][Pp][Ss]?://${_cyf_host}(:[0-9]+)?([/?#]${_cyf_rest})?$")
    message(FATAL_ERROR
      "${page} must be an absolute http or https address (scheme, host, then an optional port "
      "and path of unescaped address characters only: no spaces, quotes or backslashes), "
      "not \"${${page}}\"")
  endif()
endforeach()
foreach(number CHANYINGFANG_MAKER_CONTACT CHANYINGFANG_MAKER_GROUP)
  if(NOT "${${number}}" MATCHES "^[0-9]+$")
    message(FATAL_ERROR "${number} must be a number of digits only, not \"${${number}}\"")
  endif()
endforeach()
# Software centres load screenshots over https only.
if(NOT CHANYINGFANG_SCREENSHOT_ADDRESS STREQUAL "" AND
   NOT CHANYINGFANG_SCREENSHOT_ADDRESS MATCHES "^[Hh][Tt][Tt][Pp][Ss]://${_cyf_host}(:[0-9]+)?([/?#]${_cyf_rest})?$")
  message(FATAL_ERROR "CHANYINGFANG_SCREENSHOT_ADDRESS must be an absolute https address (scheme, "
    "host, then an optional port and path of unescaped address characters only), "
    "not \"${CHANYINGFANG_SCREENSHOT_ADDRESS}\"")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/PackageMaintainer.cmake)
if(NOT CHANYINGFANG_PACKAGE_MAINTAINER STREQUAL "")
  cyf_check_maintainer("${CHANYINGFANG_PACKAGE_MAINTAINER}" CHANYINGFANG_PACKAGE_MAINTAINER)
endif()
unset(_cyf_host)
unset(_cyf_rest)
