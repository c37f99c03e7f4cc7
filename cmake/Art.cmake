# The stand-in art (tools/art): a library that draws looks and card portraits, which the
# development server's card pictures use too, and the kestrune-art tool that turns the sprite
# sources of a staged bundle copy into pictures before it is packed. It draws with DejaVu Sans
# Bold and the Fork Awesome icon font (Debian's fonts-dejavu-core and fonts-fork-awesome, which
# scripts/setup installs); the icon font's licence ships beside the art.
set(KESTRUNE_ART_TEXT_FONT "${KESTRUNE_FONT_DIR}/DejaVuSans-Bold.ttf" CACHE FILEPATH
  "The face the art's initials and numbers are drawn with")
set(KESTRUNE_ART_ICON_FONT "/usr/share/fonts/truetype/fork-awesome/forkawesome-webfont.ttf"
  CACHE FILEPATH "The icon font the art's icons are drawn from")
set(KESTRUNE_ART_ICON_NAMES "/usr/share/fonts-fork-awesome/icons.yml" CACHE FILEPATH
  "The names of the icon font's glyphs")
set(KESTRUNE_ART_ICON_LICENCE "/usr/share/doc/fonts-fork-awesome/copyright" CACHE FILEPATH
  "The licence of the icon font")
set(KESTRUNE_ART_INPUTS "${KESTRUNE_ART_TEXT_FONT}" "${KESTRUNE_ART_ICON_FONT}"
  "${KESTRUNE_ART_ICON_NAMES}" "${KESTRUNE_ART_ICON_LICENCE}")

file(GLOB art_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tools/art/*.cpp")
list(REMOVE_ITEM art_sources "${PROJECT_SOURCE_DIR}/tools/art/main.cpp")
add_library(kestrune_art STATIC ${art_sources})
target_include_directories(kestrune_art PUBLIC "${PROJECT_SOURCE_DIR}/tools/art")
target_link_libraries(kestrune_art PUBLIC platform_engine platform_json)
target_compile_definitions(kestrune_art PRIVATE
  KESTRUNE_ART_TEXT_FONT="${KESTRUNE_ART_TEXT_FONT}"
  KESTRUNE_ART_ICON_FONT="${KESTRUNE_ART_ICON_FONT}"
  KESTRUNE_ART_ICON_NAMES="${KESTRUNE_ART_ICON_NAMES}")
# The pictures are packed into bundles whose CRCs the game library records: the same bytes in
# every build type, so no fused multiply-adds that only some builds make.
target_compile_options(kestrune_art PRIVATE -ffp-contract=off)

add_executable(kestrune_art_tool "${PROJECT_SOURCE_DIR}/tools/art/main.cpp")
set_target_properties(kestrune_art_tool PROPERTIES OUTPUT_NAME kestrune-art)
target_link_libraries(kestrune_art_tool PRIVATE kestrune_art)
target_compile_options(kestrune_art_tool PRIVATE -ffp-contract=off)

# The arguments that draw a staged bundle folder.
set(KESTRUNE_ART_COMMAND kestrune_art_tool --text-font "${KESTRUNE_ART_TEXT_FONT}"
  --icon-font "${KESTRUNE_ART_ICON_FONT}" --icon-names "${KESTRUNE_ART_ICON_NAMES}")

# The development server's art bundles (data/devserver/static/bundles/, packed by the server at
# its start) keep their pictures in the source tree, drawn from the descriptions in
# data/devserver/art/, and so do the news pictures it serves (data/devserver/static/, drawn from
# data/devserver/news-art/): scripts/pack-library builds this to draw them again.
add_custom_target(devserver_art
  COMMAND ${KESTRUNE_ART_COMMAND} --into "${PROJECT_SOURCE_DIR}/data/devserver/static/bundles"
          "${PROJECT_SOURCE_DIR}/data/devserver/art"
  COMMAND ${KESTRUNE_ART_COMMAND} --into "${PROJECT_SOURCE_DIR}/data/devserver/static"
          "${PROJECT_SOURCE_DIR}/data/devserver/news-art"
  COMMENT "Drawing the development server's art")
