// Runs inside bimlow.js before the game: the save folder on the page's IndexedDB, and
// the copies of the saves to it.
Module["preRun"] = Module["preRun"] || [];
Module["preRun"].push(function () {
  var dir = "/persist";
  FS.mkdir(dir);
  if (!Module["bimlowStorage"]) {
    Module["bimlowStorageProblem"]("no storage");
    return;
  }
  try {
    FS.mount(IDBFS, {}, dir);
  } catch (e) {
    Module["bimlowStorageProblem"]("storage unavailable");
    return;
  }
  // The saves of earlier visits are read before the game starts.
  addRunDependency("bimlow-storage");
  FS.syncfs(true, function (error) {
    if (error) {
      Module["bimlowStorage"] = false;
      Module["bimlowStorageProblem"]("storage refused");
    }
    removeRunDependency("bimlow-storage");
  });
});

// Copies changed saves to IndexedDB, once for all changes of one turn; a change made
// while a copy runs is copied by the next one.
(function () {
  var running = false, again = false, queued = false;
  function run() {
    queued = false;
    if (!Module["bimlowStorage"]) return;
    if (running) {
      again = true;
      return;
    }
    running = true;
    FS.syncfs(false, function (error) {
      running = false;
      if (error) console.warn("storage: the saves were not stored: " + error);
      if (again) {
        again = false;
        run();
      }
    });
  }
  Module["bimlowSyncStorage"] = function () {
    if (queued) return;
    queued = true;
    setTimeout(run, 0);
  };
})();
