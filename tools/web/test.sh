#!/usr/bin/env bash
# ./test --web: builds the browser version and plays it in Debian's chromium,
# headless (tools/web/browser_test.mjs says what it checks). Screenshots and
# the page's console go to build/web-test/shots/.
# Arguments: [--busy SECONDS] (the stretch of busy play measured; default 60)
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/deps.sh
noodlecart_ensure_packages "${NOODLECART_WEB_TEST_PACKAGES[@]}"
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  noodlecart_ensure_packages nodejs npm
fi
./web --build-only

# puppeteer-core only speaks the DevTools protocol; it brings no browser.
runner=build/web-test
mkdir -p "$runner"
if ! cmp -s tools/web/package-lock.json "$runner/package-lock.json" || [ ! -d "$runner/node_modules" ]; then
  cp tools/web/package.json tools/web/package-lock.json "$runner/"
  (cd "$runner" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --silent)
fi
cp tools/web/browser_test.mjs "$runner/"
start=$(date +%s)
status=0
node "$runner/browser_test.mjs" --root build/web --shots "$runner/shots" "$@" || status=$?
echo "web: the browser test took $(($(date +%s) - start)) s; screenshots in $runner/shots/"
exit $status
