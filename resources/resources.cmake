# The pictures, the glyphs of the pack buttons and the reference text, compiled into parlanto_ui.
# Each file is reached under its path below this folder: ":/pictures/banner.svg",
# ":/glyphs/copy.svg", ":/text/definition.txt".
qt_add_resources(parlanto_ui "parlanto_resources"
  PREFIX "/"
  BASE ${CMAKE_CURRENT_LIST_DIR}
  FILES
    ${CMAKE_CURRENT_LIST_DIR}/pictures/parlanto.svg
    ${CMAKE_CURRENT_LIST_DIR}/pictures/banner.svg
    ${CMAKE_CURRENT_LIST_DIR}/pictures/logo.svg
    ${CMAKE_CURRENT_LIST_DIR}/pictures/position.svg
    ${CMAKE_CURRENT_LIST_DIR}/glyphs/test.svg
    ${CMAKE_CURRENT_LIST_DIR}/glyphs/copy.svg
    ${CMAKE_CURRENT_LIST_DIR}/glyphs/close.svg
    ${CMAKE_CURRENT_LIST_DIR}/glyphs/delete.svg
    ${CMAKE_CURRENT_LIST_DIR}/glyphs/help.svg
    ${CMAKE_CURRENT_LIST_DIR}/text/definition.txt)
