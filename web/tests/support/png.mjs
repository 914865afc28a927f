// Decodes the PNG files the tests meet (Chromium's screenshots, vexa-replay's
// shots): 8 bits per channel, RGB or RGBA, not interlaced.
import {inflateSync} from 'node:zlib';

const channelsOf = {2: 3, 6: 4};

function paeth(a, b, c) {
  const p = a + b - c;
  const pa = Math.abs(p - a);
  const pb = Math.abs(p - b);
  const pc = Math.abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

// Undoes the filter of each row in place; returns the raw rows without
// their filter bytes.
function unfilter(data, width, height, channels) {
  const stride = width * channels;
  const rows = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const type = data[y * (stride + 1)];
    const source = data.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const row = rows.subarray(y * stride, (y + 1) * stride);
    const above = y > 0 ? rows.subarray((y - 1) * stride, y * stride) : Buffer.alloc(stride);
    for (let i = 0; i < stride; ++i) {
      const left = i >= channels ? row[i - channels] : 0;
      const upLeft = i >= channels ? above[i - channels] : 0;
      const predictors = [0, left, above[i], (left + above[i]) >> 1, paeth(left, above[i], upLeft)];
      if (type > 4) throw new Error(`PNG filter ${type}`);
      row[i] = (source[i] + predictors[type]) & 0xff;
    }
  }
  return rows;
}

// {width, height, at(x, y)} with each pixel as 0xRRGGBB.
export function decodePng(bytes) {
  if (bytes.readUInt32BE(0) !== 0x89504e47) throw new Error('not a PNG');
  let offset = 8;
  let width = 0;
  let height = 0;
  let channels = 0;
  const compressed = [];
  while (offset < bytes.length) {
    const length = bytes.readUInt32BE(offset);
    const type = bytes.toString('latin1', offset + 4, offset + 8);
    const body = bytes.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      channels = channelsOf[body[9]];
      if (body[8] !== 8 || !channels || body[12] !== 0) {
        throw new Error('PNG is not 8-bit RGB or RGBA without interlacing');
      }
    } else if (type === 'IDAT') {
      compressed.push(body);
    }
    offset += length + 12;
  }
  const rows = unfilter(inflateSync(Buffer.concat(compressed)), width, height, channels);
  return {
    width,
    height,
    at(x, y) {
      const i = (y * width + x) * channels;
      return (rows[i] << 16) | (rows[i + 1] << 8) | rows[i + 2];
    },
  };
}
