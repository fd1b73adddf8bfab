// ./test --web: plays the browser build in Debian's chromium, headless, over
// the DevTools protocol (puppeteer-core, no browser of its own). Serves
// build/web on 127.0.0.1, loads the page, chooses the language with the mouse,
// waits for the main scene, takes a screenshot, taps the HUD's starter pack
// where the game's dump puts it, reloads, and checks that the money and the
// clock came back. Then it plays a busy stretch and prints the frame figures,
// and opens a second tab on the same save (it waits until the first is closed).
// The browser's save under faults: a copy to IndexedDB that never finishes,
// the site's data cleared under the running game, a start with no save but a
// last moment kept, set-aside copies piling up. Then a phone: mobile emulation
// with touch only, under a sub-path: the rotate hint upright, the first start,
// a purchase and a mini-game in landscape, the back button, the frame figures
// at pixel ratio 1 and 3 (on the street, and at 3 with the table shop open),
// and a start offline from the service worker's cache.
//
// node browser_test.mjs --root DIR --shots DIR [--busy SECONDS] [--phoneBusy SECONDS]
//   [--part phone] (the phone checks alone)
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import puppeteer from 'puppeteer-core';

const options = {root: 'build/web', shots: 'build/web-test/shots', busy: 60, phoneBusy: 20};
for (let i = 2; i < process.argv.length; i += 2) {
  options[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
}
options.busy = Number(options.busy);
options.phoneBusy = Number(options.phoneBusy);

const kReference = {width: 1920, height: 1080};
const kViewport = {width: 1280, height: 720};
const results = [];
const figures = [];

function check(name, ok, detail) {
  results.push({name, ok});
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}${detail ? ': ' + detail : ''}`);
  return ok;
}

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// The page's folder on a free port of 127.0.0.1, under `prefix` (a sub-path
// such as '/game/'). The sockets are kept so that stop() cuts the server off
// at once, as a phone losing its network would.
function serve(root, prefix = '/') {
  const types = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                 '.data': 'application/octet-stream', '.webmanifest': 'application/manifest+json',
                 '.png': 'image/png'};
  const sockets = new Set();
  const server = http.createServer((request, response) => {
    const whole = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    if (!whole.startsWith(prefix)) {
      response.writeHead(404);
      response.end();
      return;
    }
    const name = '/' + whole.slice(prefix.length);
    const file = path.join(root, name === '/' ? 'index.html' : path.normalize(name));
    if (!file.startsWith(path.resolve(root)) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, {'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                             'Cache-Control': 'no-store'});
    fs.createReadStream(file).pipe(response);
  });
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  server.stop = () => {
    server.close();
    for (const socket of sockets) socket.destroy();
  };
  return new Promise((done) => server.listen(0, '127.0.0.1', () => done(server)));
}

async function waitFor(page, what, test, seconds, arg) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const value = await page.evaluate(test, arg).catch(() => undefined);
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out after ${seconds} s waiting for ${what}`);
    await sleep(100);
  }
}

const dump = (page) => page.evaluate(() => Module.dump());

// Where a dump object sits on the page, as the game draws its view on the canvas.
async function pagePoint(page, object) {
  const box = await page.evaluate(() => {
    const r = Module.canvas.getBoundingClientRect();
    return {x: r.left, y: r.top, width: r.width, height: r.height};
  });
  // The view is 1080 reference pixels high and takes the canvas's shape from 4:3 to 64:27,
  // bars beyond those.
  const aspect = Math.min(Math.max(box.width / box.height, 4 / 3), 64 / 27);
  const view = {width: kReference.height * aspect, height: kReference.height};
  const scale = Math.min(box.width / view.width, box.height / view.height);
  return {
    x: box.x + (box.width - view.width * scale) / 2 + object.pos[0] * scale,
    y: box.y + (box.height - view.height * scale) / 2 + object.pos[1] * scale,
  };
}

// Waits until a shown object stands still (a panel grows into place over some frames,
// more of them on a loaded machine), at most `seconds`.
async function settled(page, name, seconds = 5) {
  const end = Date.now() + seconds * 1000;
  let last = null;
  while (Date.now() < end) {
    const object = shown(await dump(page), name);
    const here = object ? JSON.stringify(object.pos) : null;
    if (here && here === last) return true;
    last = here;
    await sleep(150);
  }
  return false;
}

function shown(state, name) {
  return state.objects.find((o) => o.name === name || o.path.endsWith('/' + name));
}

function stored(state, key) {
  const value = state.store[key];
  return value ? (value.int ?? value.float) : undefined;
}

// What the bowls sold since `soldBefore` (the day's takings then) brought in;
// nothing when the day turned over in between.
function salesSince(state, soldBefore) {
  const sold = stored(state, 'HariUang') ?? 0;
  return sold >= soldBefore ? sold - soldBefore : 0;
}

const clockMinutes = (state) => (stored(state, 'Jam') ?? 0) * 60 + (stored(state, 'Menit') ?? 0);

async function loadToMainScene(page, url = options.url) {
  const start = Date.now();
  await page.goto(url, {waitUntil: 'load'});
  await waitFor(page, 'the game to start', () => typeof Module.dump === 'function', 30);
  let state = await dump(page);
  const english = shown(state, 'UbahBahasaEnglish');
  if (english) {
    // A first visit asks for the language: a mouse click on its button.
    const point = await pagePoint(page, english);
    if (page.touchOnly) await page.touchscreen.tap(point.x, point.y);
    else await page.mouse.click(point.x, point.y);
  }
  await waitFor(page, 'the main scene', () => Module.dump().scene === 1, 30);
  await waitFor(page, 'its first frame', () => Module.mainSceneDrawnMs !== undefined, 10);
  return {asked: !!english, seconds: (Date.now() - start) / 1000,
          mainSceneMs: await page.evaluate(() => Module.mainSceneDrawnMs)};
}

// The canvas on the page, in CSS pixels.
const canvasBox = (page) => page.evaluate(() => {
  const r = Module.canvas.getBoundingClientRect();
  return {x: r.left, y: r.top, width: r.width, height: r.height};
});

