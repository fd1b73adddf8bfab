// Runs before the game starts: the save's lock, the save folder on IndexedDB,
// read in before main() runs, and the calls the page and the game make to each other.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.NOODLECART_SAVE = '/save/save.db';
  addRunDependency('noodlecart-save');
  // The folder is read only once the lock is this page's: a tab that waited
  // reads what the other one left.
  Module.takeSaveLock(function () {
    Module.askLastingStorage();
    FS.mkdir('/save');
    FS.mount(IDBFS, {}, '/save');
    FS.syncfs(true, function (error) {
      if (error) console.error('noodlecart: the save could not be read from the browser: ' + error);
      if (IDBFS.dbs['/save']) watchSaveDatabase(IDBFS.dbs['/save']);
      Module.noteSavePaths();
      Module.storedTimes = {};
      FS.readdir('/save').forEach(function (name) {
        var path = '/save/' + name;
        if (FS.isFile(FS.stat(path).mode)) Module.storedTimes[path] = FS.stat(path).mtime.getTime();
      });
      Module.restoreLastMoment();
      removeRunDependency('noodlecart-save');
    });
  });
});

// One tab per save, as one running copy per save on the desktop: two tabs would
// each copy their own save to IndexedDB over the other's. The browser's lock is
// this page's until the page goes away; a second tab says so and waits for it.
// (flock on the save's own folder holds nothing here: every tab has a folder of
// its own in memory.) Without the lock (a page not served from a secure
// address has none) the game starts unguarded, as on a disk that takes no lock.
var kSaveLock = 'noodlecart-save';
Module.saveLock = 'asked';
Module.takeSaveLock = function (taken) {
  if (!navigator.locks) {
    console.warn('noodlecart: this page has no locks, so a second tab is not kept off the save');
    Module.saveLock = 'none';
    taken();
    return;
  }
  var hold = function () {
    Module.saveLock = 'held';
    if (Module.onSaveFree) Module.onSaveFree();
    taken();
    return new Promise(function () {});  // held while the page lives
  };
  navigator.locks.request(kSaveLock, {ifAvailable: true}, function (lock) {
    if (lock) return hold();
    Module.saveLock = 'waiting';
    if (Module.onSaveBusy) Module.onSaveBusy();
    navigator.locks.request(kSaveLock, hold);
  });
};

Module.savePaths = {};
// Every file that may be in IndexedDB, so that a write at once can delete
// those that are gone (deleting one that is not there does no harm).
Module.noteSavePaths = function () {
  FS.readdir('/save').forEach(function (name) {
    if (name !== '.' && name !== '..') Module.savePaths['/save/' + name] = true;
  });
};

// The browser may evict a site's storage when space runs short, unless the
// site's storage is made lasting; the answer is the browser's to give.
Module.askLastingStorage = function () {
  if (!navigator.storage || !navigator.storage.persist) return;
  Module.lastingStorageAsked = true;
  navigator.storage.persist().then(function (granted) {
    Module.lastingStorage = granted;
    console.info(granted ? 'noodlecart: the browser keeps the save even when space runs short'
                         : 'noodlecart: the browser did not make its storage lasting; it may ' +
                           'clear the save when space runs short');
  }, function (error) {
    console.info('noodlecart: lasting storage could not be asked for: ' + error);
  });
};

// The connection to the save's database. The browser closes it when the site's
// data is cleared under the page (or the database is deleted elsewhere); the
// next copy then opens it again, which makes the database anew, and writes the
// whole folder, which the running game still holds.
Module.saveDb = null;
function forgetSaveDatabase(db) {
  if (Module.saveDb !== db) return;
  Module.saveDb = null;
  if (IDBFS.dbs['/save'] === db) delete IDBFS.dbs['/save'];
  try {
    db.close();
  } catch (error) {
  }
}

function watchSaveDatabase(db) {
  Module.saveDb = db;
  IDBFS.dbs['/save'] = db;
  db.onclose = function () {
    forgetSaveDatabase(db);
    Module.tellNotSaving('the browser closed its storage, as when the site\'s data is cleared; ' +
                         'the whole save is written to it again');
    Module.saveToBrowser();
  };
  db.onversionchange = function () {
    forgetSaveDatabase(db);
  };
}

