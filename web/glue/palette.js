// The colours the picture is shown in, chosen on the page and kept in its
// storage: the game's own, or one that keeps the fish, the pearls, the diver
// and the water apart for a colour-blind player. Only the canvas changes.
var VexaPalette = (() => {
  const key = 'vexa.palette';
  // In the order the program numbers them.
  const palettes = ['game', 'deuteranopia', 'protanopia', 'tritanopia'];

  function stored() {
    try {
      const named = localStorage.getItem(key);
      return palettes.includes(named) ? named : null;
    } catch (error) {
      return null;
    }
  }

  let chosen = stored() || 'game';

  function apply() {
    if (VexaRun.running()) Module._VexaChoosePalette(palettes.indexOf(chosen));
  }

  function choose(palette) {
    chosen = palette;
    try {
      localStorage.setItem(key, palette);
    } catch (error) {
      // no storage: the choice holds for this visit
    }
    apply();
  }

  function listen() {
    const choice = document.getElementById('palette');
    if (!choice) return;
    choice.value = chosen;
    choice.addEventListener('change', () => {
      if (palettes.includes(choice.value)) choose(choice.value);
    });
  }

  return {apply, listen, chosen: () => chosen};
})();