// A control of a panel larger than the screen is dragged onto it first, as a
// finger would: from the canvas's middle, at most a third of it at a time, and
// clear of the banner's strip at the bottom.
async function dragIntoView(page, name) {
  for (let attempt = 0; attempt < 8; ++attempt) {
    const object = shown(await dump(page), name);
    if (!object || !object.size) return;
    const box = await canvasBox(page);
    const point = await pagePoint(page, object);
    const left = box.x + box.width * 0.1;
    const right = box.x + box.width * 0.9;
    const top = box.y + box.height * 0.1;
    const bottom = box.y + box.height * 0.7;
    const shift = {
      x: point.x < left ? left - point.x : point.x > right ? right - point.x : 0,
      y: point.y < top ? top - point.y : point.y > bottom ? bottom - point.y : 0,
    };
    if (shift.x === 0 && shift.y === 0) return;
    const limit = box.height / 3;
    const clamp = (v) => Math.max(-limit, Math.min(limit, v));
    const from = {x: box.x + box.width / 2, y: box.y + box.height / 2};
    const to = {x: from.x + clamp(shift.x), y: from.y + clamp(shift.y)};
    await page.touchscreen.touchStart(from.x, from.y);
    for (let step = 1; step <= 6; ++step) {
      await page.touchscreen.touchMove(from.x + (to.x - from.x) * step / 6,
                                       from.y + (to.y - from.y) * step / 6);
      await sleep(20);
    }
    await page.touchscreen.touchEnd();
    await sleep(150);
  }
}

// Presses a shown element by tapping the touch screen at its dump position.
async function tap(page, name) {
  if (page.touchOnly) await dragIntoView(page, name);
  const object = shown(await dump(page), name);
  if (!object) return false;
  const point = await pagePoint(page, object);
  await page.touchscreen.tap(point.x, point.y);
  return true;
}

// Waits until every copy of the save to IndexedDB asked for so far is done.
async function saveSettled(page) {
  await waitFor(page, 'the save to reach IndexedDB', () => Module.saveSettled(), 10);
}

async function busyStretch(page, seconds, lines) {
  // Customers come by themselves; a tap on the street calls them sooner, and
  // dirty bowls and the day's end want taps too.
  await page.evaluate(() => Module.printStats());
  const before = lines.length;
  const end = Date.now() + seconds * 1000;
  let round = 0;
  while (Date.now() < end) {
    const state = await dump(page);
    for (const name of ['GantiHari', 'TutorialSelesai']) if (shown(state, name)) await tap(page, name);
    const street = await pagePoint(page, {pos: [300 + (round % 5) * 300, 800]});
    await page.touchscreen.tap(street.x, street.y);
    round++;
    await sleep(400);
  }
  return stretchFigures(page, lines, before);
}

// The game's figures of the stretch whose console lines begin at `before`.
async function stretchFigures(page, lines, before) {
  await page.evaluate(() => Module.printStats());
  await sleep(200);
  // The game also prints its figures once a minute; the line with the most
  // frames is the stretch's.
  const frames = (line) => Number((line.match(/stats: (\d+) frames/) || [0, 0])[1]);
  return lines.slice(before).filter((line) => line.startsWith('noodlecart stats:'))
      .sort((a, b) => frames(b) - frames(a))[0];
}

// The table shop open over the street, which goes on behind it.
async function shopStretch(page, seconds, lines) {
  const isShown = `(${shown.toString()})`;
  await tapAndWait(page, 'bukaTokoMeja', 'the table shop', `!!${isShown}(Module.dump(), 'BeliMeja1')`);
  await settled(page, 'BeliMeja1');
  await page.evaluate(() => Module.printStats());
  const before = lines.length;
  await sleep(seconds * 1000);
  const stats = await stretchFigures(page, lines, before);
  await tap(page, 'panelTokoMeja/Tutup');
  await sleep(300);
  return stats;
}

// A save file damaged in the browser's storage is set aside and the backup
// (written when the page was hidden) comes back, as on the desktop.
async function damagedSave(page, lines, backedUp) {
  await page.evaluate(() => {
    Object.defineProperty(document, 'visibilityState', {value: 'hidden', configurable: true});
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await saveSettled(page);
  const money = stored(await dump(page), 'Uang');
  const backups = [...backedUp, money];
  await page.evaluate(() => {
    FS.writeFile('/save/save.db', 'not a database '.repeat(300));
    Module.saveToBrowser();
  });
  await saveSettled(page);
  const before = lines.length;
  await loadToMainScene(page);
  const files = await page.evaluate(() => FS.readdir('/save'));
  const notice = lines.slice(before).find((line) => line.includes('.corrupt'));
  check('a damaged save is set aside and told in one line', !!notice &&
        files.some((name) => name.endsWith('.corrupt')), notice || files.join(' '));
  const restored = stored(await dump(page), 'Uang');
  // The backup is written when the page is hidden, at most every five minutes.
  check('the backup brings the money back', backups.includes(restored),
        `${backups.join(' or ')} backed up, ${restored} after`);
}

// What IndexedDB holds of the save, read through a connection of its own:
// each stored path with its time.
function storedInBrowser(page) {
  return page.evaluate(() => new Promise((done) => {
    const request = indexedDB.open('/save');
    request.onerror = () => done({});
    request.onsuccess = () => {
      const db = request.result;
      if (!db.objectStoreNames.contains('FILE_DATA')) {
        db.close();
        return done({});
      }
      const entries = {};
      const cursor = db.transaction('FILE_DATA').objectStore('FILE_DATA').openCursor();
      cursor.onsuccess = () => {
        if (!cursor.result) {
          db.close();
          return done(entries);
        }
        entries[cursor.result.key] = cursor.result.value.timestamp.getTime();
        cursor.result.continue();
      };
    };
  }));
}

// Whether IndexedDB holds the save file as the running game has it now.
async function browserHoldsTheSave(page) {
  const stored = await storedInBrowser(page);
  const now = await page.evaluate(() => FS.stat('/save/save.db').mtime.getTime());
  return stored['/save/save.db'] === now;
}

async function waitForTheSaveInBrowser(page, seconds) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    if (await page.evaluate(() => Module.saveSettled()) && await browserHoldsTheSave(page)) return true;
    if (Date.now() > end) return false;
    await sleep(250);
  }
}

const hidePage = (page) => page.evaluate(() => {
  Object.defineProperty(document, 'visibilityState', {value: 'hidden', configurable: true});
  document.dispatchEvent(new Event('visibilitychange'));
  window.dispatchEvent(new Event('pagehide'));
});