// Opens the database as IDBFS makes it, so that the next start reads it as always.
function openSaveDatabase(done) {
  if (Module.saveDb) return done(null, Module.saveDb);
  var request = indexedDB.open('/save', IDBFS.DB_VERSION);
  request.onupgradeneeded = function () {
    var db = request.result;
    var store = db.objectStoreNames.contains(IDBFS.DB_STORE_NAME) ?
        request.transaction.objectStore(IDBFS.DB_STORE_NAME) :
        db.createObjectStore(IDBFS.DB_STORE_NAME);
    if (!store.indexNames.contains('timestamp')) {
      store.createIndex('timestamp', 'timestamp', {unique: false});
    }
  };
  request.onsuccess = function () {
    watchSaveDatabase(request.result);
    done(null, request.result);
  };
  request.onerror = function (event) {
    event.preventDefault();
    done(request.error);
  };
}

// The files set aside (a damaged save, one replaced by an import or a reset)
// are named save.db.YYYYMMDD-HHMMSS[-N].ENDING, each with its -wal and -shm.
// Only the newest three are kept: IndexedDB has no folder the player can tidy.
var kSetAside = /^save\.db\.(\d{8}-\d{6})(?:-(\d+))?\.[a-z]+(?:-[a-z]+)*$/;
var kKeptAside = 3;
Module.pruneSetAside = function () {
  var groups = {};
  FS.readdir('/save').forEach(function (name) {
    var base = name.replace(/-(wal|shm)$/, '');
    var match = kSetAside.exec(base);
    if (!match) return;
    var group = groups[base] || (groups[base] = {stamp: match[1], n: Number(match[2] || 1), files: []});
    group.files.push('/save/' + name);
  });
  var newestFirst = Object.keys(groups).map(function (base) { return groups[base]; })
      .sort(function (a, b) { return a.stamp === b.stamp ? b.n - a.n : (a.stamp < b.stamp ? 1 : -1); });
  newestFirst.slice(kKeptAside).forEach(function (group) {
    group.files.forEach(function (path) { FS.unlink(path); });
  });
};

// What one copy writes: every file whose time differs from the stored one or
// that the database lacks, and the deletion of every stored file that is gone.
Module.storedTimes = {};
function copyFolder(db, done) {
  var transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
  Module.saveTransaction = transaction;
  var store = transaction.objectStore(IDBFS.DB_STORE_NAME);
  var times = {};
  transaction.oncomplete = function () {
    Module.storedTimes = times;
    done(null);
  };
  transaction.onabort = function () {
    done(transaction.error || new Error('the copy was cut off'));
  };
  var keys = store.getAllKeys();
  keys.onsuccess = function () {
    var stored = {};
    keys.result.forEach(function (path) { stored[path] = true; });
    FS.readdir('/save').forEach(function (name) {
      var path = '/save/' + name;
      var stat = FS.stat(path);
      if (!FS.isFile(stat.mode)) return;
      times[path] = stat.mtime.getTime();
      Module.savePaths[path] = true;
      if (stored[path] && Module.storedTimes[path] === times[path]) return;
      store.put(storedEntry(path, stat), path);
    });
    keys.result.forEach(function (path) {
      if (!(path in times)) store.delete(path);
    });
  };
}

// The entry as IDBFS itself stores it, so its next read finds nothing strange.
function storedEntry(path, stat) {
  return {timestamp: stat.mtime, mode: stat.mode,
          contents: MEMFS.getFileDataAsTypedArray(FS.lookupPath(path).node)};
}

