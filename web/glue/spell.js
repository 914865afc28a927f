// A name spelt with a gamepad, arcade-style, as the keys a keyboard would
// type: Up and Down step the character being chosen through the ones a name
// takes (typed at once, so the entry shows it), Right or A keeps it and
// moves on, Left or B takes one back. Only key presses go in, so a
// recording holds the keys and the buffer the characters of a keyboard.
var VexaSpell = (() => {
  // The characters the name entry takes, in the order Up steps through them.
  const alphabet = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_';
  // The longest name a high-score record holds; the entry drops the rest.
  const longestName = 10;
  const backspace = ['Backspace', '\b'];
  let reading = false;
  let length = 0;      // characters in the name, the one chosen among them
  let chosen = null;   // its place in the alphabet while still being chosen

  // The key of a US keyboard that types it (Shift, for capitals and _,
  // left out as a script's `type` leaves it out).
  function key(ch) {
    if (ch === '_') return ['Minus', ch];
    if (ch >= '0' && ch <= '9') return [`Digit${ch}`, ch];
    return [`Key${ch.toUpperCase()}`, ch];
  }

  // The keys, as [code, chars], that carry out a move: 'up', 'down',
  // 'next' or 'back'.
  function take(move) {
    if (move === 'next') {
      chosen = null;
      return [];
    }
    if (move === 'back') {
      chosen = null;
      if (length === 0) return [];
      --length;
      return [backspace];
    }
    const keys = [];
    let next;
    if (chosen !== null) {
      next = (chosen + (move === 'up' ? 1 : alphabet.length - 1)) % alphabet.length;
      keys.push(backspace);
    } else if (length < longestName) {
      next = move === 'up' ? 0 : alphabet.length - 1;
      ++length;
    } else {
      return keys;  // the name is full: only Left or B makes room
    }
    chosen = next;
    keys.push(key(alphabet[next]));
    return keys;
  }

  // Characters typed some other way (the keyboard, a touch, Start's Enter)
  // while a name is read: the name changes as the entry changes it.
  function typed(chars) {
    if (!reading) return;
    for (const ch of chars) {
      if (ch === '\r') {
        length = 0;
        chosen = null;
      } else if (ch === '\b') {
        chosen = null;
        length = Math.max(0, length - 1);
      } else if (alphabet.includes(ch) && length < longestName) {
        chosen = null;
        ++length;
      }
    }
  }

  // Told at each pass: whether the program reads a name. Between names
  // none is read, so the next starts empty.
  function readingName(now) {
    reading = now;
    if (reading) return;
    length = 0;
    chosen = null;
  }

  return {take, typed, readingName, reading: () => reading};
})();
