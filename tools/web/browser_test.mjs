// ./test --web: plays the browser build in Debian's chromium, headless, over
// the DevTools protocol (puppeteer-core, no browser of its own). Serves
// build/web on 127.0.0.1, loads the page, chooses the language with the mouse,
// waits for the main scene, takes a screenshot, taps the HUD's starter pack
// where the game's dump puts it, reloads, and checks that the money and the
// clock came back. Then it plays a busy stretch and prints the frame figures,
// and opens a second tab on the same save (it waits until the first is closed).
//
// node browser_test.mjs --root DIR --shots DIR [--busy SECONDS]
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import puppeteer from 'puppeteer-core';

const options = {root: 'build/web', shots: 'build/web-test/shots', busy: 60};
for (let i = 2; i < process.argv.length; i += 2) {
  options[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
}
options.busy = Number(options.busy);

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

// The page's folder on a free port of 127.0.0.1.
function serve(root) {
  const types = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                 '.data': 'application/octet-stream'};
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = path.join(root, name === '/' ? 'index.html' : path.normalize(name));
    if (!file.startsWith(path.resolve(root)) || !fs.existsSync(file)) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, {'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                             'Cache-Control': 'no-store'});
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((done) => server.listen(0, '127.0.0.1', () => done(server)));
}

async function waitFor(page, what, test, seconds) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const value = await page.evaluate(test).catch(() => undefined);
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out after ${seconds} s waiting for ${what}`);
    await sleep(100);
  }
}

const dump = (page) => page.evaluate(() => Module.dump());

// Where a dump object sits on the page: the canvas shows the 1920 x 1080
// reference canvas letterboxed, as the game draws it.
async function pagePoint(page, object) {
  const box = await page.evaluate(() => {
    const r = Module.canvas.getBoundingClientRect();
    return {x: r.left, y: r.top, width: r.width, height: r.height};
  });
  const scale = Math.min(box.width / kReference.width, box.height / kReference.height);
  return {
    x: box.x + (box.width - kReference.width * scale) / 2 + object.pos[0] * scale,
    y: box.y + (box.height - kReference.height * scale) / 2 + object.pos[1] * scale,
  };
}

function shown(state, name) {
  return state.objects.find((o) => o.name === name || o.path.endsWith('/' + name));
}

function stored(state, key) {
  const value = state.store[key];
  return value ? (value.int ?? value.float) : undefined;
}

const clockMinutes = (state) => (stored(state, 'Jam') ?? 0) * 60 + (stored(state, 'Menit') ?? 0);

async function loadToMainScene(page, console) {
  const start = Date.now();
  await page.goto(page.url === undefined ? options.url : options.url, {waitUntil: 'load'});
  await waitFor(page, 'the game to start', () => typeof Module.dump === 'function', 30);
  let state = await dump(page);
  const english = shown(state, 'UbahBahasaEnglish');
  if (english) {
    // A first visit asks for the language: a mouse click on its button.
    const point = await pagePoint(page, english);
    await page.mouse.click(point.x, point.y);
  }
  await waitFor(page, 'the main scene', () => Module.dump().scene === 1, 30);
  await waitFor(page, 'its first frame', () => Module.mainSceneDrawnMs !== undefined, 10);
  return {asked: !!english, seconds: (Date.now() - start) / 1000,
          mainSceneMs: await page.evaluate(() => Module.mainSceneDrawnMs)};
}

// Presses a shown element by tapping the touch screen at its dump position.
async function tap(page, name) {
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
  await page.evaluate(() => Module.printStats());
  await sleep(200);
  // The game also prints its figures once a minute; the line with the most
  // frames is the stretch's.
  const frames = (line) => Number((line.match(/stats: (\d+) frames/) || [0, 0])[1]);
  return lines.slice(before).filter((line) => line.startsWith('noodlecart stats:'))
      .sort((a, b) => frames(b) - frames(a))[0];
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
  const backups = [backedUp, money];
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
  try {
    const openPage = async () => {
      const opened = await browser.newPage();
      await opened.setViewport({...kViewport, hasTouch: true});
      opened.on('console', (message) => lines.push(message.text()));
      opened.on('pageerror', (error) => lines.push('page error: ' + error.message));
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
    // The phone turned upright: the canvas follows, the picture letterboxed in it,
    // and taps still land where the dump says (the stay button below).
    await page.setViewport({width: kViewport.height, height: kViewport.width, hasTouch: true});
    await sleep(500);
    // Escape is the back key: it opens the quit panel, whose stay button closes it.
    await page.keyboard.press('Escape');
    await waitFor(page, 'the quit panel', `!!(${shown.toString()})(Module.dump(), 'panelQuit')`, 3)
      .then(() => check('Escape opens the quit panel', true))
      .catch((error) => check('Escape opens the quit panel', false, error.message));
    await page.screenshot({path: path.join(options.shots, 'upright.png')});
    await tap(page, 'Tutup');
    await sleep(300);
    check('its stay button closes it, tapped on the upright page',
          !shown(await dump(page), 'panelQuit'));
    await page.setViewport({...kViewport, hasTouch: true});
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

    await damagedSave(page, lines, money);
    // The game's own quit: the save committed, the page says the game is closed.
    await page.keyboard.press('Escape');
    await sleep(300);
    await tap(page, 'Quit');
    await waitFor(page, 'the closed game', () => document.getElementById('status').style.display === 'flex', 5)
      .then(() => check('the quit button closes the game on the page', true))
      .catch((error) => check('the quit button closes the game on the page', false, error.message));
    const errors = lines.filter((line) => /page error|Aborted|exception/i.test(line));
    check('no script errors on the page', errors.length === 0, errors.join(' | '));
  } catch (error) {
    check('the browser run', false, error.message);
  } finally {
    await browser.close();
    server.close();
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
