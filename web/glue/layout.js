// Where the picture goes and how big it is. The picture gets the largest
// whole number of device pixels per game pixel that fits; the panel (the
// title, the buttons, the console) goes below the picture, beside it, or
// folds away behind a button, whichever costs the picture nothing, and so do
// the touch controls (under the picture, on both sides of it, or over it).
// With "fill" the picture is the largest 4:3 one instead; until the player
// chooses, fill is the default where whole factors leave the picture at one
// game pixel a device pixel and fill would make it half as large again (a
// phone held upright). Every size and place lands on whole device pixels. The fullscreen button and F11 take the
// picture alone to full screen.
var VexaLayout = (() => {
  const width = 640;
  const height = 480;
  // CSS pixels, also given to the style sheet as custom properties.
  const metrics = {gap: 8, side: 300, touchRow: 176, touchSide: 168};
  const touchModes = ['under', 'around', 'over'];
  const panelModes = ['below', 'beside', 'folded'];
  const fillKey = 'vexa.fill';

  let stage = null;
  let picture = {factor: 1, width, height};  // in device pixels
  let fillChoice = null;  // the player's: true, false, or null for the default
  let arranging = false;

  function element(id) {
    return document.getElementById(id);
  }

  function fullscreen() {
    return document.fullscreenElement === stage && stage !== null;
  }

  // Arrangements in the order they are preferred when they give the same
  // picture: what covers nothing of it first, the panel folded away last.
  function arrangements() {
    const touches = VexaTouch.shown() ? touchModes : ['none'];
    const panels = fullscreen() ? ['folded'] : panelModes;
    const all = panels.flatMap((panel) => touches.map((touch) => ({touch, panel})));
    return all.sort((a, b) => (a.touch === 'over') - (b.touch === 'over') ||
                              (a.panel === 'folded') - (b.panel === 'folded'));
  }

  function apply({touch, panel}) {
    document.body.dataset.touch = touch;
    document.body.dataset.panel = panel;
  }

  // The room the picture has in the arrangement, in CSS pixels.
  function room({touch, panel}, sizes) {
    const {gap, side, touchRow, touchSide} = metrics;
    let across = sizes.width - (touch === 'around' ? 2 * touchSide : 0);
    let down = sizes.height - (touch === 'under' ? touchRow : 0);
    if (panel === 'below') {
      across -= 2 * gap;
      down -= sizes.bar + sizes.console + 4 * gap;
    } else if (panel === 'beside') {
      across -= side + 3 * gap;
      down -= 2 * gap;
    }
    return {across, down};
  }

  // The picture that fits the room: a whole factor, or filling the largest
  // 4:3 size in whole device pixels.
  function fit({across, down}, ratio, fill) {
    const deviceAcross = Math.max(0, Math.floor(across * ratio + 1e-6));
    const deviceDown = Math.max(0, Math.floor(down * ratio + 1e-6));
    if (fill) {
      const quarter = Math.max(1, Math.min(Math.floor(deviceAcross / 4), Math.floor(deviceDown / 3)));
      return {factor: 0, width: 4 * quarter, height: 3 * quarter};
    }
    const factor = Math.max(1, Math.min(Math.floor(deviceAcross / width),
                                        Math.floor(deviceDown / height)));
    return {factor, width: width * factor, height: height * factor};
  }

  // The sizes the arrangements are worked out from, in CSS pixels: the
  // window (or the screen, in full screen), and the title bar and the
  // console as they stand below the picture.
  function measure() {
    apply({touch: 'none', panel: 'below'});
    const view = fullscreen() ? stage : document.documentElement;
    return {
      width: view.clientWidth,
      height: fullscreen() ? stage.clientHeight : window.innerHeight,
      bar: element('bar').offsetHeight,
      console: element('console').offsetHeight,
    };
  }

  function shownCanvas() {
    return element(picture.factor ? 'screen' : 'fill');
  }

  // A CSS length for a whole number of device pixels. Layout keeps lengths
  // as single floats, then in 64ths of a pixel: a hair over the whole
  // number keeps it from falling a 64th short (213.333 CSS pixels at a
  // ratio of 3 would be 639.98 device pixels, and lose a column).
  function cssPixels(devicePixels, ratio) {
    return `${(devicePixels + 1 / 256) / ratio}px`;
  }

  // Moves the canvas by less than a device pixel so that its edges lie on
  // device pixels, wherever the page's flow put it.
  function alignToDevicePixels(ratio) {
    const canvas = shownCanvas();
    canvas.style.left = '0px';
    canvas.style.top = '0px';
    const box = canvas.getBoundingClientRect();
    const nudge = (at) => cssPixels(Math.round(at * ratio) - at * ratio, ratio);
    canvas.style.left = nudge(box.left + window.scrollX);
    canvas.style.top = nudge(box.top + window.scrollY);
  }

  // The arrangement that gives the largest picture, whole or filling. A
  // filling picture folds the panel away only where that makes it a tenth
  // larger: a few pixels are not worth the title, the buttons and the console.
  function largest(sizes, ratio, fill) {
    let best = null;
    for (const arrangement of arrangements()) {
      const size = fit(room(arrangement, sizes), ratio, fill);
      const folding = fill && best && arrangement.panel === 'folded' && best.arrangement.panel !== 'folded';
      const needed = folding ? 1.1 * best.size.width : best ? best.size.width : -1;
      if (size.width > needed) best = {arrangement, size};
    }
    return best;
  }

  function chosenPicture(sizes, ratio) {
    const whole = largest(sizes, ratio, false);
    if (fillChoice === false) return whole;
    const filled = largest(sizes, ratio, true);
    if (fillChoice === true) return filled;
    return whole.size.factor === 1 && filled.size.width >= 1.5 * whole.size.width ? filled : whole;
  }

  function arrange() {
    if (!stage || arranging) return;
    arranging = true;
    const ratio = window.devicePixelRatio || 1;
    const best = chosenPicture(measure(), ratio);
    apply(best.arrangement);
    picture = best.size;
    element('fill-option').checked = !picture.factor;
    VexaScreen.useFill(picture.factor ? 0 : Math.ceil(picture.width / width));
    const canvas = shownCanvas();
    canvas.style.width = cssPixels(picture.width, ratio);
    canvas.style.height = cssPixels(picture.height, ratio);
    alignToDevicePixels(ratio);
    placePanelToggle();
    arranging = false;
  }

  // The button of a folded panel sits in the margin beside or above the
  // picture; only where there is none does it cover the picture's corner.
  function placePanelToggle() {
    const toggle = element('panel-toggle');
    const picture = shownCanvas().getBoundingClientRect();
    const room = toggle.offsetWidth + 4;
    const inMargin = document.documentElement.clientWidth - picture.right >= room ||
        picture.top >= room;
    document.body.dataset.toggle = inMargin ? 'margin' : 'over';
  }

  function toggleFullscreen() {
    if (fullscreen()) {
      document.exitFullscreen();
      return;
    }
    stage.requestFullscreen({navigationUI: 'hide'}).then(() => {
      // Esc is the game's pause key: holding it leaves full screen instead.
      if (navigator.keyboard && navigator.keyboard.lock) navigator.keyboard.lock(['Escape']);
    }, () => {});
  }

  function fullscreenChanged() {
    if (!fullscreen() && navigator.keyboard && navigator.keyboard.unlock) {
      navigator.keyboard.unlock();
    }
    element('fullscreen').setAttribute('aria-pressed', String(fullscreen()));
    arrange();
  }

  function setFill(on) {
    fillChoice = on;
    try {
      localStorage.setItem(fillKey, on ? '1' : '0');
    } catch (error) {
      // no storage: the choice lasts for this visit
    }
    arrange();
  }

  function storedFill() {
    try {
      const stored = localStorage.getItem(fillKey);
      return stored === '1' ? true : stored === '0' ? false : null;
    } catch (error) {
      return null;
    }
  }

  function keyDown(event) {
    if (event.code !== 'F11' || event.repeat) return;
    event.preventDefault();
    toggleFullscreen();
  }

  function setPanelOpen(open) {
    document.body.dataset.unfolded = String(open);
    element('panel-toggle').setAttribute('aria-expanded', String(open));
  }

  // A report (the end, storage, a program that failed) opens a folded panel.
  function unfoldForReports() {
    const reports = [...document.querySelectorAll('#ended, .report')];
    new MutationObserver(() => {
      if (reports.some((report) => !report.hidden)) setPanelOpen(true);
    }).observe(element('panel'), {attributes: true, attributeFilter: ['hidden'], subtree: true});
  }

  function start() {
    stage = element('stage');
    unfoldForReports();
    for (const name of Object.keys(metrics)) {
      document.documentElement.style.setProperty(`--${name}`, `${metrics[name]}px`);
    }
    fillChoice = storedFill();
    element('fill-option').addEventListener('change', (event) => setFill(event.target.checked));
    element('fullscreen').addEventListener('click', toggleFullscreen);
    element('panel-toggle').addEventListener('click',
        () => setPanelOpen(document.body.dataset.unfolded !== 'true'));
    setPanelOpen(false);
    window.addEventListener('keydown', keyDown);
    window.addEventListener('resize', arrange);
    document.addEventListener('fullscreenchange', fullscreenChanged);
    document.fonts.ready.then(arrange);
    arrange();
  }

  return {
    start,
    arrange,
    picture: () => Object.assign({}, picture),
  };
})();
