// The canvas's pixels and reference pictures as 0xRRGGBB arrays, and ways to
// compare them.
export const width = 640;
export const height = 480;
export const blue = 0x0000aa;
export const white = 0xffffff;
export const brown = 0xaa5500;

function toRgb(base64) {
  const rgba = Buffer.from(base64, 'base64');
  const rgb = new Uint32Array(width * height);
  for (let i = 0; i < rgb.length; ++i) {
    rgb[i] = (rgba[4 * i] << 16) | (rgba[4 * i + 1] << 8) | rgba[4 * i + 2];
  }
  return {at: (x, y) => rgb[y * width + x]};
}

function rgbaBase64(context) {
  const bytes = context.getImageData(0, 0, 640, 480).data;
  let text = '';
  for (let i = 0; i < bytes.length; i += 8192) {
    text += String.fromCharCode(...bytes.subarray(i, i + 8192));
  }
  return btoa(text);
}

export async function canvasPicture(page) {
  return toRgb(await page.evaluate(`(${rgbaBase64})(
      document.getElementById('screen').getContext('2d'))`));
}

// Decodes a PNG in the page itself.
export async function pngPicture(page, pngBase64) {
  return toRgb(await page.evaluate(`(async () => {
    const image = new Image();
    image.src = 'data:image/png;base64,${pngBase64}';
    await image.decode();
    const context = new OffscreenCanvas(640, 480).getContext('2d');
    context.drawImage(image, 0, 0);
    return (${rgbaBase64})(context);
  })()`));
}

// Of the pixels in the box that are not background in either picture, the
// share that are the same colour in both (1 when there are none).
export function agreement(shown, expected, [x1, y1, x2, y2]) {
  let drawn = 0;
  let same = 0;
  for (let y = y1; y <= y2; ++y) {
    for (let x = x1; x <= x2; ++x) {
      const a = shown.at(x, y);
      const b = expected.at(x, y);
      if (a === blue && b === blue) continue;
      ++drawn;
      if (a === b) ++same;
    }
  }
  return drawn === 0 ? 1 : same / drawn;
}

// Of the pixels the expected picture draws in the box (not background),
// the share the shown picture has in the same colour; what the shown one
// adds (a fish swum in meanwhile) does not count.
export function drawnAsExpected(shown, expected, [x1, y1, x2, y2]) {
  let drawn = 0;
  let same = 0;
  for (let y = y1; y <= y2; ++y) {
    for (let x = x1; x <= x2; ++x) {
      if (expected.at(x, y) === blue) continue;
      ++drawn;
      if (shown.at(x, y) === expected.at(x, y)) ++same;
    }
  }
  return drawn === 0 ? 1 : same / drawn;
}

export function countColour(picture, colour, [x1, y1, x2, y2]) {
  let count = 0;
  for (let y = y1; y <= y2; ++y) {
    for (let x = x1; x <= x2; ++x) count += picture.at(x, y) === colour ? 1 : 0;
  }
  return count;
}

// The rows of the box that hold the colour, as [first, last], or null.
export function rowsOf(picture, colour, [x1, y1, x2, y2]) {
  let first = null;
  let last = null;
  for (let y = y1; y <= y2; ++y) {
    for (let x = x1; x <= x2; ++x) {
      if (picture.at(x, y) !== colour) continue;
      first ??= y;
      last = y;
      break;
    }
  }
  return first === null ? null : [first, last];
}

export const yellow = 0xffff55;
export const lightBlue = 0x5555ff;

// The middle of the pixels of the colour in the box, as {x, y}, or null.
export function centreOf(picture, colour, [x1, y1, x2, y2]) {
  let count = 0;
  let sumX = 0;
  let sumY = 0;
  for (let y = y1; y <= y2; ++y) {
    for (let x = x1; x <= x2; ++x) {
      if (picture.at(x, y) !== colour) continue;
      ++count;
      sumX += x;
      sumY += y;
    }
  }
  return count === 0 ? null : {x: sumX / count, y: sumY / count};
}
