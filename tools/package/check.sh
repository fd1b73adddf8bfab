#!/usr/bin/env bash
# Checks a built Debian package of the game: its file list, its dependencies against the
# libraries the binary links, lintian (on its -dbgsym package too), and a day played by the unpacked game from a folder
# that is not the source tree. ./package runs it; by hand: tools/package/check.sh FILE.deb
# With --install (as root) it also installs the package with apt, plays the day with
# /usr/games/noodlecart, and removes the package again.
set -euo pipefail

install=0
if [ "${1:-}" = "--install" ]; then
  install=1
  shift
fi
deb=${1:?usage: tools/package/check.sh [--install] FILE.deb}
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
deb=$(cd "$(dirname "$deb")" && pwd)/$(basename "$deb")
failures=0
fail() {
  echo "package check: $*" >&2
  failures=$((failures + 1))
}

scratch=$(mktemp -d "${TMPDIR:-/tmp}/noodlecart-package.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

# The file list: each path the package must hold, and what it must be.
dpkg-deb --contents "$deb" | awk '{ sub(/^\.\//, "", $6); print $1, $6 }' >"$scratch/contents"
id=org.noodlecart.noodlecart
expected=(
  "usr/games/noodlecart                                 executable"
  "usr/share/noodlecart/assets/scenes/main.json         file"
  "usr/share/noodlecart/assets/text/                    directory"
  "usr/share/noodlecart/assets/sprites/icon_cart.svg    file"
  "usr/share/applications/$id.desktop                   file"
  "usr/share/metainfo/$id.metainfo.xml                  file"
  "usr/share/icons/hicolor/scalable/apps/$id.svg        file"
  "usr/share/man/man6/noodlecart.6.gz                   file"
  "usr/share/doc/noodlecart/copyright                   file"
  "usr/share/doc/noodlecart/changelog.gz                file"
  "usr/share/doc/noodlecart/changelog.Debian.gz         file"
  "usr/share/doc/noodlecart/licenses/libsdl2-2.0-0.copyright  file"
  "usr/share/doc/noodlecart/licenses/libsqlite3-0.copyright   file"
  "usr/share/doc/noodlecart/licenses/nlohmann-json3-dev.copyright  file"
)
for size in 16 22 24 32 48 64 128 256 512; do
  expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$id.png  file")
done
for row in "${expected[@]}"; do
  read -r path kind <<<"$row"
  mode=$(awk -v p="$path" '$2 == p { print $1 }' "$scratch/contents")
  case "$kind" in
    executable) [[ "$mode" == -rwxr-xr-x ]] || fail "$path: expected an executable file, found '${mode:-nothing}'" ;;
    file) [[ "$mode" == -rw-r--r-- ]] || fail "$path: expected a file (0644), found '${mode:-nothing}'" ;;
    directory) [[ "$mode" == d* ]] || fail "$path: expected a folder, found '${mode:-nothing}'" ;;
  esac
