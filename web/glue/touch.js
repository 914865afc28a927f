// The touch controls: a pad of arrows (a finger may slide between them, the
// diagonals hold two), the buttons of the game's other keys, and letter keys
// for the name entry, which open by themselves while the program reads a
// name. All of them hold keys of the same key table as the keyboard. Shown
// on touch screens, and from the first touch on any other.
var VexaTouch = (() => {
  // A tap holds its key at least this long, so that a frame sees it.
  const shortestHoldMs = 80;
  // From the pad's middle, this share of its radius holds no arrow.
  const padDeadZone = 0.25;
  const letterRows = ['1234567890', 'QWERTYUIOP', 'ASDFGHJKL_', 'ZXCVBNM'];

  let shown = false;
  let ended = false;
  let lettersOpenedByHand = false;

  function element(id) {
    return document.getElementById(id);
  }

  function touchScreen() {
    return window.matchMedia('(pointer: coarse)').matches || navigator.maxTouchPoints > 0;
  }

  // Presses the key for the holder; the release waits out the shortest hold.
  function holdKey(holder, code, chars) {
    const pressedAt = performance.now();
    VexaKeys.press(holder, code, chars);
    return () => {
      const left = shortestHoldMs - (performance.now() - pressedAt);
      const release = () => VexaKeys.release(holder, code);
      if (left > 0) setTimeout(release, left);
      else release();
    };
  }

  // The arrows the pad holds at a point, as key codes.
  function arrowsAt(pad, x, y) {
    const box = pad.getBoundingClientRect();
    const radius = box.width / 2;
    const dx = (x - box.left - radius) / radius;
    const dy = (y - box.top - radius) / radius;
    if (Math.hypot(dx, dy) < padDeadZone) return [];
    // Eight sectors of 45 degrees: a diagonal holds both of its arrows.
    const sector = Math.round(Math.atan2(dy, dx) / (Math.PI / 4));
    const across = {0: 'ArrowRight', 1: 'ArrowRight', '-1': 'ArrowRight',
                    4: 'ArrowLeft', 3: 'ArrowLeft', '-3': 'ArrowLeft', '-4': 'ArrowLeft'};
    const down = {2: 'ArrowDown', 1: 'ArrowDown', 3: 'ArrowDown',
                  '-2': 'ArrowUp', '-1': 'ArrowUp', '-3': 'ArrowUp'};
    return [across[sector], down[sector]].filter(Boolean);
  }

  function showArrows(pad, codes) {
    for (const span of pad.children) {
      const code = `Arrow${span.dataset.arrow[0].toUpperCase()}${span.dataset.arrow.slice(1)}`;
      span.toggleAttribute('data-held', codes.includes(code));
    }
  }

  function listenToPad(pad) {
    const fingers = new Map();  // pointer id -> {codes, releases}
    const follow = (event) => {
      const finger = fingers.get(event.pointerId);
      if (!finger) return;
      const codes = arrowsAt(pad, event.clientX, event.clientY);
      for (const code of finger.codes) {
        if (!codes.includes(code)) finger.releases.get(code)();
      }
      for (const code of codes) {
        if (!finger.codes.includes(code)) {
          finger.releases.set(code, holdKey(`touch pad ${event.pointerId} ${code}`, code, ''));
        }
      }
      finger.codes = codes;
      showArrows(pad, [...fingers.values()].flatMap((each) => each.codes));
    };
    const lift = (event) => {
      const finger = fingers.get(event.pointerId);
      if (!finger) return;
      for (const code of finger.codes) finger.releases.get(code)();
      fingers.delete(event.pointerId);
      showArrows(pad, [...fingers.values()].flatMap((each) => each.codes));
    };
    pad.addEventListener('pointerdown', (event) => {
      event.preventDefault();
      pad.setPointerCapture(event.pointerId);
      fingers.set(event.pointerId, {codes: [], releases: new Map()});
      follow(event);
    });
    pad.addEventListener('pointermove', follow);
    pad.addEventListener('pointerup', lift);
    pad.addEventListener('pointercancel', lift);
  }

  // A button holds its key while a finger is on it.
  function listenToButton(button, code, chars) {
    let release = null;
    const lift = () => {
      if (!release) return;
      release();
      release = null;
      button.removeAttribute('data-held');
    };
    button.addEventListener('pointerdown', (event) => {
      event.preventDefault();
      button.setPointerCapture(event.pointerId);
      lift();
      release = holdKey(`touch ${button.textContent} ${event.pointerId}`, code, chars);
      button.setAttribute('data-held', '');
    });
    button.addEventListener('pointerup', lift);
    button.addEventListener('pointercancel', lift);
    button.addEventListener('contextmenu', (event) => event.preventDefault());
  }

  // The key code and the character of a letter key.
  function letterKey(ch) {
    if (ch === '_') return ['Minus', '_'];
    if (ch >= '0' && ch <= '9') return [`Digit${ch}`, ch];
    return [`Key${ch}`, ch];
  }

  function addLetterButton(letters, label, code, chars, wide) {
    const button = document.createElement('button');
    button.type = 'button';
    button.tabIndex = -1;
    button.textContent = label;
    if (wide) button.className = 'wide';
    letters.appendChild(button);
    listenToButton(button, code, chars);
  }

  function buildLetters() {
    const letters = element('letters');
    for (const row of letterRows) {
      for (const ch of row) addLetterButton(letters, ch, ...letterKey(ch), false);
    }
    addLetterButton(letters, '\u232b', 'Backspace', '\b', false);
    addLetterButton(letters, 'Enter', 'Enter', '\r', true);
  }

  function setLettersOpen(open) {
    element('letters').hidden = !open;
    element('letters-toggle').setAttribute('aria-pressed', String(open));
  }

  function show() {
    if (shown || ended) return;
    shown = true;
    element('touch').hidden = false;
    VexaLayout.arrange();
  }

  // The program has ended.
  function hide() {
    ended = true;
    shown = false;
    element('touch').hidden = true;
    VexaKeys.releaseAll('touch ');
  }

  // Called at each wait pass: whether the program is reading a name.
  function readingName(reading) {
    if (!shown || lettersOpenedByHand) return;
    setLettersOpen(reading);
  }

  function start() {
    const pad = element('pad');
    listenToPad(pad);
    for (const button of element('buttons').querySelectorAll('[data-code]')) {
      listenToButton(button, button.dataset.code, undefined);
    }
    buildLetters();
    element('letters-toggle').addEventListener('pointerdown', (event) => {
      event.preventDefault();
      const open = element('letters').hidden;
      lettersOpenedByHand = open;
      setLettersOpen(open);
    });
    if (touchScreen()) show();
    window.addEventListener('pointerdown', (event) => {
      if (event.pointerType === 'touch') show();
    });
  }

  return {start, hide, readingName, shown: () => shown};
})();
