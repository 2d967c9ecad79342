# The maker's pages and contact numbers are fixed when the program is built.
# The defaults are neutral placeholders that name no real person, page or number.
set(CHANYINGFANG_MAKER_SPACE_PAGE "https://example.com/alan/space" CACHE STRING "Maker's personal-space page")
set(CHANYINGFANG_MAKER_FORUM_PAGE "https://example.com/alan/forum" CACHE STRING "Forum page of the maker's programs")
set(CHANYINGFANG_MAKER_MICROBLOG_PAGE "https://example.com/alan/microblog" CACHE STRING "Maker's microblog page")
set(CHANYINGFANG_MAKER_CONTACT "10000" CACHE STRING "Maker's instant-messaging number")
set(CHANYINGFANG_MAKER_GROUP "20000" CACHE STRING "Number of the users' chat group")

foreach(page CHANYINGFANG_MAKER_SPACE_PAGE CHANYINGFANG_MAKER_FORUM_PAGE CHANYINGFANG_MAKER_MICROBLOG_PAGE)
  if(NOT "${${page}}" MATCHES "^https?://[^/ ]+")
    message(FATAL_ERROR "${page} must be an absolute http or https address, not \"${${page}}\"")
  endif()
endforeach()
