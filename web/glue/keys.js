// The PC keyboard as the game knows it: the page's key codes to set-1 make
// codes, and the characters each key puts in the keyboard buffer. Keys sent
// with the 0xE0 prefix use the code without it, as the hook sees them.
var VexaKeys = (() => {
  const typed = 0;     // the printable character the browser typed for it
  const own = 1;       // a control character of its own
  const extended = 2;  // 0 followed by its scan code
  const keypad = 3;    // the typed digit with Num Lock on, else extended

  const table = {
    KeyA: [0x1e, typed], KeyB: [0x30, typed], KeyC: [0x2e, typed], KeyD: [0x20, typed],
    KeyE: [0x12, typed], KeyF: [0x21, typed], KeyG: [0x22, typed], KeyH: [0x23, typed],
    KeyI: [0x17, typed], KeyJ: [0x24, typed], KeyK: [0x25, typed], KeyL: [0x26, typed],
    KeyM: [0x32, typed], KeyN: [0x31, typed], KeyO: [0x18, typed], KeyP: [0x19, typed],
    KeyQ: [0x10, typed], KeyR: [0x13, typed], KeyS: [0x1f, typed], KeyT: [0x14, typed],
    KeyU: [0x16, typed], KeyV: [0x2f, typed], KeyW: [0x11, typed], KeyX: [0x2d, typed],
    KeyY: [0x15, typed], KeyZ: [0x2c, typed],
    Digit1: [0x02, typed], Digit2: [0x03, typed], Digit3: [0x04, typed], Digit4: [0x05, typed],
    Digit5: [0x06, typed], Digit6: [0x07, typed], Digit7: [0x08, typed], Digit8: [0x09, typed],
    Digit9: [0x0a, typed], Digit0: [0x0b, typed],
    Minus: [0x0c, typed], Equal: [0x0d, typed], BracketLeft: [0x1a, typed],
    BracketRight: [0x1b, typed], Backslash: [0x2b, typed], Semicolon: [0x27, typed],
    Quote: [0x28, typed], Backquote: [0x29, typed], Comma: [0x33, typed],
    Period: [0x34, typed], Slash: [0x35, typed], IntlBackslash: [0x56, typed],
    Space: [0x39, typed],
    Escape: [0x01, own, 27], Backspace: [0x0e, own, 8], Tab: [0x0f, own, 9],
    Enter: [0x1c, own, 13], CapsLock: [0x3a, typed],
    ShiftLeft: [0x2a, typed], ShiftRight: [0x36, typed],
    ControlLeft: [0x1d, typed], ControlRight: [0x1d, typed],
    AltLeft: [0x38, typed], AltRight: [0x38, typed],
    MetaLeft: [0x5b, typed], MetaRight: [0x5c, typed], ContextMenu: [0x5d, typed],
    F1: [0x3b, extended], F2: [0x3c, extended], F3: [0x3d, extended], F4: [0x3e, extended],
    F5: [0x3f, extended], F6: [0x40, extended], F7: [0x41, extended], F8: [0x42, extended],
    F9: [0x43, extended], F10: [0x44, extended], F11: [0x57, extended], F12: [0x58, extended],
    PrintScreen: [0x37, typed], ScrollLock: [0x46, typed],
    Insert: [0x52, extended], Delete: [0x53, extended], Home: [0x47, extended],
    End: [0x4f, extended], PageUp: [0x49, extended], PageDown: [0x51, extended],
    ArrowUp: [0x48, extended], ArrowDown: [0x50, extended],
    ArrowLeft: [0x4b, extended], ArrowRight: [0x4d, extended],
    NumLock: [0x45, typed], NumpadDivide: [0x35, typed], NumpadMultiply: [0x37, typed],
    NumpadSubtract: [0x4a, typed], NumpadAdd: [0x4e, typed], NumpadEnter: [0x1c, own, 13],
    Numpad7: [0x47, keypad], Numpad8: [0x48, keypad], Numpad9: [0x49, keypad],
    Numpad4: [0x4b, keypad], Numpad5: [0x4c, typed], Numpad6: [0x4d, keypad],
    Numpad1: [0x4f, keypad], Numpad2: [0x50, keypad], Numpad3: [0x51, keypad],
    Numpad0: [0x52, keypad], NumpadDecimal: [0x53, keypad],
  };

  // The keys the game plays with, held alone or with each other (Alt with
  // the arrows is the weapon on the move, not the browser's Back): their
  // defaults never reach the page while it plays.
  const played = new Set([
    'ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight', 'Numpad8', 'Numpad2', 'Numpad4', 'Numpad6',
    'Space', 'Enter', 'NumpadEnter', 'Escape', 'ControlLeft', 'ControlRight', 'AltLeft', 'AltRight',
  ]);
  // The keys the name entry reads as characters (an extended key by its scan
  // code: Home is G, Page Down Q): theirs too, but not with Ctrl, Alt or a
  // system key held, so the browser's shortcuts still work.
  const typing = /^(Key[A-Z]|Digit[0-9]|Numpad[0-9]|NumpadDecimal|Minus|Backspace|Home|End|PageUp|PageDown|Insert|Delete)$/;

  // The page's own: full screen.
  const pageKey = 'F11';

  function shortcut(event) {
    return event.ctrlKey || event.altKey || event.metaKey;
  }

  function blocked(event) {
    if (event.metaKey) return false;
    return played.has(event.code) || (typing.test(event.code) && !shortcut(event));
  }

  // Key events not yet taken by the program: {scan, chars}; scan 0 is the
  // page losing the keyboard.
  const queue = [];
  // Who holds each scan code down: a physical key, a touch, a gamepad
  // button. The release goes to the program when the last of them lets go.
  const holders = new Map();
  let lastKeyMs = -Infinity;  // when a key last went down or up
  let stage = null;
  let listening = false;

  function printable(text) {
    if (text.length !== 1) return '';
    const code = text.charCodeAt(0);
    return code >= 0x20 && code < 0x7f ? text : '';
  }

  function charsFor(entry, key) {
    const extendedChars = String.fromCharCode(0, entry[0]);
    switch (entry[1]) {
      case own: return String.fromCharCode(entry[2]);
      case extended: return extendedChars;
      case keypad: return printable(key) || extendedChars;
      default: return printable(key);
    }
  }

  function push(event) {
    queue.push(event);
    lastKeyMs = performance.now();
    VexaPace.keyArrived();
  }

  // A key is held, or one went down or up less than restMs ago.
  function inUse(restMs) {
    if (performance.now() - lastKeyMs < restMs) return true;
    for (const held of holders.values()) {
      if (held.size > 0) return true;
    }
    return false;
  }

  // The characters a touch or a gamepad button puts in the keyboard buffer
  // for its key: the keyboard's, but none for the arrows, which would type
  // the letters of their scan codes into a name.
  function buttonChars(code) {
    if (code.startsWith('Arrow')) return '';
    return charsFor(table[code], code === 'Space' ? ' ' : '');
  }

  // A make code from the holder, with the characters it types (without
  // them, those of a button's key): a key held by another holder as well
  // gets it again, as a second key of one code would on the PC.
  function press(holder, code, chars) {
    const scan = table[code][0];
    if (!holders.has(scan)) holders.set(scan, new Set());
    const held = holders.get(scan);
    if (held.has(holder)) return;
    held.add(holder);
    const typed = chars === undefined ? buttonChars(code) : chars;
    VexaSpell.typed(typed);
    push({scan, chars: typed});
  }

  // A key pressed and let go at once, held by nobody: a gamepad spelling a
  // name.
  function tap(code, chars) {
    const scan = table[code][0];
    push({scan, chars});
    push({scan: scan | 0x80, chars: ''});
  }

  function release(holder, code) {
    const scan = table[code][0];
    const held = holders.get(scan);
    if (!held || !held.delete(holder)) return;
    if (held.size === 0) push({scan: scan | 0x80, chars: ''});
  }

  // Releases what the holders whose names start with the prefix hold.
  function releaseAll(prefix) {
    holders.forEach((held, scan) => {
      for (const holder of [...held]) {
        if (!holder.startsWith(prefix)) continue;
        held.delete(holder);
        if (held.size === 0) push({scan: scan | 0x80, chars: ''});
      }
    });
  }

  // The page plays while the keyboard is on the canvas or on nothing in
  // particular; a focused button or link gets its keys as usual.
  function playing(target) {
    return target === document.body || target === document.documentElement ||
        (stage !== null && stage.contains(target));
  }

  function keyDown(event) {
    const entry = table[event.code];
    if (!entry || event.code === pageKey || !playing(event.target)) return;
    if (blocked(event)) event.preventDefault();
    if (event.repeat) return;  // typematic repeats change nothing
    const chars = shortcut(event) && entry[1] === typed ? '' : charsFor(entry, event.key);
    press(`key ${event.code}`, event.code, chars);
  }

  // A key let go is always told, wherever the focus went meanwhile.
  function keyUp(event) {
    if (!table[event.code]) return;
    if (playing(event.target) && blocked(event)) event.preventDefault();
    release(`key ${event.code}`, event.code);
  }

  function focusMoved(event) {
    if (!playing(event.target)) releaseAll('key ');
  }

  function windowLeft() {
    holders.clear();
    push({scan: 0, chars: ''});
  }

  function take(charsPtr) {
    const event = queue.shift();
    if (!event) return -1;
    for (let i = 0; i < event.chars.length; ++i) HEAPU8[charsPtr + i] = event.chars.charCodeAt(i);
    return event.scan | (event.chars.length << 8);
  }

  function listen() {
    stage = document.getElementById('stage');
    window.addEventListener('keydown', keyDown);
    window.addEventListener('keyup', keyUp);
    window.addEventListener('focusin', focusMoved);
    window.addEventListener('blur', windowLeft);
    listening = true;
  }

  // The program has ended: the page's keys are the browser's again.
  function stopListening() {
    window.removeEventListener('keydown', keyDown);
    window.removeEventListener('keyup', keyUp);
    window.removeEventListener('focusin', focusMoved);
    window.removeEventListener('blur', windowLeft);
    listening = false;
  }

  return {
    take, listen, stopListening, press, release, releaseAll, tap, inUse,
    waiting: () => queue.length > 0,
    listening: () => listening,
  };
})();
