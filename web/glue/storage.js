// vexa.dat in the browser's storage: the 390 bytes as base64 in localStorage.
// The program's working directory holds what the storage holds: the file is
// brought in before the program starts and before every save (another tab
// may have stored a newer table), and taken back after every save. Says in
// plain words when the storage keeps nothing, and offers a way out when it
// holds a value the program cannot read.
var VexaStore = (() => {
  const name = 'vexa.dat';
  const tableBytes = 390;
  const storage = openStorage();
  let refused = false;    // the last write to the storage failed
  let unreadable = null;  // the value stored at the start, when it cannot be read
  let persistAsked = false;

  function openStorage() {
    try {
      const local = window.localStorage;
      local.getItem(name);
      return local;
    } catch (error) {
      return null;  // site data blocked for this page
    }
  }

  function stored(file) {
    try {
      return storage ? storage.getItem(file) : null;
    } catch (error) {
      return null;
    }
  }

  function decode(value) {
    try {
      return Uint8Array.from(atob(value), (ch) => ch.charCodeAt(0));
    } catch (error) {
      return null;
    }
  }

  function bringIn(file) {
    const path = `/${file}`;
    const value = stored(file);
    if (value === null) {
      if (FS.analyzePath(path).exists) FS.unlink(path);
      return;
    }
    // A value that is no base64 reaches the program as an empty file, which
    // it reads as a short one.
    const bytes = decode(value);
    unreadable = bytes && bytes.length >= tableBytes ? null : value;
    FS.writeFile(path, bytes || new Uint8Array(0));
  }

  function keep(file) {
    if (!storage) return false;
    try {
      const bytes = FS.readFile(`/${file}`);
      storage.setItem(file, btoa(String.fromCharCode(...bytes)));
      refused = false;
    } catch (error) {
      refused = true;  // storage full, or switched off since the start
    }
    showNotice();
    return !refused;
  }

  // The first name stored this visit asks the browser to keep the page's
  // storage rather than evict it (Safari does after a week unvisited).
  function nameStored() {
    if (persistAsked || !usable() || !navigator.storage || !navigator.storage.persist) return;
    persistAsked = true;
    navigator.storage.persisted().then((kept) => kept || navigator.storage.persist(), () => {});
  }

  // The table's 390 bytes as stored, else as the program holds its file;
  // null when there is neither.
  function tableNow() {
    const value = stored(name);
    const bytes = value === null ? null : decode(value);
    if (bytes && bytes.length === tableBytes) return bytes;
    const path = `/${name}`;
    if (!VexaRun.running() || !FS.analyzePath(path).exists) return null;
    const file = FS.readFile(path);
    return file.length === tableBytes ? file : null;
  }

  function usable() {
    return storage !== null && !refused;
  }

  function showNotice() {
    const notice = document.getElementById('store-notice');
    if (notice) notice.hidden = usable();
  }

  // The page may be closed from here on: a name taken since the last save
  // goes out first.
  function saveNow() {
    if (VexaRun.running()) Module._VexaSaveNow();
  }

  // Another tab stored the table: this one takes it in, the viewer too.
  function follow(event) {
    if (event.storageArea !== storage || (event.key !== name && event.key !== null)) return;
    if (VexaRun.running()) Module._VexaStoredTableChanged();
  }

  function download() {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([unreadable], {type: 'text/plain'}));
    link.download = 'vexa.dat-stored.txt';
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  }

  function startFresh() {
    const question = 'Replace the stored high-score table with a fresh one? ' +
        'The stored value is lost unless you have downloaded it.';
    if (!window.confirm(question)) return;
    storage.removeItem(name);
    location.reload();
  }

  // The program could not read the stored table and has ended: the value
  // stays as it is until the player chooses.
  function ended(status) {
    const choice = document.getElementById('store-unreadable');
    if (status === 0 || unreadable === null || !choice) return;
    choice.hidden = false;
    document.getElementById('store-download').onclick = download;
    document.getElementById('store-fresh').onclick = startFresh;
  }

  function listen() {
    showNotice();
    window.addEventListener('pagehide', saveNow);
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'hidden') saveNow();
    });
    window.addEventListener('storage', follow);
  }

  return {bringIn, keep, usable, ended, listen, nameStored, tableNow, tableBytes, saveNow};
})();
