// Gamepads through the browser's Gamepad API, read at every Delay and wait
// pass: each button holds one key of the keyboard, in the same key table.
// The buttons by the standard layout: the D-pad and the left stick are the
// arrows, A is Space, B Alt, X Ctrl, Start Enter, Back Esc. In the name
// entry the arrows, A and B spell the name (VexaSpell).
//
// Listening for gamepads keeps a polling thread busy in the browser (more
// than a waiting page's whole cost, a tenth of a game's), so until a gamepad
// has come the page listens for one only a third of the time frames run,
// not while the keyboard or the touch keys are being played, and not at all
// in the waits: a box waits cool. (The browser shows a gamepad only once one
// of its buttons is pressed: held for a second, it comes.)
var VexaPad = (() => {
  // The key of each button, by its index.
  const buttons = {
    0: 'Space', 1: 'AltLeft', 2: 'ControlLeft', 9: 'Enter', 8: 'Escape',
    12: 'ArrowUp', 13: 'ArrowDown', 14: 'ArrowLeft', 15: 'ArrowRight',
  };
  // The left stick past this share of its travel counts as an arrow, as
  // with the window's controller.
  const deadZone = 0.3;
  // Until a gamepad comes: listening this long in every cycle of frames.
  const lookoutMs = 1000;
  const lookoutCycleMs = 3000;
  // Keys held or pressed less than this ago: a player at the keys, who
  // needs no lookout.
  const keysRestMs = 5000;
  // What the keys of the buttons do to a name being spelt.
  const spellingMoves = {
    ArrowUp: 'up', ArrowDown: 'down', ArrowRight: 'next', Space: 'next',
    ArrowLeft: 'back', AltLeft: 'back',
  };
  let held = new Set();
  let spelling = new Set();  // the keys held that spelt the name
  let pads = 0;  // gamepads the browser has told of
  let listening = false;
  const hasGamepads = 'getGamepads' in navigator;

  function came() {
    ++pads;
    VexaPace.keyArrived();  // a wait reads it at once
  }

  function went() {
    pads = Math.max(0, pads - 1);
  }

  function listen(on) {
    if (on === listening) return;
    listening = on;
    const change = on ? 'addEventListener' : 'removeEventListener';
    window[change]('gamepadconnected', came);
    window[change]('gamepaddisconnected', went);
  }

  function pressed(pad, index) {
    const button = pad.buttons[index];
    return button !== undefined && (button.pressed || button.value > deadZone);
  }

  function heldBy(pad) {
    const codes = new Set();
    for (const index of Object.keys(buttons)) {
      if (pressed(pad, index)) codes.add(buttons[index]);
    }
    const [x = 0, y = 0] = pad.axes;
    if (x < -deadZone) codes.add('ArrowLeft');
    if (x > deadZone) codes.add('ArrowRight');
    if (y < -deadZone) codes.add('ArrowUp');
    if (y > deadZone) codes.add('ArrowDown');
    return codes;
  }

  // frame: a Delay's sleep rather than a wait pass.
  function poll(frame) {
    const playing = VexaKeys.listening() && hasGamepads;
    const lookout = frame && performance.now() % lookoutCycleMs < lookoutMs &&
                    !VexaKeys.inUse(keysRestMs);
    listen(playing && (pads > 0 || lookout));
    if (pads === 0 && held.size === 0) return;  // nothing to read, nothing to let go
    const now = new Set();
    if (playing && pads > 0) {
      for (const pad of navigator.getGamepads()) {
        if (!pad || !pad.connected) continue;
        for (const code of heldBy(pad)) now.add(code);
      }
    }
    for (const code of held) {
      if (!now.has(code) && !spelling.delete(code)) VexaKeys.release(`pad ${code}`, code);
    }
    for (const code of now) {
      if (!held.has(code) && !spell(code)) VexaKeys.press(`pad ${code}`, code);
    }
    held = now;
  }

  // While the program reads a name, a press of the arrows, A or B spells
  // it instead of holding its key; false for any other press.
  function spell(code) {
    const move = spellingMoves[code];
    if (move === undefined || !VexaSpell.reading()) return false;
    spelling.add(code);
    for (const [key, chars] of VexaSpell.take(move)) VexaKeys.tap(key, chars);
    return true;
  }

  return {poll, connected: () => pads > 0};
})();
