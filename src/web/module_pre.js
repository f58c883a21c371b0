// Saved progress in the page's IndexedDB. /data is mounted and filled before the game starts
// (the start waits for it), and copied back after each saved value and when the page is
// hidden. Storage the browser refuses (a private window) is said once by the page, and the
// game then runs without saving; so is a copy the browser refuses later (a full disk).
Module.wulinStorage = {
  lasting: false,
  busy: false,
  again: false,
  persist: function () {
    var storage = Module.wulinStorage;
    if (!storage.lasting) return;
    if (storage.busy) {
      storage.again = true;
      return;
    }
    storage.busy = true;
    FS.syncfs(false, function (err) {
      storage.busy = false;
      if (err) Module.wulinPage.saveFailed(err);
      if (storage.again) {
        storage.again = false;
        storage.persist();
      }
    });
  },
};

Module.preRun = [].concat(Module.preRun || [], function () {
  FS.mkdir('/data');
  try {
    FS.mount(IDBFS, {}, '/data');
  } catch (e) {
    Module.wulinPage.storageRefused(e);
    return;
  }
  addRunDependency('wulin-saved-progress');
  FS.syncfs(true, function (err) {
    if (err) Module.wulinPage.storageRefused(err);
    else Module.wulinStorage.lasting = true;
    removeRunDependency('wulin-saved-progress');
  });
});
