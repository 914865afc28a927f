// The high-score table carried between browsers: "Download scores" saves
// its 390 bytes as vexa.dat (the window's file too), "Load scores" takes
// such a file in by the ranking rule the tabs share, keeping every name of
// both. A file that is no table is named in a line and changes nothing.
var VexaScoresFile = (() => {
  const broughtPath = '/brought.dat';

  function element(id) {
    return document.getElementById(id);
  }

  function say(text) {
    const line = element('scores-said');
    line.textContent = text;
    line.hidden = false;
  }

  function download() {
    VexaStore.saveNow();
    const bytes = VexaStore.tableNow();
    if (!bytes) {
      say('There is no high-score table yet.');
      return;
    }
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], {type: 'application/octet-stream'}));
    link.download = 'vexa.dat';
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  }

  async function load(file) {
    if (!VexaRun.running()) {
      say('Scores can be loaded while the game runs.');
      return;
    }
    // Refused before it is read: a table is exactly so long.
    if (file.size !== VexaStore.tableBytes) {
      say(`${file.name} is no high-score table: a table is ${VexaStore.tableBytes} bytes, ` +
          `this file ${file.size}. Nothing was changed.`);
      return;
    }
    FS.writeFile(broughtPath, new Uint8Array(await file.arrayBuffer()));
    const taken = Module._VexaTakeInScores();
    if (taken < 0) {
      say(`${file.name} is no high-score table. Nothing was changed.`);
    } else if (taken === 0) {
      say(`${file.name} holds no score that this table lacks and has room for.`);
    } else {
      say(`${taken} ${taken === 1 ? 'score' : 'scores'} from ${file.name} taken into the table.`);
    }
  }

  function listen() {
    const chooser = element('scores-file');
    if (!chooser) return;
    element('download-scores').addEventListener('click', download);
    element('load-scores').addEventListener('click', () => chooser.click());
    chooser.addEventListener('change', () => {
      const [file] = chooser.files;
      chooser.value = '';
      if (file) load(file);
    });
  }

  return {listen};
})();
