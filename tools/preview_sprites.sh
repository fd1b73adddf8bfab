#!/usr/bin/env bash
# Checks the sprites against what the SVG loader understands, then renders them
# with that loader onto a contact sheet.
#   tools/preview_sprites.sh OUT.png [CELL] [NAME-PATTERN...]
# CELL is the cell size in pixels (default 200); each sprite is scaled to fit
# its cell. CELL 0 renders the first matching sprite at its own size.
# NAME-PATTERNs are shell globs such as 'icon_*' (default: every sprite).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:?usage: tools/preview_sprites.sh OUT.png [CELL] [NAME-PATTERN...]}"
cell="${2:-200}"
patterns=("${@:3}")
[ ${#patterns[@]} -gt 0 ] || patterns=('*')

shopt -s nullglob
files=()
for pattern in "${patterns[@]}"; do
  # shellcheck disable=SC2206
  files+=("$root"/assets/sprites/$pattern.svg)
done
[ ${#files[@]} -gt 0 ] || { echo "no sprite matches ${patterns[*]}" >&2; exit 1; }

# The loader silently drops what it does not support, so refuse it up front.
status=0
for f in "${files[@]}"; do
  name="$(basename "$f" .svg)"
  if grep -nE '<(text|style|clipPath|mask|filter|pattern|use|symbol|image|font|linearGradient|radialGradient)\b|style=|class=' "$f" >&2; then
    echo "$name: uses something the loader drops" >&2
    status=1
  fi
  w=$(grep -oE '<svg[^>]*' "$f" | grep -oE ' width="[0-9.]+"' | grep -oE '[0-9.]+' || true)
  h=$(grep -oE '<svg[^>]*' "$f" | grep -oE ' height="[0-9.]+"' | grep -oE '[0-9.]+' || true)
  vb=$(grep -oE '<svg[^>]*' "$f" | grep -oE 'viewBox="[^"]+"' | grep -oE '"[^"]+"' | tr -d '"' || true)
  if [ "$vb" != "0 0 $w $h" ]; then
    echo "$name: width/height ($w x $h) differ from viewBox ($vb)" >&2
    status=1
  fi
done

tool="$(mktemp -d)/preview_sprites"
trap 'rm -rf "$(dirname "$tool")"' EXIT
# shellcheck disable=SC2046
cc -O2 -Wall -Wextra -o "$tool" "$root/tools/preview_sprites.c" $(pkg-config --cflags --libs sdl2 SDL2_image)
out="$(realpath -m "$out")"
cd "$root/assets/sprites"
"$tool" "$out" "$cell" "${files[@]#"$root/assets/sprites/"}" || status=1
exit $status
