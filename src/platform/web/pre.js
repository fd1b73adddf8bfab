// Runs before the game starts: the save's lock, the save folder on IndexedDB,
// read in before main() runs, and the calls the page and the game make to each other.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.NOODLECART_SAVE = '/save/save.db';
  addRunDependency('noodlecart-save');
  // The folder is read only once the lock is this page's: a tab that waited
  // reads what the other one left.
  Module.takeSaveLock(function () {
    FS.mkdir('/save');
    FS.mount(IDBFS, {}, '/save');
    FS.syncfs(true, function (error) {
      if (error) console.error('noodlecart: the save could not be read from the browser: ' + error);
      Module.restoreLastMoment();
      Module.noteSavePaths();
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

// Copies of the save folder to IndexedDB, one at a time: a request made while
// one runs is served by one more copy after it. saveCopies counts the finished.
Module.saveCopies = 0;
Module.saveCopying = false;
Module.saveAgain = false;
Module.saveToBrowser = function () {
  if (Module.saveCopying) {
    Module.saveAgain = true;
    return;
  }
  Module.saveCopying = true;
  var started = Date.now();
  FS.syncfs(false, function (error) {
    if (error) console.error('noodlecart: the save could not be written to the browser: ' + error);
    Module.saveCopying = false;
    Module.saveCopies++;
    // A copy begun after the last moment was kept holds at least as much.
    if (!error && started >= Module.keptAt) localStorage.removeItem(kLastMoment);
    Module.noteSavePaths();
    if (Module.saveAgain) {
      Module.saveAgain = false;
      Module.saveToBrowser();
    }
  });
};

// A page being closed gets no later turn for FS.syncfs, which first reads what
// IndexedDB holds and only then writes. This writes the folder at once instead:
// every request of one transaction is made before it returns, the files that
// are gone deleted, so the stored files are those of this moment.
Module.saveToBrowserNow = function () {
  var db = IDBFS.dbs['/save'];
  if (!db) return Module.saveToBrowser();
  var transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
  var store = transaction.objectStore(IDBFS.DB_STORE_NAME);
  var present = {};
  FS.readdir('/save').forEach(function (name) {
    var path = '/save/' + name;
    var stat = FS.stat(path);
    if (!FS.isFile(stat.mode)) return;
    var node = FS.lookupPath(path).node;
    present[path] = true;
    Module.savePaths[path] = true;
    // The entry as IDBFS itself stores it, so its next read finds nothing strange.
    store.put({timestamp: stat.mtime, mode: stat.mode,
               contents: MEMFS.getFileDataAsTypedArray(node)}, path);
  });
  Object.keys(Module.savePaths).forEach(function (path) {
    if (!present[path]) store.delete(path);
  });
  transaction.onerror = function () {
    console.error('noodlecart: the save could not be written to the browser: ' + transaction.error);
  };
  if (transaction.commit) transaction.commit();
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

// Whether every copy asked for has been written.
Module.saveSettled = function () {
  return !Module.saveCopying && !Module.saveAgain;
};

// The game calls this once its frame loop runs, with the loop's address.
Module.noodlecartStarted = function (loop) {
  Module.pageLoop = loop;
  // The runner's dump line, as the desktop runner prints it.
  Module.dump = function () {
    return JSON.parse(UTF8ToString(Module._noodlecart_dump(loop)));
  };
  Module.printStats = function () {
    Module._noodlecart_print_stats(loop);
  };
  // A hidden tab and a closed or left page: game time stops, the save is
  // committed and copied. pagehide comes also for a page kept for going back,
  // and pageshow then brings it back.
  var setHidden = function (hidden) {
    Module._noodlecart_set_hidden(loop, hidden ? 1 : 0);
  };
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

Module.noodlecartQuit = function () {
  if (Module.onGameQuit) Module.onGameQuit();
};
