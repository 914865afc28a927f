// Recordings in the page. Every visit is recorded as the program plays it
// ("Save recording" downloads it so far, "Copy link" puts it in an
// address); a recording chosen with "Watch a recording" or dropped on the
// picture is handed over a reload and shown instead of a session, as is one
// a link holds; "Save picture" downloads the screen and the recording keeps
// the moment, as F12 does in the window.
var VexaRecording = (() => {
  const recordingPath = '/recording.vexa';
  const recordingEndPath = '/recording-end.vexa';
  const watchFolder = '/watch';
  const handoverKey = 'vexa.watch';
  let pictures = 0;  // saved in this visit
  let watching = false;

  function element(id) {
    return document.getElementById(id);
  }

  function download(blob, name) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  }

  function stamp() {
    const now = new Date();
    const two = (n) => String(n).padStart(2, '0');
    return `${now.getFullYear()}-${two(now.getMonth() + 1)}-${two(now.getDate())}-` +
        `${two(now.getHours())}${two(now.getMinutes())}`;
  }

  // The visit so far, ending with a line saying it was saved with the visit
  // going on; null before the recording has begun.
  function visit() {
    if (!FS.analyzePath(recordingPath).exists) return null;
    Module._VexaWriteRecordingEnd();
    return new Blob([FS.readFile(recordingPath), FS.readFile(recordingEndPath)],
                    {type: 'text/plain'});
  }

  function save() {
    const recording = visit();
    if (recording) download(recording, `vexa-${stamp()}.vexa`);
  }

  // The recording goes over the reload in this tab's session storage.
  function watch(file) {
    file.text().then((text) => {
      try {
        sessionStorage.setItem(handoverKey, JSON.stringify({name: file.name, text}));
      } catch (error) {
        element('watch-refused').hidden = false;
        return;
      }
      location.reload();
    });
  }

  // Before main: a recording handed over is put where the program plays it
  // from, and taken out of the storage so the next load plays again.
  function takeHandedOver() {
    let handed = null;
    try {
      handed = sessionStorage.getItem(handoverKey);
      sessionStorage.removeItem(handoverKey);
    } catch (error) {
      return;
    }
    if (handed === null) return;
    const {name, text} = JSON.parse(handed);
    watchNow(name, text);
  }

  // Put where the program plays it from, before main: text or bytes.
  function watchNow(name, contents) {
    const watched = name.replace(/[^A-Za-z0-9._-]/g, '_').replace(/^\.*/, '') || 'recording';
    FS.mkdir(watchFolder);
    FS.writeFile(`${watchFolder}/${watched}`, contents);
    element('watching-name').textContent = watched;
    element('watching').hidden = false;
    element('save-recording').hidden = true;
    element('copy-link').hidden = true;
    watching = true;
    VexaWatch.begin();
  }

  function copyLink() {
    if (!FS.analyzePath(recordingPath).exists) return;
    VexaLink.copy(FS.readFile(recordingPath));
  }

  function savePicture() {
    if (!VexaRun.running()) return;
    pictures += 1;
    const name = `vexa-${String(pictures).padStart(4, '0')}.png`;
    // The canvas holds the frame of the pass the program waits in, which
    // the recording names now.
    element('screen').toBlob((blob) => download(blob, name), 'image/png');
    Module._VexaPictureSaved(pictures);
  }

  function listen() {
    const chooser = element('recording-file');
    element('save-recording').onclick = save;
    element('copy-link').onclick = copyLink;
    element('save-picture').onclick = savePicture;
    element('watch-recording').onclick = () => chooser.click();
    chooser.onchange = () => {
      if (chooser.files.length > 0) watch(chooser.files[0]);
    };
    const stage = element('stage');
    stage.addEventListener('dragover', (event) => event.preventDefault());
    stage.addEventListener('drop', (event) => {
      event.preventDefault();
      const file = event.dataTransfer.files[0];
      if (file) watch(file);
    });
  }

  return {takeHandedOver, watchNow, listen, visit, watching: () => watching};
})();