// Copies of the save folder to IndexedDB, one at a time: a request made while
// one runs is served by one more copy after it. A copy that fails, or does not
// finish within its time limit, is given up and tried again a little later
// with a connection opened afresh; the first failure of a streak is told to the
// game as progress not being saved. saveCopies counts the finished copies.
Module.saveCopies = 0;
Module.saveCopying = false;
Module.saveAgain = false;
Module.saveFailures = 0;
Module.saveRetry = null;
Module.saveCopyLimitMs = 10000;
var kRetryMs = [1000, 3000, 10000, 30000];
Module.saveToBrowser = function () {
  if (Module.saveCopying || Module.saveRetry) {
    Module.saveAgain = true;
    return;
  }
  Module.saveCopying = true;
  Module.saveAgain = false;
  var started = Date.now();
  var finished = false;
  var limit = null;
  var finish = function (error) {
    if (finished) return;
    finished = true;
    clearTimeout(limit);
    Module.saveCopying = false;
    if (error) return copyFailed(error);
    copied(started);
  };
  limit = setTimeout(function () {
    var stuck = Module.saveTransaction;
    if (Module.saveDb) forgetSaveDatabase(Module.saveDb);
    try {
      if (stuck) stuck.abort();
    } catch (error) {
    }
    finish(new Error('it did not finish within ' + Module.saveCopyLimitMs / 1000 + ' s'));
  }, Module.saveCopyLimitMs);
  try {
    Module.pruneSetAside();
    openSaveDatabase(function (error, db) {
      if (error) return finish(error);
      try {
        copyFolder(db, finish);
      } catch (error) {
        // A connection the browser is closing refuses every transaction.
        forgetSaveDatabase(db);
        finish(error);
      }
    });
  } catch (error) {
    finish(error);
  }
};

function copied(started) {
  if (Module.saveFailures > 0) console.info('noodlecart: the save reaches the browser\'s storage again');
  Module.saveFailures = 0;
  Module.saveCopies++;
  // A copy begun after the last moment was kept holds at least as much.
  if (started >= Module.keptAt) localStorage.removeItem(kLastMoment);
  if (Module.saveAgain) Module.saveToBrowser();
}

function copyFailed(error) {
  Module.saveFailures++;
  console.error('noodlecart: the save could not be written to the browser: ' + error);
  if (Module.saveFailures === 1) {
    Module.tellNotSaving('the browser\'s storage did not take a copy: ' + (error.message || error));
  }
  // The next copy takes every write made meanwhile.
  Module.saveAgain = false;
  var wait = kRetryMs[Math.min(Module.saveFailures, kRetryMs.length) - 1];
  Module.saveRetry = setTimeout(function () {
    Module.saveRetry = null;
    Module.saveToBrowser();
  }, wait);
}

// The game tells the player as it tells of a full disk (the store's problems:
// the log, and the notice on screen); before the game runs, at its start.
Module.untold = [];
Module.tellNotSaving = function (reason) {
  if (!Module.pageLoop) return Module.untold.push(reason);
  // The browser's quota is the page's full disk.
  var full = /quota/i.test(reason) ? 1 : 0;
  ccall('noodlecart_save_not_copied', null, ['number', 'string', 'number'],
        [Module.pageLoop, reason, full]);
};

// A page being closed gets no later turn for a copy that first asks IndexedDB
// what it holds. This writes the folder at once instead: every request of one
// transaction is made before it returns, the files that are gone deleted, so
// the stored files are those of this moment. Without a connection (the browser
// closed it) the usual copy is asked for; the last moment kept meanwhile covers.
Module.saveToBrowserNow = function () {
  var db = Module.saveDb;
  if (!db) return Module.saveToBrowser();
  try {
    Module.pruneSetAside();
    var transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
    var store = transaction.objectStore(IDBFS.DB_STORE_NAME);
    var present = {};
    FS.readdir('/save').forEach(function (name) {
      var path = '/save/' + name;
      var stat = FS.stat(path);
      if (!FS.isFile(stat.mode)) return;
      present[path] = true;
      Module.savePaths[path] = true;
      store.put(storedEntry(path, stat), path);
    });
    Object.keys(Module.savePaths).forEach(function (path) {
      if (!present[path]) store.delete(path);
    });
    transaction.onerror = function () {
      console.error('noodlecart: the save could not be written to the browser: ' + transaction.error);
    };
    if (transaction.commit) transaction.commit();
  } catch (error) {
    forgetSaveDatabase(db);
    console.error('noodlecart: the save could not be written to the browser: ' + error);
    Module.saveToBrowser();
  }
};

