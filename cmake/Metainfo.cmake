# cyf_configure_metainfo(APP_ID OUT) writes the AppStream metainfo of
# packaging/chanyingfang.metainfo.xml.in to OUT, with the home page and the screenshot of the
# build settings (cmake/BuildSettings.cmake). The addresses land in XML text, where only "&" of
# the characters they may hold needs escaping. An address that is not set leaves its element
# out: a placeholder would fail validation with a network and send software centres to a page
# that is not the program's.
function(cyf_configure_metainfo CHANYINGFANG_APP_ID out)
  set(CHANYINGFANG_METAINFO_URL "")
  if(CHANYINGFANG_HOMEPAGE)
    string(REPLACE "&" "&amp;" url "${CHANYINGFANG_HOMEPAGE}")
    set(CHANYINGFANG_METAINFO_URL "\n  <url type=\"homepage\">${url}</url>")
  endif()
  set(CHANYINGFANG_METAINFO_SCREENSHOTS "")
  if(CHANYINGFANG_SCREENSHOT_ADDRESS)
    string(REPLACE "&" "&amp;" url "${CHANYINGFANG_SCREENSHOT_ADDRESS}")
    string(CONCAT CHANYINGFANG_METAINFO_SCREENSHOTS "\n"
      "  <screenshots>\n"
      "    <screenshot type=\"default\">\n"
      "      <caption>The main window: the catalogue, the canvas and the save buttons</caption>\n"
      "      <caption xml:lang=\"zh_CN\">主窗口：挖掘机图册、画布和保存按钮</caption>\n"
      "      <image>${url}</image>\n"
      "    </screenshot>\n"
      "  </screenshots>")
  endif()
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../packaging/chanyingfang.metainfo.xml.in
    ${out} @ONLY)
endfunction()
