# The layers of the house as libraries. Every header is included by its path from the
# source root ("geometry/workspace.h"), but no target sees the source root itself: each layer
# has an include root in the build tree that holds a link to its own folder alone, and a
# target sees a layer's headers only by linking that layer. So an include the layers do not
# allow ("platform/..." from engine/) fails to compile.
#
# A new layer is one call in its folder's CMakeLists.txt, naming the layers it may use; the
# file formats, for example, which use the geometry alone:
#   file(GLOB formats_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
#   voxtela_layer(voxtela_formats formats SOURCES ${formats_sources} USES voxtela_geometry)
# with add_subdirectory(formats) in the top CMakeLists.txt, its row in ALLOWED of
# tests/setup/include_layers.py (and the layers that may include it), and a line in the
# README's layout.

# Gives TARGET the include root of FOLDER (a path below the source root, such as
# "tests/support"), in SCOPE (PUBLIC, PRIVATE or INTERFACE).
function(voxtela_include_root target scope folder)
  set(root ${CMAKE_BINARY_DIR}/include_roots/${folder})
  set(link ${root}/${folder})
  get_filename_component(link_parent ${link} DIRECTORY)
  file(MAKE_DIRECTORY ${link_parent})
  if(NOT IS_SYMLINK ${link})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${link} SYMBOLIC)
  endif()
  target_include_directories(${target} ${scope} ${root})
endfunction()

# voxtela_layer(TARGET FOLDER SOURCES file... USES layer...)
# A static library of FOLDER's sources that includes its own headers and those of the
# layers it uses, and passes both on to whatever links it.
function(voxtela_layer target folder)
  cmake_parse_arguments(PARSE_ARGV 2 layer "" "" "SOURCES;USES")
  add_library(${target} STATIC ${layer_SOURCES})
  voxtela_include_root(${target} PUBLIC ${folder})
  target_link_libraries(${target} PUBLIC ${layer_USES})
endfunction()