// One copy to IndexedDB never finishes (its transaction never answers): the
// copy is given up after its time limit, tried again, the player told, and
// later writes reach IndexedDB.
async function stuckCopy(page, lines) {
  const before = lines.length;
  await waitFor(page, 'a moment between copies', () => {
    if (!Module.saveSettled()) return false;
    Module.saveCopyLimitMs = 2000;
    const real = IDBDatabase.prototype.transaction;
    IDBDatabase.prototype.transaction = function () {
      IDBDatabase.prototype.transaction = real;
      const silent = () => ({});
      const store = {put: silent, delete: silent, get: silent, getAll: silent,
                     getAllKeys: silent, openCursor: silent,
                     index: () => ({openKeyCursor: silent})};
      return {objectStore: () => store, abort() {}, commit() {}};
    };
    Module.saveToBrowser();
    return true;
  }, 10);
  await sleep(500);
  const later = await waitForTheSaveInBrowser(page, 20);
  check('a copy to IndexedDB that never finishes is given up, and later copies land', later,
        later ? '' : 'the save in IndexedDB stays behind the game\'s');
  const told = lines.slice(before).find((line) => /Progress is not being saved/.test(line));
  const notice = shown(await dump(page), 'saveNotice');
  check('the player is told that progress is not being saved, on screen too',
        !!told && !!notice, `${told} | on screen: ${notice ? notice.path : 'no saveNotice'}`);
  // The notice stays until it is tapped.
  if (notice) await tap(page, 'saveNotice');
}

// The site's data cleared with the tab open: the connection is opened again,
// the whole save written again, no uncaught error when the page goes away.
async function clearedSiteData(page, lines, origin) {
  const errorsBefore = lines.filter((line) => line.startsWith('page error')).length;
  const before = lines.length;
  const money = stored(await dump(page), 'Uang');
  const session = await page.createCDPSession();
  await session.send('Storage.clearDataForOrigin', {origin, storageTypes: 'indexeddb,local_storage'});
  await session.detach();
  const back = await waitForTheSaveInBrowser(page, 20);
  check('the save is written again after the site\'s data is cleared under the game', back);
  const told = lines.slice(before).find((line) => /Progress is not being saved/.test(line));
  check('and the player is told', !!told, told);
  await hidePage(page);
  await sleep(500);
  const errors = lines.filter((line) => line.startsWith('page error')).slice(errorsBefore);
  check('the page going away after the clear throws nothing', errors.length === 0, errors.join(' | '));
  await saveSettled(page).catch(() => {});
  await loadToMainScene(page);
  const after = stored(await dump(page), 'Uang');
  check('the reload after the clear keeps the progress', after === money, `${money} before, ${after} after`);
}

// No save in IndexedDB but a last moment kept in localStorage (the browser
// cleared only IndexedDB, or another page deleted the save): a fresh start.
async function noSaveStartsFresh(page) {
  // Leaving the page keeps its last moment (pagehide). Then a page of the site
  // without the game (its script as text), so nothing writes the save back.
  await page.goto(options.url + 'index.js', {waitUntil: 'load'});
  const kept = await page.evaluate(() => new Promise((done) => {
    const request = indexedDB.deleteDatabase('/save');
    request.onsuccess = request.onerror = () =>
      done(localStorage.getItem('noodlecart-last-moment') !== null);
  }));
  const fresh = await loadToMainScene(page);
  const money = stored(await dump(page), 'Uang');
  check('with no save left, the kept last moment does not bring one back',
        kept && fresh.asked && !money, `last moment kept ${kept}, language asked ${fresh.asked}, money ${money}`);
}

// Set-aside copies in IndexedDB: the newest three are kept, each with its -wal.
async function setAsideKept(page) {
  const names = ['save.db.20260101-000001.corrupt', 'save.db.20260101-000002.foreign',
                 'save.db.20260101-000002-2.corrupt', 'save.db.20260101-000003.before-import',
                 'save.db.20260101-000003.before-import-wal', 'save.db.20260101-000004.before-reset'];
  await waitFor(page, 'a moment between copies', (list) => {
    if (!Module.saveSettled()) return false;
    for (const name of list) FS.writeFile('/save/' + name, 'set aside');
    Module.saveToBrowser();
    return true;
  }, 10, names);
  await saveSettled(page);
  const storedNames = Object.keys(await storedInBrowser(page)).map((key) => key.replace('/save/', ''));
  const aside = storedNames.filter((name) => /^save\.db\.\d{8}-\d{6}/.test(name)).sort();
  const expected = ['save.db.20260101-000002-2.corrupt', 'save.db.20260101-000003.before-import',
                    'save.db.20260101-000003.before-import-wal', 'save.db.20260101-000004.before-reset'];
  check('IndexedDB keeps the newest three set-aside copies', aside.join(' ') === expected.join(' '),
        aside.join(' '));
}

// A phone: Chromium's mobile emulation, touch only, the page under a sub-path
// of its own server (which is stopped for the offline start).
const kPhoneLong = 844;
const kPhoneShort = 390;
const kPhoneAgent = 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 ' +
                    '(KHTML, like Gecko) Chrome/140.0.0.0 Mobile Safari/537.36';

const phoneView = (upright, ratio) => ({
  width: upright ? kPhoneShort : kPhoneLong, height: upright ? kPhoneLong : kPhoneShort,
  deviceScaleFactor: ratio, isMobile: true, hasTouch: true,
});

async function framesAdvance(page) {
  const before = (await dump(page)).frame;
  await sleep(700);
  return (await dump(page)).frame > before;
}

