#!/usr/bin/env bash
# Builds the libraries the browser build links, with emscripten, from Debian's
# own source packages: SDL2, SDL2_image, FreeType, SDL2_ttf and SQLite.
# Emscripten's ports would download them, which cannot work here.
# Everything lands under build/web-libs/; a library already built (its stamp
# file is there) is skipped, so a second run takes no time.
# Sourced by ./web; call noodlecart_web_libraries.
set -euo pipefail

NOODLECART_WEB_LIBS="$PWD/build/web-libs"
NOODLECART_WEB_PREFIX="$NOODLECART_WEB_LIBS/prefix"
NOODLECART_WEB_SOURCES="$NOODLECART_WEB_LIBS/sources"
NOODLECART_WEB_JOBS="${CMAKE_BUILD_PARALLEL_LEVEL:-4}"

# apt-get source needs a deb-src entry beside the deb one.
noodlecart_web_enable_sources() {
  if grep -rqs '^\(Types:.*deb-src\|deb-src \)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    return 0
  fi
  if [ "$(id -u)" -ne 0 ]; then
    echo "noodlecart: the apt sources have no deb-src entry; add one (Types: deb deb-src" >&2
    echo "  in /etc/apt/sources.list.d/debian.sources) and run apt-get update" >&2
    return 1
  fi
  echo "noodlecart: adding deb-src to the apt sources" >&2
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed -i 's/^Types: deb$/Types: deb deb-src/' /etc/apt/sources.list.d/debian.sources
  else
    sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list >/etc/apt/sources.list.d/noodlecart-src.list
  fi
  apt-get update -qq
}

# Unpacks Debian's source package NAME (with Debian's patches) and prints its folder.
noodlecart_web_source() {
  local name=$1
  mkdir -p "$NOODLECART_WEB_SOURCES"
  (
    cd "$NOODLECART_WEB_SOURCES"
    if ! ls -d "$name"-[0-9]*/ >/dev/null 2>&1; then
      apt-get source -qq --download-only "$name" >&2
      dpkg-source -q -x "$(ls "$name"_*.dsc | head -n 1)" >&2
    fi
  )
  local folder
  folder=$(ls -d "$NOODLECART_WEB_SOURCES/$name"-[0-9]*/ | head -n 1)
  echo "${folder%/}"
}

# emcmake cmake on a CMake project, then install into the prefix.
noodlecart_web_cmake() {
  local name=$1
  shift
  local source build
  source=$(noodlecart_web_source "$name")
  build="$NOODLECART_WEB_LIBS/build/$name"
  emcmake cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$NOODLECART_WEB_PREFIX" -DCMAKE_FIND_ROOT_PATH="$NOODLECART_WEB_PREFIX" \
    -DCMAKE_PREFIX_PATH="$NOODLECART_WEB_PREFIX" -DBUILD_SHARED_LIBS=OFF "$@" >/dev/null
  cmake --build "$build" -j "$NOODLECART_WEB_JOBS" >/dev/null
  cmake --install "$build" >/dev/null
}

noodlecart_web_sdl2() {
  noodlecart_web_cmake libsdl2 -DSDL_STATIC=ON -DSDL_SHARED=OFF -DSDL_TEST=OFF
}

noodlecart_web_freetype() {
  noodlecart_web_cmake freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

# Sprites are SVG (nanosvg, inside SDL2_image) and PNG (stb_image, also inside).
noodlecart_web_sdl2_image() {
  noodlecart_web_cmake libsdl2-image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_JPG=OFF \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2_DIR="$NOODLECART_WEB_PREFIX/lib/cmake/SDL2"
}

noodlecart_web_sdl2_ttf() {
  noodlecart_web_cmake libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF \
    -DSDL2TTF_HARFBUZZ=OFF -DSDL2_DIR="$NOODLECART_WEB_PREFIX/lib/cmake/SDL2" \
    -DFREETYPE_INCLUDE_DIRS="$NOODLECART_WEB_PREFIX/include/freetype2" \
    -DFREETYPE_LIBRARY="$NOODLECART_WEB_PREFIX/lib/libfreetype.a"
}

# Debian ships SQLite's full source tree. Its generators (lemon, mkkeywordhash)
# must run here, so the tree is configured for this machine only to make the
# one-file amalgamation; emcc compiles that without threads or extensions.
noodlecart_web_sqlite() {
  local source build
  source=$(noodlecart_web_source sqlite3)
  build="$NOODLECART_WEB_LIBS/build/sqlite3"
  mkdir -p "$build" "$NOODLECART_WEB_PREFIX/lib" "$NOODLECART_WEB_PREFIX/include"
  (
    cd "$build"
    [ -f Makefile ] || "$source/configure" --disable-tcl >/dev/null
    make -s sqlite3.c sqlite3.h >/dev/null
    emcc -O2 -c sqlite3.c -o sqlite3.o -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION \
      -DSQLITE_DEFAULT_MEMSTATUS=0
    emar rcs "$NOODLECART_WEB_PREFIX/lib/libsqlite3.a" sqlite3.o
    cp sqlite3.h "$NOODLECART_WEB_PREFIX/include/"
  )
}

# nlohmann-json is header-only: Debian's headers are copied beside the others,
# so the build never looks into the machine's own include folder.
noodlecart_web_json() {
  mkdir -p "$NOODLECART_WEB_PREFIX/include"
  cp -r /usr/include/nlohmann "$NOODLECART_WEB_PREFIX/include/"
}

# Builds each library once; its stamp says it is done.
noodlecart_web_libraries() {
  noodlecart_web_enable_sources
  local library
  for library in sdl2 freetype sdl2_image sdl2_ttf sqlite json; do
    local stamp="$NOODLECART_WEB_LIBS/stamps/$library"
    [ -f "$stamp" ] && continue
    echo "noodlecart: building $library for the browser" >&2
    "noodlecart_web_$library"
    mkdir -p "$NOODLECART_WEB_LIBS/stamps"
    touch "$stamp"
  done
}
