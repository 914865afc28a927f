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

  // The hook for the claims' check: held is true when every claim held.
  function showVerdict(text, held) {
    const verdict = element('watch-verdict');
    verdict.textContent = text;
    verdict.dataset.held = String(held);
    verdict.hidden = false;
  }

  return {begin, showPlace, showVerdict};
})();
