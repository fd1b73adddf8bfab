# The browser build, configured by ./web with emscripten's toolchain: the same
# engine layer, game components, scene builders and data files as the desktop,
# with the page backend of src/platform/web/ in place of the window loop. The
# libraries come from Debian's source packages, built by tools/web/libraries.sh
# into NOODLECART_WEB_PREFIX.
set(NOODLECART_WEB_PREFIX "${CMAKE_SOURCE_DIR}/build/web-libs/prefix" CACHE PATH
    "Where the browser build's libraries are installed")
set(NOODLECART_WEB_OUTPUT "${CMAKE_SOURCE_DIR}/build/web" CACHE PATH
    "Where index.html, its script, its wasm and its data file go")
set(NOODLECART_WEB_FONTS "/usr/share/fonts/truetype/dejavu" CACHE PATH
    "The folder of DejaVuSans.ttf and DejaVuSans-Bold.ttf, carried in the data file")

# A routine handing over to the one it awaits is a tail call: wasm needs the
# feature (every current browser has it). The compiler's note that its
# std::experimental coroutines will go away concerns compat/coroutine only.
add_compile_options(-Wall -Wextra -fexceptions -mtail-call -Wno-deprecated-experimental-coroutine)

# main.cpp links the simulator too; the page has no command line to start it.
file(GLOB_RECURSE WEB_GAME_SOURCES CONFIGURE_DEPENDS
  src/platform/*.cpp src/sound/*.cpp src/Scripts/*.cpp src/scenes/*.cpp src/sim/*.cpp)
list(FILTER WEB_GAME_SOURCES EXCLUDE REGEX "src/platform/(sdl|web)/")
# The desktop backend's drawing, input and sound serve the page as they are; its
# window loop, font lookup (fontconfig) and process figures (/proc) do not.
file(GLOB WEB_SDL_SOURCES CONFIGURE_DEPENDS src/platform/sdl/*.cpp)
list(FILTER WEB_SDL_SOURCES EXCLUDE REGEX "/(SdlBackend|FrameLoop|FontLookup|ProcessInfo)\\.cpp$")
file(GLOB WEB_PAGE_SOURCES CONFIGURE_DEPENDS src/platform/web/*.cpp)

file(GLOB WEB_APP_SOURCES CONFIGURE_DEPENDS src/*.cpp)
add_executable(noodlecart ${WEB_APP_SOURCES} ${WEB_GAME_SOURCES} ${WEB_SDL_SOURCES} ${WEB_PAGE_SOURCES})
# compat/ first: standard headers the old C++ library of emscripten 3.1.6 lacks.
target_include_directories(noodlecart BEFORE PRIVATE src/platform/web/compat)
target_include_directories(noodlecart PRIVATE src
  "${NOODLECART_WEB_PREFIX}/include" "${NOODLECART_WEB_PREFIX}/include/SDL2")
target_compile_definitions(noodlecart PRIVATE
  NOODLECART_SOURCE_ASSETS="/assets" NOODLECART_VERSION="${PROJECT_VERSION}" NOODLECART_HAS_WEB=1 NOODLECART_HAS_SDL_AUDIO=1)

set(WEB_LIBS "${NOODLECART_WEB_PREFIX}/lib")
target_link_libraries(noodlecart PRIVATE
  "${WEB_LIBS}/libSDL2_ttf.a" "${WEB_LIBS}/libfreetype.a" "${WEB_LIBS}/libSDL2_image.a"
  "${WEB_LIBS}/libSDL2.a" "${WEB_LIBS}/libsqlite3.a")

set(WEB_PAGE "${CMAKE_SOURCE_DIR}/src/platform/web")
file(GLOB_RECURSE WEB_ASSETS CONFIGURE_DEPENDS assets/*)
target_link_options(noodlecart PRIVATE
  -fexceptions
  -mtail-call
  -sALLOW_MEMORY_GROWTH=1
  -sFORCE_FILESYSTEM=1
  # The page is small; emscripten 3.1.6 on Debian calls its HTML minifier wrongly.
  -sMINIFY_HTML=0
  -lidbfs.js
  "SHELL:--shell-file ${WEB_PAGE}/shell.html"
  "SHELL:--pre-js ${WEB_PAGE}/pre.js"
  "SHELL:--js-library ${WEB_PAGE}/pixel_ratio.js"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${NOODLECART_WEB_FONTS}/DejaVuSans.ttf@/fonts/DejaVuSans.ttf"
  "SHELL:--preload-file ${NOODLECART_WEB_FONTS}/DejaVuSans-Bold.ttf@/fonts/DejaVuSans-Bold.ttf"
  "SHELL:--exclude-file *.md"
  -sEXPORTED_FUNCTIONS=_main,_noodlecart_dump,_noodlecart_set_hidden,_noodlecart_print_stats,_noodlecart_press,_noodlecart_back,_noodlecart_save_not_copied,_noodlecart_import_save
  -sEXPORTED_RUNTIME_METHODS=UTF8ToString,ENV,ccall
  # SDL's sound calls these from its own scripts; emscripten's SDL port would
  # ask for them, a library built from source has to. (A file, since the
  # shell would take their "$" for its own.)
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${WEB_PAGE}/library_funcs.json")
set_target_properties(noodlecart PROPERTIES
  OUTPUT_NAME index
  SUFFIX ".html"
  RUNTIME_OUTPUT_DIRECTORY "${NOODLECART_WEB_OUTPUT}"
  LINK_DEPENDS "${WEB_PAGE}/shell.html;${WEB_PAGE}/pre.js;${WEB_PAGE}/pixel_ratio.js;${WEB_PAGE}/library_funcs.json;${WEB_ASSETS}")

# What makes the page installable: its manifest and the cart icon, drawn from
# the SVG by the same SDL2_image the game uses (built for node, which runs it
# on the real file system), plus a maskable one on the theme's colour.
add_executable(render_icon tools/render_icon.cpp)
target_include_directories(render_icon PRIVATE
  "${NOODLECART_WEB_PREFIX}/include" "${NOODLECART_WEB_PREFIX}/include/SDL2")
target_link_libraries(render_icon PRIVATE "${WEB_LIBS}/libSDL2_image.a" "${WEB_LIBS}/libSDL2.a")
# Compiled at once: the node of today has a fetch that the loader of emscripten
# 3.1.6 would take for the browser's.
target_link_options(render_icon PRIVATE -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1
  -sENVIRONMENT=node -sWASM_ASYNC_COMPILATION=0)
set(ICON_SVG "${CMAKE_SOURCE_DIR}/assets/sprites/icon_cart.svg")
set(WEB_ICONS "${NOODLECART_WEB_OUTPUT}/icons")
set(WEB_ICON_FILES "${WEB_ICONS}/icon-192.png" "${WEB_ICONS}/icon-512.png"
  "${WEB_ICONS}/icon-maskable-512.png")
add_custom_command(OUTPUT ${WEB_ICON_FILES}
  COMMAND ${CMAKE_COMMAND} -E make_directory "${WEB_ICONS}"
  COMMAND node $<TARGET_FILE:render_icon> "${ICON_SVG}" 192 "${WEB_ICONS}/icon-192.png"
  COMMAND node $<TARGET_FILE:render_icon> "${ICON_SVG}" 512 "${WEB_ICONS}/icon-512.png"
  COMMAND node $<TARGET_FILE:render_icon> "${ICON_SVG}" 512 "${WEB_ICONS}/icon-maskable-512.png"
    --maskable fff3dc
  DEPENDS render_icon "${ICON_SVG}" VERBATIM)
add_custom_command(OUTPUT "${NOODLECART_WEB_OUTPUT}/manifest.webmanifest"
  COMMAND ${CMAKE_COMMAND} -E copy "${WEB_PAGE}/manifest.webmanifest" "${NOODLECART_WEB_OUTPUT}/"
  DEPENDS "${WEB_PAGE}/manifest.webmanifest" VERBATIM)
# The service worker comes last: its cache name is a hash of everything above.
add_custom_target(web_page ALL
  COMMAND ${CMAKE_COMMAND} -DPAGE=${NOODLECART_WEB_OUTPUT} -DTEMPLATE=${WEB_PAGE}/sw.js
    -P "${CMAKE_SOURCE_DIR}/cmake/WebServiceWorker.cmake"
  DEPENDS noodlecart ${WEB_ICON_FILES} "${NOODLECART_WEB_OUTPUT}/manifest.webmanifest"
  COMMENT "Writing the service worker" VERBATIM)