// The canvas's backing store against its cap: at most twice the CSS size and
// at most the 1920 x 1080 the game is drawn for, times the share the dynamic
// resolution draws at just now (never below one pixel per CSS pixel).
async function canvasWithinCap(page, ratio) {
  const canvas = await page.evaluate(() => ({
    width: Module.canvas.width, height: Module.canvas.height,
    cssWidth: Module.canvas.clientWidth, cssHeight: Module.canvas.clientHeight, scale: Module.drawScale,
  }));
  const cap = Math.min(ratio, 2, kReference.width / Math.max(canvas.cssWidth, canvas.cssHeight),
                       kReference.height / Math.min(canvas.cssWidth, canvas.cssHeight));
  const drawn = Math.max(cap * canvas.scale, Math.min(cap, 1));
  const expected = {width: Math.floor(canvas.cssWidth * drawn), height: Math.floor(canvas.cssHeight * drawn)};
  const ok = canvas.scale > 0 && canvas.scale <= 1 &&
             Math.abs(canvas.width - expected.width) <= 1 && Math.abs(canvas.height - expected.height) <= 1;
  return {ok, detail: `${canvas.width} x ${canvas.height} for ${canvas.cssWidth} x ${canvas.cssHeight} ` +
                      `CSS px at pixel ratio ${ratio}, drawn at ${canvas.scale.toFixed(2)} of the cap ` +
                      `(expected ${expected.width} x ${expected.height})`};
}

async function tapAndWait(page, name, what, test, seconds = 10) {
  if (!await tap(page, name)) return false;
  return waitFor(page, what, test, seconds).then(() => true, () => false);
}

async function phoneFirstStart(page, url, shots) {
  await page.setViewport(phoneView(true, 3));
  await page.goto(url, {waitUntil: 'load'});
  await waitFor(page, 'the game to start', () => typeof Module.dump === 'function', 30);
  await sleep(500);
  const hint = await page.evaluate(() => {
    const element = document.getElementById('rotate-hint');
    if (!element) return {shown: false, text: 'no rotate-hint element', covers: false};
    const box = element.getBoundingClientRect();
    return {shown: getComputedStyle(element).display !== 'none', text: element.textContent,
            covers: box.width >= innerWidth && box.height >= innerHeight};
  });
  const paused = !await framesAdvance(page);
  check('upright, a hint to turn the phone covers the paused game',
        hint.shown && hint.covers && paused && /Turn your phone/.test(hint.text),
        `shown ${hint.shown}, covers ${hint.covers}, paused ${paused}: "${hint.text}"`);
  await page.screenshot({path: path.join(shots, 'phone-portrait.png')});

  await page.setViewport(phoneView(false, 3));
  await sleep(700);
  const hidden = await page.evaluate(() => !document.getElementById('rotate-hint') ||
    getComputedStyle(document.getElementById('rotate-hint')).display === 'none');
  check('turned sideways, the hint goes and the game runs', hidden && await framesAdvance(page));
  const first = await loadToMainScene(page, url);
  check('a first start on the phone asks for the language, tapped', first.asked);
  const gesture = await page.evaluate(async () => {
    await Module.fullScreenAsked;
    return {asked: Module.fullScreenAsked !== undefined, guard: !!(history.state && history.state.noodlecart),
            sound: !!(Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state === 'running')};
  });
  check('the first tap asks for full screen, guards the back button and starts the sound',
        gesture.asked && gesture.guard && gesture.sound, JSON.stringify(gesture));
  const cap = await canvasWithinCap(page, 3);
  check('the canvas\'s backing store is capped at pixel ratio 3', cap.ok, cap.detail);
}

async function phonePurchaseAndGame(page) {
  let state = await dump(page);
  if (shown(state, 'TutorialSelesai')) {
    await tap(page, 'TutorialSelesai');
    await sleep(300);
  }
  // In brackets: a comparison after it would otherwise bind to the 0 alone.
  const money = () => `((${stored.toString()})(Module.dump(), 'Uang') || 0)`;
  const start = stored(await dump(page), 'Uang') ?? 0;
  await tapAndWait(page, 'StarterPack', 'the starter pack', `${money()} > ${start}`);
  const isShown = `(${shown.toString()})`;
  await waitFor(page, 'the advertisement button', `${isShown}(Module.dump(), 'iklanButton').interactable`, 10)
    .catch(() => {});
  await tapAndWait(page, 'iklanButton', 'the advertisement to end', `${isShown}(Module.dump(), 'earnedCaption')`, 10);
  await sleep(300);
  await tap(page, 'closeAd');
  await sleep(300);
  state = await dump(page);
  const before = stored(state, 'Uang') ?? 0;
  const soldBefore = stored(state, 'HariUang') ?? 0;
  await phoneSizes(page, 'the street');
  await tapAndWait(page, 'bukaTokoMeja', 'the table shop', `!!${isShown}(Module.dump(), 'BeliMeja1')`);
  // A panel grows into place; its buttons are where the dump says once it has.
  await settled(page, 'BeliMeja1');
  await phoneSizes(page, 'the table shop');
  let bought = await tapAndWait(page, 'BeliMeja1', 'the table', `${money()} < ${before}`);
  // A tap that came while the panel still grew lands beside the button, as a player's would.
  if (!bought && shown(await dump(page), 'BeliMeja1')) {
    bought = await tapAndWait(page, 'BeliMeja1', 'the table', `${money()} < ${before}`);
  }
  state = await dump(page);
  // The street sells on meanwhile: what the bowls brought is added back.
  const spent = before - stored(state, 'Uang') + salesSince(state, soldBefore);
  check('a table bought with taps in landscape', bought && stored(state, 'Meja1') === 1 &&
        spent > 20000 && spent <= 25000, `money ${before} then ${stored(state, 'Uang')}`);
  await tap(page, 'panelTokoMeja/Tutup');
  await sleep(300);

  await tapAndWait(page, 'bukaMiniGame', 'the mini-games', `!!${isShown}(Module.dump(), 'bukaMemory')`);
  await tapAndWait(page, 'bukaMemory', 'the memory match', `!!${isShown}(Module.dump(), 'Mulai')`);
  await sleep(600);
  // The street goes on meanwhile, so the money is read as the game starts
  // (once its button is on the screen).
  await dragIntoView(page, 'Mulai');
  const beforeStart = await dump(page);
  const paying = stored(beforeStart, 'Uang');
  const started = await tapAndWait(page, 'Mulai', 'the game to start', `!${isShown}(Module.dump(), 'Mulai')`);
  await sleep(200);
  const afterStart = await dump(page);
  const paid = paying - stored(afterStart, 'Uang') +
               salesSince(afterStart, stored(beforeStart, 'HariUang') ?? 0);
  const time = async () => shown(await dump(page), 'waktu')?.text;
  const clockAtStart = await time();
  await tap(page, 'OpenCard[0]');
  await sleep(200);
  await tap(page, 'OpenCard[1]');
  await sleep(1500);
  const clockLater = await time();
  check('a memory match started and played with taps', started && paid > 45000 && paid <= 50000 &&
        clockLater !== undefined && clockLater !== clockAtStart,
        `paid ${paid}, its clock ${clockAtStart} then ${clockLater}`);
  await waitFor(page, 'the memory match to end', `!!${isShown}(Module.dump(), 'panelMemory/Tutup')`, 30)
    .catch(() => {});
  for (const name of ['panelHadiah/Tutup', 'panelMemory/Tutup']) {
    await tap(page, name);
    await sleep(300);
  }
}

