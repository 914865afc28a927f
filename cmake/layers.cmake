# The layers of src/: each folder is one library that links the layers it
# names after USES and sees the headers of those and of what they use, no
# others, so an include pointing up or sideways fails to compile.
# scripts/check-layers.py reads the same lines, for the files a build leaves
# out (the other host's, the page's).

# A folder's headers are seen from a directory of the build's own that holds
# nothing but a link to it, so "machine/graphics.h" is found by the layers
# that use machine/ and by no other.
function(vexa_layer_headers target folder)
  string(REPLACE "/" "_" name ${folder})
  set(root ${PROJECT_BINARY_DIR}/layers/${name})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT IS_SYMLINK ${root}/${folder})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC ${root})
endfunction()

function(vexa_link_layers target scope)
  foreach(lower ${ARGN})
    string(REPLACE "/" "_" name ${lower})
    target_link_libraries(${target} ${scope} vexa_${name})
  endforeach()
endfunction()

# vexa_layer(FOLDER [PARTS SUBFOLDER...] USES LOWER...): the library
# vexa_FOLDER (backends/sdl is vexa_backends_sdl) of the folder's sources,
# its parts' and its host's subfolder's, but for the programs' main
# functions and VEXA_LEFT_OUT.
function(vexa_layer folder)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "PARTS;USES")
  string(REPLACE "/" "_" name ${folder})
  set(patterns ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp
    ${PROJECT_SOURCE_DIR}/src/${folder}/${VEXA_HOST}/*.cpp)
  foreach(part ${layer_PARTS})
    list(APPEND patterns ${PROJECT_SOURCE_DIR}/src/${folder}/${part}/*.cpp)
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "main\\.cpp$")
  foreach(left_out ${VEXA_LEFT_OUT})
    list(REMOVE_ITEM sources ${PROJECT_SOURCE_DIR}/${left_out})
  endforeach()
  add_library(vexa_${name} STATIC ${sources})
  vexa_layer_headers(vexa_${name} ${folder})
  vexa_link_layers(vexa_${name} PUBLIC ${layer_USES})
endfunction()

# vexa_program(TARGET SOURCE USES LAYER...): a program's main function, which
# sees the layers it starts.
function(vexa_program target source)
  cmake_parse_arguments(PARSE_ARGV 2 program "" "" "USES")
  add_executable(${target} ${source})
  vexa_link_layers(${target} PRIVATE ${program_USES})
endfunction()

vexa_layer(core)
vexa_layer(machine)
vexa_layer(host USES machine)
vexa_layer(world USES core machine)
vexa_layer(scores USES core machine host)
vexa_layer(game USES core machine world scores)
vexa_layer(frontend USES core machine world scores game)
vexa_layer(recording PARTS script USES machine host scores)
vexa_layer(backends/headless USES machine recording)
vexa_layer(shell USES machine host scores frontend recording backends/headless)
if(EMSCRIPTEN)
  vexa_layer(backends/web USES machine)
  vexa_program(vexa_web src/shell/web_main.cpp USES shell backends/web)
else()
  vexa_layer(options USES core machine host)
  vexa_layer(backends/sdl USES machine host options)
  vexa_layer(recording/link USES recording)
  vexa_program(vexa src/shell/main.cpp USES shell options backends/sdl recording/link)
endif()
