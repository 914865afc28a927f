// The canvas: the program's RGBA picture shown through an ImageData that
// wraps it in the fixed memory. VexaLayout sizes it; with "fill" a second
// canvas shows it, each game pixel a square of the next whole factor up,
// which the browser then smooths down to the size the layout chose.
var VexaScreen = (() => {
  const width = 640;
  const height = 480;
  let canvas = null;
  let context = null;
  let image = null;
  let fill = null;  // {canvas, context, factor} while filling

  function open(rgbaPtr) {
    canvas = document.getElementById('screen');
    if (!canvas) return false;
    context = canvas.getContext('2d', {alpha: false, desynchronized: true});
    image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgbaPtr, width * height * 4),
                          width, height);
    return true;
  }

  function close() {
    image = null;
  }

  function enlarge(first, last, left = 0, right = width - 1) {
    const rows = last - first + 1;
    const columns = right - left + 1;
    fill.context.drawImage(canvas, left, first, columns, rows, left * fill.factor,
                           first * fill.factor, columns * fill.factor, rows * fill.factor);
  }

  // factor: the whole factor of the filling canvas, or 0 for none.
  function useFill(factor) {
    const filling = document.getElementById('fill');
    canvas = canvas || document.getElementById('screen');
    canvas.hidden = factor > 0;
    filling.hidden = factor === 0;
    if (factor === 0) {
      fill = null;
      filling.width = 0;  // gives its memory back
      filling.height = 0;
      return;
    }
    if (fill && fill.factor === factor) return;
    filling.width = width * factor;
    filling.height = height * factor;
    const fillContext = filling.getContext('2d', {alpha: false});
    fillContext.imageSmoothingEnabled = false;
    fill = {canvas: filling, context: fillContext, factor};
    enlarge(0, height - 1);
  }

  // Only the rectangle that changed: the compositor then draws only it again.
  function show(first, last, left, right) {
    if (!image) return;
    context.putImageData(image, 0, 0, left, first, right - left + 1, last - first + 1);
    if (fill) enlarge(first, last, left, right);
    VexaPace.shown();
  }

  return {open, close, show, useFill};
})();