done
# Nothing but the game's own places, and nothing of a build or source tree.
while read -r mode path; do
  case "$path" in
    "" | usr/ | usr/games/ | usr/games/noodlecart | usr/share/ | usr/share/noodlecart/* | \
      usr/share/applications/ | usr/share/applications/$id.desktop | \
      usr/share/metainfo/ | usr/share/metainfo/$id.metainfo.xml | \
      usr/share/icons/* | usr/share/man/ | usr/share/man/man6/ | \
      usr/share/man/man6/noodlecart.6.gz | usr/share/doc/ | usr/share/doc/noodlecart/*) ;;
    *) fail "$path: not a place the game installs to" ;;
  esac
  case "$path" in
    *CMake* | *.o | *.a | *.cmake | *.in | *.git* | *build/*) fail "$path: belongs to the build tree" ;;
  esac
done <"$scratch/contents"

# Dependencies: the package of every shared library the binary names, as dpkg-shlibdeps
# found them, and nothing the game does not link.
depends=$(dpkg-deb --field "$deb" Depends)
mkdir -p "$scratch/root"
dpkg-deb --extract "$deb" "$scratch/root"
binary="$scratch/root/usr/games/noodlecart"
for library in $(readelf -d "$binary" | sed -n 's/.*Shared library: \[\(.*\)\]/\1/p'); do
  # awk reads the whole list: leaving early would end ldconfig by SIGPIPE, which pipefail
  # turns into the script's status.
  found=$(ldconfig -p | awk -v l="$library" '$1 == l && /x86-64/ && found == "" { found = $NF } END { print found }')
  [ -n "$found" ] || {
    fail "$library: linked but not on this system"
    continue
  }
  # dpkg knows a library by one of its names (/lib or /usr/lib, link or file).
  owner=$( (dpkg -S "$found" || dpkg -S "$(readlink -f "$found")") 2>/dev/null | awk -F: 'NR == 1 { print $1 }')
  tr ',|' '\n\n' <<<"$depends" | awk '{ print $1 }' | grep -xF "$owner" >/dev/null ||
    fail "$library (package $owner) missing from Depends: $depends"
done
grep -q "fonts-dejavu-core" <<<"$depends" || fail "Depends lacks the font the game draws with: $depends"
if grep -aq "$source_dir" "$binary"; then fail "usr/games/noodlecart names the source tree"; fi

# lintian: no errors and no warnings, on the package and its debug symbols beside it.
if command -v lintian >/dev/null; then
  # The game is not in Debian's archive: its first upload has no bug asking for it to close.
  checked=(lintian --fail-on error,warning --suppress-tags initial-upload-closes-no-bugs)
  "${checked[@]}" "$deb" || fail "lintian reports errors or warnings on $deb"
  dbgsym=${deb/noodlecart_/noodlecart-dbgsym_}
  if [ -f "$dbgsym" ]; then
    "${checked[@]}" "$dbgsym" || fail "lintian reports errors or warnings on $dbgsym"
  fi
else
  fail "lintian is not installed"
fi

# A day played by the unpacked game from another folder: its data found beside the binary,
# no variable pointing anywhere; then the save exported, reset and imported back.
play_day() {
  local game=$1 where=$2
  mkdir -p "$where/home"
  cp "$source_dir/docs/runs/first-day.txt" "$where/day.txt"
  (
    cd "$where"
    env -u NOODLECART_ASSETS -u NOODLECART_SAVE HOME="$where/home" XDG_DATA_HOME= \
      "$game" --headless --seed 11 --script day.txt >out.txt 2>err.txt
  ) || {
    fail "$game: the day did not run: $(cat "$where/err.txt")"
    return
  }
  local sold
  sold=$(grep -o '"Terjual": {"int": [0-9]*' "$where/out.txt" | tail -n1 | grep -o '[0-9]*$')
  [ "${sold:-0}" -gt 0 ] || fail "$game: the day sold nothing"
  local save="$where/home/.local/share/noodlecart/save.db"
  [ -f "$save" ] || fail "$game: no save at the default place after the day"
  (
    cd "$where"
    export HOME="$where/home" XDG_DATA_HOME=
    "$game" --export-save day.json >/dev/null &&
      "$game" --reset-save >/dev/null &&
      "$game" --export-save empty.json >/dev/null &&
      "$game" --import-save day.json >/dev/null &&
      "$game" --export-save again.json >/dev/null
  ) || fail "$game: export, reset and import did not all run"
  grep -q '"Terjual"' "$where/empty.json" && fail "$game: the reset save still holds the day"
  diff <(grep -v '"exported"' "$where/day.json") <(grep -v '"exported"' "$where/again.json") >/dev/null ||
    fail "$game: the save imported back differs from the one exported"
  echo "package check: $game played a day from $where and sold $sold bowls"
}

# The package's version less its Debian revision (1.0.0-1: 1.0.0).
upstream=$(dpkg-deb --field "$deb" Version)
upstream=${upstream%-*}
[ "$("$binary" --version)" = "noodlecart $upstream" ] ||
  fail "--version does not print the package's version $upstream"
mkdir -p "$scratch/elsewhere"
play_day "$binary" "$scratch/elsewhere"

if [ "$install" = 1 ]; then
  if dpkg-query -W noodlecart >/dev/null 2>&1; then
    fail "noodlecart is installed already; not touching it"
  else
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >/dev/null
    mkdir -p "$scratch/installed"
    play_day /usr/games/noodlecart "$scratch/installed"
    desktop-file-validate /usr/share/applications/$id.desktop || fail "the installed .desktop entry"
    DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq noodlecart >/dev/null
  fi
fi

if [ "$failures" -gt 0 ]; then
  echo "package check: $failures problems in $deb" >&2
  exit 1
fi
echo "package check: $deb is fine"
