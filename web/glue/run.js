// The program's run in the page: set up before main, and the end of it.
var VexaRun = (() => {
  let running = false;

  function ended(status) {
    running = false;
    VexaStore.keep();
    const note = document.getElementById('ended');
    if (!note) return;
    document.getElementById('ended-text').textContent =
        status === 0 ? 'VEXA has ended.' : `VEXA has ended with exit status ${status}.`;
    note.hidden = false;
    document.getElementById('again').onclick = () => location.reload();
  }

  function failed(what) {
    running = false;
    for (const ch of `\n${what}\n`) VexaConsole.write(ch.charCodeAt(0));
  }

  Module.preRun = [() => {
    VexaConsole.attach();
    VexaStore.load();
    VexaKeys.listen();
    VexaStore.listen();
  }];
  Module.onRuntimeInitialized = () => {
    running = true;
  };
  Module.onAbort = failed;

  return {ended, running: () => running};
})();
