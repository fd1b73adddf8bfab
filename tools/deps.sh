#!/usr/bin/env bash
# Installs the Debian packages a command needs, and only those that are missing,
# so a second run installs nothing. Sourced by ./play, ./test, ./package and ./web.

NOODLECART_RUNTIME_PACKAGES=(
  g++ cmake ninja-build pkg-config
  libsqlite3-dev nlohmann-json3-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev
  libfontconfig-dev fonts-dejavu-core
)
NOODLECART_TEST_PACKAGES=(
  libgtest-dev libgmock-dev libbenchmark-dev clang-format sqlite3 xvfb xauth
  desktop-file-utils appstream x11-utils libebur128-dev
)
# ./test --long: clang with libFuzzer for the fuzzers.
NOODLECART_LONG_PACKAGES=(clang-14 libclang-rt-14-dev)
# ./package: the Debian package tools (dpkg-buildpackage, debhelper), git for the clones it
# builds in, and lintian to check the result.
NOODLECART_PACKAGE_PACKAGES=(build-essential dpkg-dev debhelper file git lintian)
# ./web: emscripten, and what building the libraries from Debian's sources needs
# (dpkg-source unpacks them, tclsh makes SQLite's one-file source).
NOODLECART_WEB_PACKAGES=(
  emscripten cmake ninja-build dpkg-dev tcl python3 nlohmann-json3-dev fonts-dejavu-core
)
# ./test --web: Debian's chromium, driven from node.
NOODLECART_WEB_TEST_PACKAGES=(chromium)

noodlecart_ensure_packages() {
  local missing=()
  local package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "noodlecart: missing Debian packages. Install them with:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    return 1
  fi
  echo "noodlecart: installing ${missing[*]}" >&2
  apt-get update -qq &&
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