// Browsers drop IndexedDB transactions still open when a page goes away, so a
// reload or a closed page would lose the copy begun in pagehide. localStorage
// is written at once: it keeps the save file of the last moment (committed and
// checkpointed, so the one file holds everything) until a copy to IndexedDB
// finishes, and the next start takes it when it is newer than what IndexedDB has.
var kLastMoment = 'noodlecart-last-moment';
Module.keptAt = 0;
Module.keepLastMoment = function () {
  try {
    Module.keptAt = Date.now();
    var bytes = FS.readFile('/save/save.db');
    var text = '';
    for (var i = 0; i < bytes.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    }
    localStorage.setItem(kLastMoment, JSON.stringify({time: Module.keptAt, file: btoa(text)}));
  } catch (error) {
    console.error('noodlecart: the last moment of the save could not be kept: ' + error);
  }
};

function lastChange(path) {
  return FS.analyzePath(path).exists ? FS.stat(path).mtime.getTime() : 0;
}

Module.restoreLastMoment = function () {
  var kept = null;
  try {
    kept = JSON.parse(localStorage.getItem(kLastMoment) || 'null');
  } catch (error) {
    console.error('noodlecart: the last moment of the save is unreadable: ' + error);
  }
  if (!kept) return;
  // Kept for a save that is no longer there (the site's storage cleared, or
  // the save deleted): the start is a fresh one.
  if (!FS.analyzePath('/save/save.db').exists) {
    localStorage.removeItem(kLastMoment);
    console.info('noodlecart: the browser holds no save; the last moment kept of an earlier ' +
                 'one is not used');
    return;
  }
  var stored = Math.max(lastChange('/save/save.db'), lastChange('/save/save.db-wal'));
  if (kept.time <= stored) return;
  var text = atob(kept.file);
  var bytes = new Uint8Array(text.length);
  for (var i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
  // The WAL beside it is older than the kept file and must not be replayed onto it.
  ['/save/save.db-wal', '/save/save.db-shm'].forEach(function (path) {
    if (FS.analyzePath(path).exists) FS.unlink(path);
  });
  FS.writeFile('/save/save.db', bytes);
};

// The canvas's full pixels per CSS pixel: the device's, but at most twice the
// CSS size and at most the 1920 x 1080 the game is drawn for.
var kDrawnLong = 1920;
var kDrawnShort = 1080;
var kMostPerCssPixel = 2;
Module.fullPixelRatio = function () {
  var device = (typeof devicePixelRatio === 'number' && devicePixelRatio) || 1;
  var canvas = Module.canvas;
  var width = canvas ? canvas.clientWidth : 0;
  var height = canvas ? canvas.clientHeight : 0;
  var ratio = Math.min(device, kMostPerCssPixel);
  if (width > 0 && height > 0) {
    ratio = Math.min(ratio, kDrawnLong / Math.max(width, height), kDrawnShort / Math.min(width, height));
  }
  return ratio;
};

// Dynamic resolution: the game lowers the share of the full ratio it draws at
// while its frames come too slowly and raises it again when there is room
// (DrawResolution), never below one pixel per CSS pixel. SDL sizes the
// backing store by this (emscripten_get_device_pixel_ratio, pixel_ratio.js).
Module.drawScale = 1;
Module.canvasPixelRatio = function () {
  var full = Module.fullPixelRatio();
  return Math.max(full * Module.drawScale, Math.min(full, 1));
};
Module.lowestDrawScale = function () {
  var full = Module.fullPixelRatio();
  return Math.min(full, 1) / full;
};
// A new ratio reaches SDL as a resize does.
Module.setDrawScale = function (scale) {
  var before = Module.canvasPixelRatio();
  Module.drawScale = scale;
  if (Module.canvasPixelRatio() !== before) window.dispatchEvent(new Event('resize'));
};

// Whether every copy asked for has been written.
Module.saveSettled = function () {
  return !Module.saveCopying && !Module.saveAgain && !Module.saveRetry;
};

// The game calls this once its frame loop runs, with the loop's address.
Module.noodlecartStarted = function (loop) {
  Module.pageLoop = loop;
  Module.untold.splice(0).forEach(Module.tellNotSaving);
  // The runner's dump line, as the desktop runner prints it.
  Module.dump = function () {
    return JSON.parse(UTF8ToString(Module._noodlecart_dump(loop)));
  };
  Module.printStats = function () {
    Module._noodlecart_print_stats(loop);
  };
  // The runner's `press NAME`, so that outside checks drive the page as
  // scripts drive the game; '' or what the runner found wrong.
  Module.press = function (name) {
    return ccall('noodlecart_press', 'string', ['number', 'string'], [loop, String(name)]);
  };
  // The back key, as the phone's back button gives it.
  Module.back = function () {
    Module._noodlecart_back(loop);
  };
  // A hidden tab and a closed or left page: game time stops, the save is
  // committed and copied. pagehide comes also for a page kept for going back,
  // and pageshow then brings it back.
  // The page's rotate hint pauses the game the same way (Module.setPaused).
  var pageHidden = false;
  var applyPause = function () {
    // An imported save is in place: the old game writes nothing more.
    if (Module.saveImported) return;
    Module._noodlecart_set_hidden(loop, pageHidden || Module.rotatePaused ? 1 : 0);
  };
  var setHidden = function (hidden) {
    pageHidden = hidden;
    applyPause();
  };
  Module.setPaused = applyPause;
  document.addEventListener('visibilitychange', function () {
    setHidden(document.visibilityState === 'hidden');
  });
  window.addEventListener('pagehide', function () {
    setHidden(true);
  });
  window.addEventListener('pageshow', function () {
    setHidden(document.visibilityState === 'hidden');
  });
  if (Module.onGameStarted) Module.onGameStarted();
};

// The settings panel's export: the JSON of --export-save as a download, named
// after the day it was made.
Module.downloadSave = function (path) {
  var text = FS.readFile(path, {encoding: 'utf8'});
  FS.unlink(path);
  var link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([text], {type: 'application/json'}));
  link.download = 'noodlecart-save-' + new Date().toISOString().slice(0, 10) + '.json';
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(function () { URL.revokeObjectURL(link.href); }, 10000);
  Module.savesExported = (Module.savesExported || 0) + 1;
};

