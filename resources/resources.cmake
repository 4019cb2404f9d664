# The pictures, the glyphs of the pack buttons and the reference text, compiled into parlanto_ui.
# Each file is reached under its path below this folder: ":/pictures/banner.svg",
# ":/glyphs/copy.svg", ":/text/definition.txt".
set(parlanto_pictures
  pictures/parlanto.svg pictures/banner.svg pictures/logo.svg pictures/position.svg
  glyphs/test.svg glyphs/copy.svg glyphs/close.svg glyphs/delete.svg glyphs/help.svg)

if(NOT WIN32)
  list(TRANSFORM parlanto_pictures PREPEND ${CMAKE_CURRENT_LIST_DIR}/ OUTPUT_VARIABLE parlanto_svgs)
  qt_add_resources(parlanto_ui "parlanto_resources"
    PREFIX "/"
    BASE ${CMAKE_CURRENT_LIST_DIR}
    FILES ${parlanto_svgs} ${CMAKE_CURRENT_LIST_DIR}/text/definition.txt
    # Stored as they are: the files are small, and reading a compressed one at start pulls in the
    # decompressor's code as well.
    OPTIONS --no-compress)

  # The sizes the windows show each picture at (in points), drawn ahead at the pixel ratios below
  # by the host tool render-pictures into a source of the ui library (see
  # src/ui/widgets/PicturesAhead.h), so the program takes their pixels as they are and reads and
  # draws no SVG at start. At any other size it draws the SVG through Qt's svg image plugin, to the
  # same pixels, on a helper thread while the window is built. Only the plain ratio is drawn
  # ahead: the pictures of each further one would add some 200 KB to the program, and the pages
  # around those a start touches are often mapped with them.
  set(parlanto_ratios_ahead 100) # in hundredths
  # First the sizes of the main window's start, then those shown later.
  set(parlanto_start_sizes_parlanto 16x16 32x32 48x48)
  set(parlanto_start_sizes_banner 264x54)
  set(parlanto_start_sizes_logo 74x30)
  set(parlanto_start_sizes_glyphs 16x16)
  set(parlanto_later_sizes_banner 208x38) # the info window
  set(parlanto_later_sizes_position 200x87)

  add_subdirectory(${PROJECT_SOURCE_DIR}/tools/windows/pictures ${CMAKE_BINARY_DIR}/host-tools)
  set(drawn_ahead) # RESOURCE=FILE.svg@WxH, each once, at the first ratio that needs it
  set(svg_files)
  foreach(ratio IN LISTS parlanto_ratios_ahead)
    foreach(when IN ITEMS start later)
      foreach(svg IN LISTS parlanto_pictures)
        get_filename_component(folder ${svg} DIRECTORY)
        get_filename_component(name ${svg} NAME_WE)
        if(folder STREQUAL "glyphs")
          set(name glyphs)
        endif()
        foreach(size IN LISTS parlanto_${when}_sizes_${name})
          string(REPLACE "x" ";" wh ${size})
          list(GET wh 0 w)
          list(GET wh 1 h)
          # Rounded as QSize * qreal rounds.
          math(EXPR pw "(${w} * ${ratio} + 50) / 100")
          math(EXPR ph "(${h} * ${ratio} + 50) / 100")
          set(picture ":/${svg}=${CMAKE_CURRENT_LIST_DIR}/${svg}@${pw}x${ph}")
          if(NOT picture IN_LIST drawn_ahead)
            list(APPEND drawn_ahead ${picture})
          endif()
        endforeach()
        list(APPEND svg_files ${CMAKE_CURRENT_LIST_DIR}/${svg})
      endforeach()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES svg_files)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/PicturesAhead.cpp)
  add_custom_command(OUTPUT ${source}
    COMMAND render-pictures --source ${source} ${drawn_ahead}
    DEPENDS ${svg_files} render-pictures
    COMMENT "Drawing the pictures ahead"
    VERBATIM)
  target_sources(parlanto_ui PRIVATE ${source})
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
