// The page served by a hall of fame (vexa-hall): only when the page's own
// origin answers /api/hall as a hall does "Send to the hall" appear, to send
// the visit's recording once a game has ended; an address /#watch-hall=HASH
// watches the hall's recording of that hash. Anywhere else (a file, another
// server) the page shows nothing of it.
var VexaHall = (() => {
  const marker = '#watch-hall=';
  const hashPattern = /^[0-9a-f]{64}$/;
  // The same limit as a recording's in a link.
  const maxRecordingBytes = 16 * 1024 * 1024;
  let here = false;  // a hall serves the page
  let gamesEnded = 0;
  let gamesSent = 0;  // the games ended when the hall last took the visit
  let sending = false;

  function element(id) {
    return document.getElementById(id);
  }

  function refresh() {
    const button = element('send-to-hall');
    button.hidden = !here || VexaRecording.watching();
    button.disabled = gamesEnded === gamesSent || sending;
    button.title = gamesEnded === gamesSent ?
        'Once a game has ended: the hall replays the recording of this visit to prove its scores' :
        'Send this visit\'s recording to the hall, which replays it to prove its scores';
  }

  async function answersAsHall() {
    try {
      const response = await fetch('/api/hall', {cache: 'no-store'});
      if (!response.ok) return false;
      const answer = await response.json();
      return answer !== null && answer.hall === 'vexa-hall';
    } catch (error) {
      return false;  // no server, or one that is not a hall
    }
  }

  async function send() {
    const recording = VexaRecording.visit();
    if (!recording || sending) return;
    sending = true;
    refresh();
    const answer = element('hall-answer');
    answer.replaceChildren(document.createTextNode('Sending to the hall...'));
    delete answer.dataset.entered;
    answer.hidden = false;
    element('hall-answered').hidden = false;
    const ended = gamesEnded;
    const result = await VexaHallAnswer.send(await recording.arrayBuffer());
    VexaHallAnswer.show(answer, result);
    if (result.accepted) gamesSent = ended;
    sending = false;
    refresh();
  }

  // After the page is laid out: asks its own origin whether a hall serves it.
  function listen() {
    element('send-to-hall').onclick = send;
    answersAsHall().then((answered) => {
      here = answered;
      refresh();
    });
  }

  function gameEnded() {
    gamesEnded += 1;
    refresh();
  }

  async function fetchRecording(hash) {
    let response;
    try {
      response = await fetch(`/api/recordings/${hash}`, {cache: 'no-store'});
    } catch (error) {
      throw new Error('the hall cannot be reached');
    }
    if (response.status === 404) throw new Error('the hall has no recording by that hash');
    if (!response.ok) throw new Error(`the hall answered ${response.status}`);
    const bytes = new Uint8Array(await response.arrayBuffer());
    if (bytes.length > maxRecordingBytes) {
      throw new Error(`its recording is larger than ${maxRecordingBytes} bytes`);
    }
    return bytes;
  }

  // Before main: an address naming a recording of the hall has it fetched
  // and watched, unless another recording is being watched; main waits.
  function takeFromHall() {
    if (!location.hash.startsWith(marker) || VexaRecording.watching()) return;
    const hash = location.hash.slice(marker.length);
    const refuse = (why) => {
      element('link-refused-text').textContent =
          `This address names no recording of the hall that can be watched: ${why}.`;
      element('link-refused').hidden = false;
    };
    if (!hashPattern.test(hash)) {
      refuse('a recording is named by 64 digits and letters a to f');
      return;
    }
    addRunDependency('recording of the hall');
    fetchRecording(hash).then((bytes) => {
      VexaRecording.watchNow(`hall-${hash.slice(0, 12)}.vexa`, bytes);
      refresh();
    }, (error) => refuse(error.message)).finally(() => {
      removeRunDependency('recording of the hall');
    });
  }

  // Another recording named in the address of the page already open.
  window.addEventListener('hashchange', () => {
    if (location.hash.startsWith(marker)) location.reload();
  });

  return {listen, gameEnded, takeFromHall};
})();
