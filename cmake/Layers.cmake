# The program's folders are layers, each a static library that links only the layers it is built
# on (scripts/check-layers.sh lists them): runtime <- pictures <- {faces, paint}; paint, faces <-
# {document, render}; runtime <- desktop; paint, desktop <- pack; pack, document <- ui <-
# compose; compose, render <- app.
# A layer's headers are included as "folder/name.h" through a directory of the build tree that
# holds a link to that folder alone, and only a target that links the layer has that directory
# on its include path. So a file sees its own layer and the layers below, and an include that
# points up a layer does not compile. scripts/check-layers.sh checks the same order on the
# sources themselves.
function(cyf_add_layer name)
  add_library(${name} STATIC ${ARGN})
  set(view ${CMAKE_BINARY_DIR}/layers/${name})
  set(link ${view}/${name})
  if(IS_SYMLINK ${link})
    file(READ_SYMLINK ${link} target)
    if(NOT target STREQUAL CMAKE_CURRENT_SOURCE_DIR)
      file(REMOVE ${link})
    endif()
  endif()
  if(NOT IS_SYMLINK ${link})
    file(MAKE_DIRECTORY ${view})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${link} SYMBOLIC)
  endif()
  target_include_directories(${name} PUBLIC ${view})
  target_link_libraries(${name} PUBLIC chanyingfang_warnings)
endfunction()
