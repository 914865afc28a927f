// The canvas: the program's RGBA picture shown through an ImageData that
// wraps it in the fixed memory, scaled by whole factors of real pixels.
var VexaScreen = (() => {
  const width = 640;
  const height = 480;
  let canvas = null;
  let context = null;
  let image = null;

  // The largest whole factor of device pixels that fits beside the console.
  function fit() {
    const ratio = window.devicePixelRatio || 1;
    const panel = document.getElementById('console');
    const room = window.innerHeight - (panel ? panel.offsetHeight : 0) - 16;
    const across = document.documentElement.clientWidth - 16;
    const factor = Math.max(1, Math.floor(Math.min(across * ratio / width, room * ratio / height)));
    canvas.style.width = `${width * factor / ratio}px`;
    canvas.style.height = `${height * factor / ratio}px`;
  }

  function open(rgbaPtr) {
    canvas = document.getElementById('screen');
    if (!canvas) return false;
    context = canvas.getContext('2d', {alpha: false});
    image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgbaPtr, width * height * 4),
                          width, height);
    fit();
    window.addEventListener('resize', fit);
    return true;
  }

  function close() {
    window.removeEventListener('resize', fit);
    image = null;
  }

  function show(first, last) {
    if (!image) return;
    context.putImageData(image, 0, 0, 0, first, width, last - first + 1);
    VexaPace.shown();
  }

  return {open, close, show};
})();