// What a phone player reads and taps, from the dump's rectangles: every shown
// button at least 44 x 44 CSS px and 8 apart from the others of its part of the
// screen, every shown label drawn at least 12 CSS px (before any fitting).
async function phoneSizes(page, where) {
  const state = await dump(page);
  const box = await canvasBox(page);
  const cssPerReference = box.height / kReference.height;
  const rect = (o) => ({x: (o.pos[0] - o.size[0] / 2) * cssPerReference,
                        y: (o.pos[1] - o.size[1] / 2) * cssPerReference,
                        width: o.size[0] * cssPerReference, height: o.size[1] * cssPerReference});
  const part = (o) => o.path.split('/').slice(0, 2).join('/');
  const buttons = state.objects.filter((o) => o.size && 'interactable' in o);
  const small = buttons.filter((o) => Math.min(rect(o).width, rect(o).height) < 44 - 0.01)
    .map((o) => `${o.path} ${rect(o).width.toFixed(1)} x ${rect(o).height.toFixed(1)}`);
  const close = [];
  for (let i = 0; i < buttons.length; ++i) {
    for (let j = i + 1; j < buttons.length; ++j) {
      if (part(buttons[i]) !== part(buttons[j])) continue;
      const a = rect(buttons[i]);
      const b = rect(buttons[j]);
      const apart = Math.max(b.x - (a.x + a.width), a.x - (b.x + b.width),
                             b.y - (a.y + a.height), a.y - (b.y + b.height));
      if (apart < 8 - 0.01) close.push(`${buttons[i].path} ${buttons[j].path} ${apart.toFixed(1)}`);
    }
  }
  const tiny = state.objects.filter((o) => o.fontSize !== undefined && o.text &&
                                           o.fontSize * cssPerReference < 12 - 0.01)
    .map((o) => `${o.path} ${(o.fontSize * cssPerReference).toFixed(1)}`);
  check(`${where} on the phone: buttons 44 CSS px and 8 apart, text 12 CSS px`,
        buttons.length > 0 && small.length === 0 && close.length === 0 && tiny.length === 0,
        `${buttons.length} buttons; ${[...small, ...close, ...tiny].slice(0, 6).join('; ')}`);
}

// The phone's back button: the quit panel, as Escape; the page stays.
async function phoneBack(page, url) {
  await page.goBack();
  const opened = await waitFor(page, 'the quit panel', `!!(${shown.toString()})(Module.dump(), 'panelQuit')`, 3)
    .then(() => true, () => false);
  const stays = page.url().startsWith(url) && await page.evaluate(() => typeof Module.dump === 'function' &&
                                                                      history.state && history.state.noodlecart);
  check('the back button opens the quit panel and the page stays', opened && stays, page.url());
  await tap(page, 'Tutup');
  await sleep(300);
  check('its stay button closes it with a tap', !shown(await dump(page), 'panelQuit'));
}

async function phoneFigures(page, lines, ratio, seconds, what = 'busy', play = busyStretch) {
  await page.setViewport(phoneView(false, ratio));
  // The emulation changes the ratio without the events a browser sends
  // (a resize, the resolution query's change); the page follows a resize.
  await page.evaluate(() => window.dispatchEvent(new Event('resize')));
  await sleep(1000);
  const cap = await canvasWithinCap(page, ratio);
  check(`the canvas's backing store at pixel ratio ${ratio}`, cap.ok, cap.detail);
  await page.evaluate(() => { window.longTasks.length = 0; });
  const stats = await play(page, seconds, lines);
  const longTasks = await page.evaluate(() => window.longTasks.slice());
  const interval = Number((stats || '').match(/frame interval median ([\d.]+)/)?.[1] ?? NaN);
  const frames = Number((stats || '').match(/stats: (\d+) frames/)?.[1] ?? 0);
  figures.push(`phone ${kPhoneLong} x ${kPhoneShort} at pixel ratio ${ratio}, ${what} ${seconds} s: ` +
               `${(frames / seconds).toFixed(1)} frames a second; ` +
               `${(stats || 'no figures').replace('noodlecart stats: ', '')}; ` +
               `${longTasks.length} tasks over 50 ms` +
               (longTasks.length ? ` (longest ${Math.max(...longTasks).toFixed(0)} ms)` : ''));
  return interval;
}

// The second start with the server stopped: everything from the service
// worker's cache, the .wasm included.
async function phoneOffline(page, url, server, responses) {
  const controlled = await waitFor(page, 'the service worker',
                                   () => navigator.serviceWorker.ready.then(() => !!navigator.serviceWorker.controller), 20)
    .then(() => true, () => false);
  server.stop();
  responses.length = 0;
  const offline = await loadToMainScene(page, url).then(() => true, (error) => error.message);
  const wasm = responses.find((response) => response.url.endsWith('/index.wasm'));
  check('offline, the page starts from the service worker\'s cache', controlled && offline === true &&
        !!wasm && wasm.fromCache, `controlled ${controlled}, start ${offline}, wasm ${JSON.stringify(wasm)}`);
}

// The manifest and its icons, as a browser offering to install the page reads them.
function manifestChecks(root) {
  try {
    manifestAndWorker(root);
  } catch (error) {
    check('the page has its manifest, icons and service worker', false, error.message);
  }
}

