// Runs inside the game's module, before it starts (emcc --pre-js).
//
// The player's files live under the home folder: the progress store
// (~/.local/share/tilerun/prefs.db) and the settings file (~/.config/tilerun/settings.json).
// In the browser that folder is kept in IndexedDB: it is read back before the game starts,
// and the game asks for it to be written after every transaction of its store
// (Module.tilerunSaveStorage), so a reload or a closed tab keeps the progress.
(function () {
  var home = '/home/web_user';
  var saving = false;
  var again = false;
  var off = false;  // the browser refused storage and the player chose to play anyway
  var loading = true;

  function page() {
    return Module['tilerunPage'] || {};
  }

  if (!Module['preRun']) Module['preRun'] = [];
  if (typeof Module['preRun'] === 'function') Module['preRun'] = [Module['preRun']];
  Module['preRun'].push(function () {
    var refused = null;
    try {
      // Some browsers throw on touching indexedDB at all when site data is blocked.
      if (typeof indexedDB === 'undefined' || !indexedDB) refused = 'this browser has no IndexedDB';
    } catch (e) {
      refused = String(e && e.message || e);
    }
    addRunDependency('tilerun-storage');
    var playWithoutSaving = function () {
      off = true;
      loading = false;
      removeRunDependency('tilerun-storage');
    };
    if (refused) {
      (page().storageRefused || playWithoutSaving)(refused, playWithoutSaving);
      return;
    }
    FS.mount(IDBFS, {}, home);
    FS.syncfs(true, function (err) {
      if (!err) {
        loading = false;
        removeRunDependency('tilerun-storage');
        return;
      }
      (page().storageRefused || playWithoutSaving)(String(err && err.message || err), playWithoutSaving);
    });
  });

  // True when nothing is being read or written (the browser test waits for it).
  Module['tilerunStorageIdle'] = function () {
    return !loading && !saving && !again;
  };

  // One write at a time: a request made while one runs is done once it has finished, so
  // the last state always reaches IndexedDB.
  Module['tilerunSaveStorage'] = function () {
    if (off) return;
    if (saving) {
      again = true;
      return;
    }
    saving = true;
    FS.syncfs(false, function (err) {
      saving = false;
      if (err && page().storageFailed) page().storageFailed(String(err && err.message || err));
      if (again) {
        again = false;
        Module['tilerunSaveStorage']();
      }
    });
  };
})();
