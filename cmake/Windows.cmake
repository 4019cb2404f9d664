# The Windows build: the program's icon, version resource and application manifest in parlanto.exe.
# tools/windows/build.sh configures it with the static Qt's toolchain file; see the README.
enable_language(RC)

set(icon ${PROJECT_BINARY_DIR}/resources/parlanto.ico)
add_custom_command(OUTPUT ${icon}
  COMMAND ${PARLANTO_PICTURE_TOOL} --icon ${PROJECT_SOURCE_DIR}/resources/pictures/parlanto.svg ${icon}
  DEPENDS ${PROJECT_SOURCE_DIR}/resources/pictures/parlanto.svg ${PARLANTO_PICTURE_TOOL}
  COMMENT "Drawing the program's icon"
  VERBATIM)
add_custom_target(parlanto_icon DEPENDS ${icon})

set(PARLANTO_ICON ${icon})
set(PARLANTO_MANIFEST ${PROJECT_BINARY_DIR}/resources/parlanto.exe.manifest)
configure_file(${PROJECT_SOURCE_DIR}/resources/parlanto.exe.manifest.in ${PARLANTO_MANIFEST} @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/resources/parlanto.rc.in ${PROJECT_BINARY_DIR}/resources/parlanto.rc @ONLY)
target_sources(parlanto PRIVATE ${PROJECT_BINARY_DIR}/resources/parlanto.rc)
set_source_files_properties(${PROJECT_BINARY_DIR}/resources/parlanto.rc TARGET_DIRECTORY parlanto
  PROPERTIES OBJECT_DEPENDS "${icon};${PARLANTO_MANIFEST}")
add_dependencies(parlanto parlanto_icon)