function manifestAndWorker(root) {
  const manifest = JSON.parse(fs.readFileSync(path.join(root, 'manifest.webmanifest'), 'utf8'));
  const size = (file) => {
    const bytes = fs.readFileSync(path.join(root, file));
    return `${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`;
  };
  const icons = manifest.icons.map((icon) => `${icon.sizes} ${icon.purpose} ${size(icon.src)}`);
  const wanted = ['192x192 any 192x192', '512x512 any 512x512', '512x512 maskable 512x512'];
  check('the manifest has the cart icon at 192 and 512 px and a maskable one',
        wanted.every((icon) => icons.includes(icon)), icons.join(', '));
  check('the manifest asks for full screen, landscape and a theme colour',
        ['fullscreen', 'standalone'].includes(manifest.display) && manifest.orientation === 'landscape' &&
        /^#[0-9a-f]{6}$/i.test(manifest.theme_color) && manifest.start_url === './',
        `${manifest.display}, ${manifest.orientation}, ${manifest.theme_color}`);
  const worker = fs.readFileSync(path.join(root, 'sw.js'), 'utf8');
  const hash = (worker.match(/noodlecart-([0-9a-f]{16})'/) || [])[1];
  check('the service worker\'s cache is named after the build', !!hash, hash);
}

async function phoneChecks(browser) {
  const server = await serve(path.resolve(options.root), '/noodle/');
  const url = `http://127.0.0.1:${server.address().port}/noodle/`;
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  page.touchOnly = true;
  const lines = [];
  await listen(page, lines, []);
  await page.setUserAgent(kPhoneAgent);
  const responses = [];
  page.on('response', (response) => responses.push({url: response.url(),
                                                     fromCache: response.fromServiceWorker()}));
  try {
    await phoneFirstStart(page, url, options.shots);
    await phonePurchaseAndGame(page);
    await page.screenshot({path: path.join(options.shots, 'phone-landscape.png')});
    const atThree = await phoneFigures(page, lines, 3, options.phoneBusy);
    const shopAtThree = await phoneFigures(page, lines, 3, options.phoneBusy / 2, 'the table shop open',
                                           shopStretch);
    const atOne = await phoneFigures(page, lines, 1, options.phoneBusy);
    figures.push(`phone frame interval at pixel ratio 3 / at 1: ${(atThree / atOne).toFixed(2)}`);
    figures.push(`phone frame interval with the shop open / on the street, at pixel ratio 3: ` +
                 `${(shopAtThree / atThree).toFixed(2)}`);
    await page.setViewport(phoneView(false, 3));
    await page.evaluate(() => window.dispatchEvent(new Event('resize')));
    await phoneBack(page, url);
    await phoneOffline(page, url, server, responses);
    const errors = lines.filter((line) => /page error|Aborted/i.test(line));
    check('no script errors on the phone', errors.length === 0, errors.join(' | '));
  } catch (error) {
    check('the phone run', false, error.message);
  } finally {
    fs.writeFileSync(path.join(options.shots, 'phone-console.log'), lines.join('\n') + '\n');
    server.stop();
    await context.close();
  }
}

// The settings panel's Export save and Import save: the export downloads the
// JSON of --export-save; an edited copy imported through the file picker
// replaces the save (the old one kept in IndexedDB) and the game starts again
// on it; a file that cannot become a save changes nothing.
async function saveFilesInSettings(page) {
  if (shown(await dump(page), 'TutorialSelesai')) {
    await tap(page, 'TutorialSelesai');
    await sleep(300);
  }
  // Money to find in the export.
  await tapAndWait(page, 'StarterPack', 'the starter pack', () => (Module.dump().store.Uang || {}).int > 0);
  await tap(page, 'bukaSetting');
  await sleep(300);
  let state = await dump(page);
  const captions = ['eksporSimpanan', 'imporSimpanan'].map((name) => shown(state, name + '/caption')?.text ??
                                                                     shown(state, name)?.text);
  check('the settings panel offers Export save and Import save',
        captions[0] === 'Export save' && captions[1] === 'Import save', captions.join(', '));
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'noodlecart-download-'));
  try {
    const session = await page.createCDPSession();
    await session.send('Page.setDownloadBehavior', {behavior: 'allow', downloadPath: folder});
    const money = stored(state, 'Uang');
    await tap(page, 'eksporSimpanan');
    const end = Date.now() + 10000;
    let file;
    while (!file && Date.now() < end) {
      file = fs.readdirSync(folder).find((name) => name.endsWith('.json'));
      if (!file) await sleep(200);
    }
    await session.detach();
    const exported = file ? JSON.parse(fs.readFileSync(path.join(folder, file), 'utf8')) : {};
    check('Export save downloads the save as --export-save writes it',
          exported.format === 'noodlecart save' && exported.values?.Uang?.value === money,
          file ? `${file}: money ${exported.values?.Uang?.value} (${money} in the game)` :
                 `no download (${await page.evaluate(() => Module.savesExported)} offered)`);
    if (!file) return;

    const pick = async (name, text) => {
      const picked = path.join(folder, name);
      fs.writeFileSync(picked, text);
      const [chooser] = await Promise.all([page.waitForFileChooser({timeout: 5000}),
                                           tap(page, 'imporSimpanan')]);
      await chooser.accept([picked]);
    };
    await pick('broken.json', '{"format": "noodlecart save", "values": {"Uang": {"type": "int"');
    await sleep(1500);
    state = await dump(page);
    const refused = await page.evaluate(() => ({status: Module.saveImportStatus,
                                                note: document.getElementById('status').textContent}));
    check('a file that cannot become a save is refused and changes nothing',
          refused.status === 2 && stored(state, 'Uang') === stored(await dump(page), 'Uang') &&
          /nothing was changed/.test(refused.note), `status ${refused.status}: ${refused.note}`);

    exported.values.Uang = {type: 'int', value: 424242};
    const reloaded = page.waitForNavigation({waitUntil: 'load', timeout: 15000});
    await pick('edited.json', JSON.stringify(exported));
    await reloaded;
    await waitFor(page, 'the game on the imported save', () => typeof Module.dump === 'function' &&
                  Module.dump().scene === 1, 30);
    // (The set-aside copies made up earlier are of 2026-01-01.)
    const kept = Object.keys(await storedInBrowser(page))
      .filter((key) => key.endsWith('.before-import') && !key.includes('.20260101-'));
    const after = stored(await dump(page), 'Uang');
    check('Import save replaces the save, the old one kept in IndexedDB',
          after === 424242 && kept.length === 1, `money ${after}, kept ${kept.join(' ')}`);
  } finally {
    fs.rmSync(folder, {recursive: true, force: true});
  }
}

