# Every target links chanyingfang_warnings: warnings on, and with CHANYINGFANG_WERROR (CI builds
# with it) none may be left.
option(CHANYINGFANG_WERROR "Treat every compiler warning as an error" OFF)
add_library(chanyingfang_warnings INTERFACE)
target_compile_options(chanyingfang_warnings INTERFACE -Wall -Wextra -Wpedantic)
if(CHANYINGFANG_WERROR)
  target_compile_options(chanyingfang_warnings INTERFACE -Werror)
endif()
