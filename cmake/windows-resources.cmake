# The Windows programs' icon and version resource: the icon the desktop
# build draws, at 16 to 256 pixels, packed into one .ico by a tool that runs
# under the cross-build's emulator, and a version block per program.
enable_language(RC)

add_executable(vexa-windows-icon tools/icon/windows_icon_main.cpp)
target_link_libraries(vexa-windows-icon PRIVATE vexa_icon_lib)

set(VEXA_RC_ICON ${CMAKE_CURRENT_BINARY_DIR}/windows/vexa.ico)
add_custom_command(OUTPUT ${VEXA_RC_ICON}
  COMMAND vexa-windows-icon ${VEXA_RC_ICON} 16 24 32 48 64 128 256
  DEPENDS vexa-windows-icon
  COMMENT "Drawing the Windows icon"
  VERBATIM)
add_custom_target(vexa_windows_icon DEPENDS ${VEXA_RC_ICON})

file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)" _ "${licence}")
set(VEXA_RC_COPYRIGHT ${CMAKE_MATCH_1})

# PROGRAM carries the icon and a version block that says DESCRIPTION.
function(vexa_windows_resources program description)
  set(VEXA_RC_NAME ${program})
  set(VEXA_RC_FILE ${program}.exe)
  set(VEXA_RC_DESCRIPTION ${description})
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/windows/${program}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/src/host/windows/program.rc.in ${rc} @ONLY)
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${VEXA_RC_ICON})
  target_sources(${program} PRIVATE ${rc})
  add_dependencies(${program} vexa_windows_icon)
endfunction()

vexa_windows_resources(vexa "VEXA: a diver collects pearls while fish hunt it")
vexa_windows_resources(vexa-replay "VEXA's replay runner: plays a script, writes its trace")
