# The browser build (emscripten): the same engine, services and game, with the web platform in place of
# SDL's, Box2D's collision module compiled from its Debian source, the header-only libraries taken from
# the host's Debian packages, and the content packaged with the page. scripts/build-web drives it.
set(DENTIST_BOX2D_SOURCE "" CACHE PATH "Box2D source tree (unpacked from Debian's source package)")
if(NOT EXISTS "${DENTIST_BOX2D_SOURCE}/src/collision/b2_dynamic_tree.cpp")
  message(FATAL_ERROR "DENTIST_BOX2D_SOURCE must name Box2D's source tree: run scripts/build-web")
endif()
# The pictures travel as SVG and the page draws them for its screen (web/art.js).
set(DENTIST_ART_AS_SVG ON)

# Only the host's header-only libraries, never its C library headers.
set(host_headers ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${host_headers})
foreach(dir nlohmann spdlog fmt stb tweeny)
  if(NOT EXISTS /usr/include/${dir})
    message(FATAL_ERROR "/usr/include/${dir} is missing: run scripts/install-deps")
  endif()
  file(CREATE_LINK /usr/include/${dir} ${host_headers}/${dir} SYMBOLIC)
endforeach()

add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
add_compile_definitions(SPDLOG_HEADER_ONLY SPDLOG_FMT_EXTERNAL FMT_HEADER_ONLY DENTIST_NO_THREADS DENTIST_NO_ZLIB)

file(GLOB box2d_srcs ${DENTIST_BOX2D_SOURCE}/src/collision/*.cpp ${DENTIST_BOX2D_SOURCE}/src/common/*.cpp)
add_library(box2d_collision STATIC ${box2d_srcs})
target_include_directories(box2d_collision SYSTEM PUBLIC ${DENTIST_BOX2D_SOURCE}/include)
target_include_directories(box2d_collision PRIVATE ${DENTIST_BOX2D_SOURCE}/src)
target_compile_options(box2d_collision PRIVATE -w)

# The desktop links Debian's libstb; here the same headers are compiled once with their implementations.
file(WRITE ${CMAKE_BINARY_DIR}/stb_implementations.c
  "#define STB_IMAGE_IMPLEMENTATION\n#include <stb/stb_image.h>\n"
  "#define STB_IMAGE_WRITE_IMPLEMENTATION\n#include <stb/stb_image_write.h>\n"
  "#define STB_TRUETYPE_IMPLEMENTATION\n#include <stb/stb_truetype.h>\n")
add_library(stb_implementations STATIC ${CMAKE_BINARY_DIR}/stb_implementations.c)
target_include_directories(stb_implementations SYSTEM PRIVATE ${host_headers})
target_compile_options(stb_implementations PRIVATE -w)

function(dentist_web_layer name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  list(FILTER srcs EXCLUDE REGEX "/engine/platform/(Sdl[^/]*|HeadlessBackend)\\.cpp$")
  add_library(${name} OBJECT ${srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_include_directories(${name} SYSTEM PUBLIC ${host_headers} ${host_headers}/stb)
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()
dentist_web_layer(engine engine box2d_collision stb_implementations)
dentist_web_layer(sdk sdk engine)
dentist_web_layer(game game sdk engine)

add_subdirectory(content)

add_executable(dentist app/WebMain.cpp)
target_link_libraries(dentist PRIVATE game sdk engine)
add_dependencies(dentist content)
set_target_properties(dentist PROPERTIES SUFFIX ".js")
target_link_options(dentist PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -sEXPORTED_RUNTIME_METHODS=[FS,callMain] -sENVIRONMENT=web -lidbfs.js -lopenal
  --preload-file ${CMAKE_BINARY_DIR}/web-content@/content)
# The page around the game: its HTML, the offline cache and the app manifest.
foreach(page index.html art.js service-worker.js manifest.json)
  add_custom_command(TARGET dentist POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/${page} ${CMAKE_BINARY_DIR}/${page})
endforeach()
