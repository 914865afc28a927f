// vexa.dat in the browser's storage: the 390 bytes as base64 in localStorage,
// put into the program's working directory before it starts, and taken back
// after its save and whenever the page is hidden or goes away.
var VexaStore = (() => {
  const key = 'vexa.dat';
  const path = '/vexa.dat';

  function load() {
    let stored = null;
    try {
      stored = localStorage.getItem(key);
    } catch (error) {
      return;  // no storage: the program creates the file as on a new disk
    }
    if (stored === null) return;
    FS.writeFile(path, Uint8Array.from(atob(stored), (ch) => ch.charCodeAt(0)));
  }

  function keep() {
    let bytes;
    try {
      bytes = FS.readFile(path);
    } catch (error) {
      return;  // never saved yet
    }
    try {
      localStorage.setItem(key, btoa(String.fromCharCode(...bytes)));
    } catch (error) {
      // Storage full or switched off: the page has nowhere to keep scores.
    }
  }

  // The page may be closed from here on: the table in memory goes out first.
  function saveNow() {
    if (VexaRun.running()) Module._VexaSaveNow();
    keep();
  }

  function listen() {
    window.addEventListener('pagehide', saveNow);
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'hidden') saveNow();
    });
  }

  return {load, keep, listen};
})();
