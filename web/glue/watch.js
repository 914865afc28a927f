// Watching a recording in the page: the panel's buttons are the viewer's
// keys ([ slower, ] faster, \ pause, comma the previous game, full stop the
// next), which the program keeps out of the run; it tells the panel where
// the recording is. The verdict of checking the recording's claims goes
// beside the picture through showVerdict.
var VexaWatch = (() => {
  const buttons = {
    'watch-previous': 'Comma', 'watch-slower': 'BracketLeft', 'watch-pause': 'Backslash',
    'watch-faster': 'BracketRight', 'watch-next': 'Period',
  };

  function element(id) {
    return document.getElementById(id);
  }

  function begin() {
    element('watch-controls').hidden = false;
    // No destructuring in the loop's head: this Emscripten's minifier drops it.
    for (const id of Object.keys(buttons)) {
      element(id).onclick = () => {
        VexaKeys.press('watch', buttons[id], '');
        VexaKeys.release('watch', buttons[id]);
      };
    }
  }

  function showPlace(place) {
    element('watch-place').textContent = place;
  }

  // The check holds the page until it is done: the browser draws the
  // notice first (a hidden page draws nothing, so a timer ends the wait).
  function checking() {
    const verdict = element('watch-verdict');
    verdict.textContent = 'checking the claims...';
    delete verdict.dataset.held;
    verdict.hidden = false;
    return new Promise((drawn) => {
      const timer = setTimeout(drawn, 200);
      requestAnimationFrame(() => setTimeout(() => {
        clearTimeout(timer);
        drawn();
      }, 0));
    });
  }

  // The claims' check is done: held is true when every claim held.
  function showVerdict(text, held) {
    const verdict = element('watch-verdict');
    verdict.textContent = text;
    verdict.dataset.held = String(held);
    verdict.hidden = false;
  }

  return {begin, showPlace, checking, showVerdict};
})();
