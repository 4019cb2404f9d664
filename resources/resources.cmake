# The pictures, the glyphs of the pack buttons and the reference text, compiled into parlanto_ui.
# Each file is reached under its path below this folder: ":/pictures/banner.svg",
# ":/glyphs/copy.svg", ":/text/definition.txt".
set(parlanto_pictures
  pictures/parlanto.svg pictures/banner.svg pictures/logo.svg pictures/position.svg
  glyphs/test.svg glyphs/copy.svg glyphs/close.svg glyphs/delete.svg glyphs/help.svg)

if(NOT WIN32)
  target_link_libraries(parlanto_ui PUBLIC Qt6::Svg)
  list(TRANSFORM parlanto_pictures PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
  qt_add_resources(parlanto_ui "parlanto_resources"
    PREFIX "/"
    BASE ${CMAKE_CURRENT_LIST_DIR}
    FILES ${parlanto_pictures} ${CMAKE_CURRENT_LIST_DIR}/text/definition.txt
    # Stored as they are: the files are small, and reading a compressed one at start pulls in the
    # decompressor's code as well.
    OPTIONS --no-compress)
  return()
endif()

# Windows: its Qt has no Svg module, so each picture comes as PNG files drawn from the SVG at 1x,
# 1.5x and 2x by a host tool (":/pictures/banner-1.5x.png", see tools/windows/pictures). Qt's
# German texts are a file of their own beside the program (translations/qtbase_de.qm), which
# tools/windows/build.sh puts there.
set(PARLANTO_PICTURE_TOOL "" CACHE FILEPATH "render-pictures, built for the host from tools/windows/pictures")
if(NOT EXISTS "${PARLANTO_PICTURE_TOOL}")
  message(FATAL_ERROR "The Windows build needs PARLANTO_PICTURE_TOOL (tools/windows/build.sh builds it)")
endif()

set(generated ${CMAKE_CURRENT_BINARY_DIR}/resources)
set(parlanto_windows_files)
foreach(svg IN LISTS parlanto_pictures)
  get_filename_component(folder ${svg} DIRECTORY)
  get_filename_component(name ${svg} NAME_WE)
  set(pngs)
  foreach(ratio IN ITEMS 1x 1.5x 2x)
    list(APPEND pngs ${generated}/${folder}/${name}-${ratio}.png)
  endforeach()
  add_custom_command(OUTPUT ${pngs}
    COMMAND ${PARLANTO_PICTURE_TOOL} ${CMAKE_CURRENT_LIST_DIR}/${svg} ${generated}/${folder}
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/${svg} ${PARLANTO_PICTURE_TOOL}
    COMMENT "Drawing ${svg} as PNG"
    VERBATIM)
  list(APPEND parlanto_windows_files ${pngs})
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/text/definition.txt ${generated}/text/definition.txt COPYONLY)
qt_add_resources(parlanto_ui "parlanto_resources"
  PREFIX "/"
  BASE ${generated}
  FILES ${parlanto_windows_files} ${generated}/text/definition.txt)
