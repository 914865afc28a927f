// The program's run in the page: set up before main, the end of it, and a
// report with a way to try again when it could not load or stopped.
var VexaRun = (() => {
  let running = false;

  function ended(status) {
    running = false;
    VexaStore.ended(status);
    const note = document.getElementById('ended');
    if (!note) return;
    document.getElementById('ended-text').textContent =
        status === 0 ? 'VEXA has ended.' : `VEXA has ended with exit status ${status}.`;
    note.hidden = false;
    // The page's keys are the browser's again: Tab leaves, Enter or Space
    // on the focused button starts again.
    VexaKeys.stopListening();
    VexaTouch.hide();
    const again = document.getElementById('again');
    again.onclick = () => location.reload();
    again.focus();
  }

  function failed(what) {
    running = false;
    for (const ch of `\n${what}\n`) VexaConsole.write(ch.charCodeAt(0));
    const report = document.getElementById('failed');
    if (!report) return;
    document.getElementById('failed-text').textContent = what;
    report.hidden = false;
    document.getElementById('retry').onclick = () => location.reload();
  }

  Module.preRun = [() => {
    VexaConsole.attach();
    VexaStore.bringIn('vexa.dat');
    VexaRecording.takeHandedOver();
    VexaLink.takeLinked();
    VexaHall.takeFromHall();
    VexaKeys.listen();
    VexaStore.listen();
  }];
  // The page is laid out, and kept for playing offline, while the program
  // loads.
  document.addEventListener('DOMContentLoaded', () => {
    VexaTouch.start();
    VexaMenuKeys.start();
    VexaLanguage.listen();
    VexaPalette.listen();
    VexaScoresFile.listen();
    VexaRecording.listen();
    VexaHall.listen();
    VexaLayout.start();
    VexaOffline.keep();
  });
  Module.onRuntimeInitialized = () => {
    running = true;
    VexaPalette.apply();
  };
  Module.onAbort = (what) => failed(`VEXA stopped: ${what}`);

  return {ended, failed, running: () => running};
})();