function sizes(root) {
  let raw = 0;
  let gzip = 0;
  let brotli = 0;
  for (const name of ['index.wasm', 'index.data', 'index.js', 'index.html']) {
    const bytes = fs.readFileSync(path.join(root, name));
    if (name === 'index.wasm' || name === 'index.data') raw += bytes.length;
    gzip += zlib.gzipSync(bytes, {level: 9}).length;
    brotli += zlib.brotliCompressSync(bytes).length;
  }
  const mb = (n) => (n / 1e6).toFixed(2) + ' MB';
  return `wasm + data ${mb(raw)}; the whole page gzip ${mb(gzip)}, brotli ${mb(brotli)}`;
}

// The page's console and its uncaught errors; and whether it asked for
// lasting storage (navigator.storage.persist, watched from before any script).
function listen(page, lines, messages) {
  page.on('console', (message) => {
    lines.push(message.text());
    messages.push({type: message.type(), text: message.text()});
  });
  page.on('pageerror', (error) => lines.push('page error: ' + error.message));
  return page.evaluateOnNewDocument(() => {
    window.longTasks = [];
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) window.longTasks.push(entry.duration);
    }).observe({entryTypes: ['longtask']});
    window.persistAsked = 0;
    if (!navigator.storage || !navigator.storage.persist) return;
    const persist = navigator.storage.persist.bind(navigator.storage);
    navigator.storage.persist = () => {
      window.persistAsked++;
      return persist();
    };
  });
}