// The settings panel's import: a file picker; the file goes through the checks
// of --import-save in the game. Taken, the replaced save is kept beside the new
// one, both are copied to IndexedDB, and the page starts again on the new save
// (the running game writes nothing more meanwhile).
var kImportLimit = 4 * 1024 * 1024;
Module.pickSaveFile = function () {
  var picker = document.createElement('input');
  picker.type = 'file';
  picker.accept = '.json,application/json';
  picker.addEventListener('change', function () {
    var file = picker.files && picker.files[0];
    if (file) Module.importSaveFile(file);
  });
  picker.click();
};

Module.importSaveFile = function (file) {
  if (file.size > kImportLimit) {
    return Module.tellImport('The file is larger than a save can be (4 MiB); nothing was changed.');
  }
  file.arrayBuffer().then(function (buffer) {
    var path = '/noodlecart-import.json';
    FS.writeFile(path, new Uint8Array(buffer));
    var status = ccall('noodlecart_import_save', 'number', ['number', 'string'],
                       [Module.saveFiles, path]);
    FS.unlink(path);
    Module.saveImportStatus = status;
    if (status !== 0) {
      return Module.tellImport('This file cannot become a save (the console says why); ' +
                               'nothing was changed.');
    }
    Module.saveImported = true;
    localStorage.removeItem(kLastMoment);
    Module.tellImport('The save was imported; the game starts again with it.');
    Module.saveToBrowser();
    var reloadWhenCopied = function () {
      if (!Module.saveSettled()) return setTimeout(reloadWhenCopied, 100);
      location.reload();
    };
    reloadWhenCopied();
  });
};

Module.tellImport = function (text) {
  console.info('noodlecart: ' + text);
  if (Module.onSaveImport) Module.onSaveImport(text);
};

Module.noodlecartQuit = function () {
  if (Module.onGameQuit) Module.onGameQuit();
};
