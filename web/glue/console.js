// The text console: the program's standard output, byte by byte, in a panel
// under the canvas, with the colours of its escape sequences.
var VexaConsole = (() => {
  const palette = [
    '#000000', '#0000aa', '#00aa00', '#00aaaa', '#aa0000', '#aa00aa', '#aa5500', '#aaaaaa',
    '#555555', '#5555ff', '#55ff55', '#55ffff', '#ff5555', '#ff55ff', '#ffff55', '#ffffff',
  ];
  // The escape codes TextColor writes, in palette order.
  const escapes = [30, 34, 32, 36, 31, 35, 33, 37, 90, 94, 92, 96, 91, 95, 93, 97];
  const plain = 7;

  let panel = null;
  let colour = plain;
  let run = null;  // the span the next characters go into
  let escape = null;  // the characters of an escape sequence being read
  let text = '';

  function put(ch) {
    // A report may come before the program starts, even before the console
    // is attached.
    if (!panel) panel = document.getElementById('console');
    text += ch;
    if (!panel) return;
    if (!run || run.dataset.colour !== String(colour)) {
      run = document.createElement('span');
      run.dataset.colour = String(colour);
      run.style.color = palette[colour];
      panel.appendChild(run);
    }
    run.textContent += ch;
    panel.scrollTop = panel.scrollHeight;
  }

  function endEscape(sequence) {
    const code = Number(sequence.slice(2, -1));
    const index = escapes.indexOf(code);
    colour = index >= 0 ? index : plain;
  }

  function write(byte) {
    if (byte === null || byte === undefined) return;
    const ch = String.fromCharCode(byte);
    if (escape !== null) {
      escape += ch;
      if (ch === 'm') {
        endEscape(escape);
        escape = null;
      }
      return;
    }
    if (byte === 0x1b) {
      escape = ch;
      return;
    }
    put(ch);
  }

  function attach() {
    panel = document.getElementById('console');
    Module.stdin = () => null;
    Module.stdout = write;
    Module.stderr = write;
  }

  return {attach, write, text: () => text};
})();