// The page in a window: the first visit, taps, the advertisement, Escape,
// reloads, the busy stretch, a second tab, the damaged save and the save's
// faults in the browser, and the game's own quit.
async function desktopChecks(browser, lines, messages) {
  const openPage = async () => {
    const opened = await browser.newPage();
    await opened.setViewport({...kViewport, hasTouch: true});
    listen(opened, lines, messages);
    return opened;
  };
  let page = await openPage();

  const first = await loadToMainScene(page);
  check('a first visit asks for the language and reaches the main scene', first.asked);
  figures.push(`page load to the main scene's first frame ${first.mainSceneMs.toFixed(0)} ms ` +
               `(the game's loading bar alone takes 5 s)`);
  const firstFrame = lines.find((line) => line.includes('first frame drawn'));
  if (firstFrame) figures.push(firstFrame.replace('noodlecart: ', ''));
  await sleep(500);
  await page.screenshot({path: path.join(options.shots, 'main.png')});

  let state = await dump(page);
  if (shown(state, 'TutorialSelesai')) {
    await tap(page, 'TutorialSelesai');
    await sleep(300);
  }
  state = await dump(page);
  const moneyBefore = stored(state, 'Uang') ?? 0;
  check('the HUD shows the starter pack', await tap(page, 'StarterPack'));
  await waitFor(page, 'the money to grow', `(${stored.toString()})(Module.dump(), 'Uang') > ${moneyBefore}`, 5)
    .then(() => check('a tap on the starter pack gives money', true))
    .catch((error) => check('a tap on the starter pack gives money', false, error.message));
  // The rewarded advertisement: the page has no threads, so the service's
  // answers wait in the game's queue for their delays; a watch to the end pays.
  const isShown = `(${shown.toString()})`;
  await waitFor(page, 'the advertisement button',
                `${isShown}(Module.dump(), 'iklanButton').interactable`, 10)
    .catch((error) => check('the advertisement button comes on', false, error.message));
  state = await dump(page);
  const watched = {money: stored(state, 'Uang') ?? 0, count: stored(state, 'IklanDitonton') ?? 0};
  await tap(page, 'iklanButton');
  await waitFor(page, 'the advertisement to end',
                `${isShown}(Module.dump(), 'earnedCaption')`, 10).catch(() => {});
  await sleep(300);
  state = await dump(page);
  check('a watched advertisement pays 50 thousand',
        stored(state, 'Uang') >= watched.money + 50000 &&
        stored(state, 'IklanDitonton') === watched.count + 1,
        `money ${watched.money} then ${stored(state, 'Uang')}, ` +
        `watched ${watched.count} then ${stored(state, 'IklanDitonton')}`);
  await tap(page, 'closeAd');
  await sleep(300);
  check('its close control takes it off the screen', !shown(await dump(page), 'houseAd'));
  // Browsers keep a page silent until a gesture; the first click started the sound.
  check('the sound runs after the first click',
        await page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext &&
                                  Module.SDL2.audioContext.state === 'running'));
  check('the page asks the browser to keep its storage', await page.evaluate(() => window.persistAsked > 0));
  const infoLines = messages.filter((m) => /Loading banner ad|Loading the rewarded ad/.test(m.text));
  check('information lines go to the console as information', infoLines.length > 0 &&
        infoLines.every((m) => m.type === 'info'),
        infoLines.map((m) => `${m.type}: ${m.text}`).slice(0, 2).join(' | '));
  const errorLines = messages.filter((m) => m.type === 'error' && /^noodlecart/.test(m.text));
  check('a game without trouble writes no error line to the console', errorLines.length === 0,
        errorLines.map((m) => m.text).slice(0, 3).join(' | '));
  // The touch screen turned upright: the rotate hint covers the game, which
  // waits; turned back, it plays on.
  await page.setViewport({width: kViewport.height, height: kViewport.width, hasTouch: true});
  await sleep(500);
  const uprightAt = (await dump(page)).frame;
  // Paused as a hidden page is, the game wrote its first backup then.
  const pausedMoney = stored(await dump(page), 'Uang');
  await sleep(700);
  const upright = await page.evaluate(() => !!document.getElementById('rotate-hint') &&
    getComputedStyle(document.getElementById('rotate-hint')).display !== 'none');
  check('upright, the rotate hint covers the paused game',
        upright && (await dump(page)).frame === uprightAt);
  await page.screenshot({path: path.join(options.shots, 'upright.png')});
  await page.setViewport({...kViewport, hasTouch: true});
  await sleep(500);
  // The taps before asked for full screen, as on a phone; Escape would only leave it.
  await page.evaluate(() => document.fullscreenElement && document.exitFullscreen());
  await sleep(300);
  // Escape is the back key: it opens the quit panel, whose stay button closes it.
  await page.keyboard.press('Escape');
  await waitFor(page, 'the quit panel', `!!(${shown.toString()})(Module.dump(), 'panelQuit')`, 3)
    .then(() => check('Escape opens the quit panel', true))
    .catch((error) => check('Escape opens the quit panel', false, error.message));
  // Module.press, the runner's press, reaches the same button a tap does.
  const pressed = await page.evaluate(() => typeof Module.press !== 'function' ? ['no Module.press', ''] :
    [Module.press('Tutup'), Module.press('noSuchButton')]);
  await sleep(300);
  check('Module.press presses a shown button and names what it cannot find',
        pressed[0] === '' && /noSuchButton/.test(pressed[1]) && !shown(await dump(page), 'panelQuit'),
        pressed.join(' | '));
  if (shown(await dump(page), 'panelQuit')) await tap(page, 'Tutup');
  await sleep(3000);  // a few game minutes on the clock

  // The tab goes out of sight: no more frames, the save committed and copied.
  await page.evaluate(() => {
    Object.defineProperty(document, 'visibilityState', {value: 'hidden', configurable: true});
    document.dispatchEvent(new Event('visibilitychange'));
  });
  const hiddenAt = (await dump(page)).frame;
  await sleep(1000);
  state = await dump(page);
  check('a hidden page runs no frames', state.frame === hiddenAt,
        `frame ${hiddenAt}, then ${state.frame} a second later`);
  await saveSettled(page);
  const money = stored(state, 'Uang');
  const clock = clockMinutes(state);
  await page.screenshot({path: path.join(options.shots, 'starter-pack.png')});

  const second = await loadToMainScene(page);
  state = await dump(page);
  check('a reload does not ask for the language again', !second.asked);
  check('the money survives a reload', stored(state, 'Uang') === money,
        `${money} before, ${stored(state, 'Uang')} after`);
  // The clock ticks a minute a second, the first tick in the scene's first frame.
  const after = clockMinutes(state);
  check('the clock survives a reload', after >= clock && after <= clock + 2,
        `${clock} minutes before, ${after} after`);

  // A reload whose copies to IndexedDB never finish, as when the page goes
  // away before they do: the last moment kept in pagehide brings it all back.
  await page.evaluate(() => {
    Module.saveToBrowser = function () {};
    Module.saveToBrowserNow = function () {};
  });
  await sleep(2500);
  state = await dump(page);
  await loadToMainScene(page);
  let kept = await dump(page);
  check('a reload before the copy finishes loses no progress',
        stored(kept, 'Uang') >= stored(state, 'Uang') && clockMinutes(kept) >= clockMinutes(state),
        `money ${stored(state, 'Uang')} then ${stored(kept, 'Uang')}, ` +
        `clock ${clockMinutes(state)} then ${clockMinutes(kept)} minutes`);

  if (options.busy > 0) {
    const stats = await busyStretch(page, options.busy, lines);
    check('the game prints its frame figures', !!stats, stats);
    if (stats) figures.push(`busy ${options.busy} s: ${stats.replace('noodlecart stats: ', '')}`);
    await page.screenshot({path: path.join(options.shots, 'busy.png')});
  }

  // A second tab on the same save waits, saying why, and starts when the
  // first one is closed, with what the first one saved.
  await page.evaluate(() => {
    Object.defineProperty(document, 'visibilityState', {value: 'hidden', configurable: true});
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await saveSettled(page);
  state = await dump(page);
  const other = await openPage();
  await other.goto(options.url, {waitUntil: 'load'});
  await sleep(2000);
  const waiting = await other.evaluate(() => ({
    started: typeof Module.dump === 'function',
    status: document.getElementById('status').textContent,
  }));
  check('a second tab on the save waits and says why', !waiting.started &&
        /another tab/.test(waiting.status), waiting.status);
  await other.screenshot({path: path.join(options.shots, 'second-tab.png')});
  await page.close();
  page = other;
  await page.bringToFront();
  await waitFor(page, 'the second tab to start', () => typeof Module.dump === 'function', 30);
  await waitFor(page, 'its main scene', () => Module.dump().scene === 1, 30);
  kept = await dump(page);
  check('it starts once the first tab is closed, with its progress',
        stored(kept, 'Uang') >= stored(state, 'Uang') && clockMinutes(kept) >= clockMinutes(state),
        `money ${stored(state, 'Uang')} then ${stored(kept, 'Uang')}, ` +
        `clock ${clockMinutes(state)} then ${clockMinutes(kept)} minutes`);

  await damagedSave(page, lines, [pausedMoney, money]);
  await stuckCopy(page, lines);
  await clearedSiteData(page, lines, new URL(options.url).origin);
  await noSaveStartsFresh(page);
  await setAsideKept(page);
  await saveFilesInSettings(page);
  // The game's own quit: the save committed, the page says the game is closed.
  await page.keyboard.press('Escape');
  await sleep(300);
  await tap(page, 'Quit');
  await waitFor(page, 'the closed game', () => document.getElementById('status').style.display === 'flex', 5)
    .then(() => check('the quit button closes the game on the page', true))
    .catch((error) => check('the quit button closes the game on the page', false, error.message));
  const errors = lines.filter((line) => /page error|Aborted|exception/i.test(line));
  check('no script errors on the page', errors.length === 0, errors.join(' | '));
}

async function main() {
  fs.mkdirSync(options.shots, {recursive: true});
  const server = await serve(path.resolve(options.root));
  options.url = `http://127.0.0.1:${server.address().port}/`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'noodlecart-chromium-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
                '--disable-background-networking', '--disable-component-update', '--disable-sync',
                '--enable-unsafe-swiftshader', `--user-data-dir=${profile}`];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({executablePath: '/usr/bin/chromium', headless: true,
                                          args, defaultViewport: null});
  const lines = [];
  const messages = [];
  try {
    if (options.part !== 'phone') {
      await desktopChecks(browser, lines, messages)
        .catch((error) => check('the browser run', false, error.message));
    }
    manifestChecks(options.root);
    await phoneChecks(browser);
  } catch (error) {
    check('the browser run', false, error.message);
  } finally {
    await browser.close();
    server.stop();
    fs.rmSync(profile, {recursive: true, force: true});
  }
  figures.push(sizes(options.root));
  for (const figure of figures) console.log('figure: ' + figure);
  fs.writeFileSync(path.join(options.shots, 'console.log'), lines.join('\n') + '\n');
  const failed = results.filter((r) => !r.ok).length;
  console.log(`web: ${results.length - failed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
}

main();
