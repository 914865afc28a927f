// node icons.mjs SQUARE.ppm DIR SIZE...: the icon's square (a binary PPM)
// enlarged to each size by whole factors, each pixel a square, written as
// DIR/icon-SIZE.png.
import {readFileSync, writeFileSync} from 'node:fs';
import {join} from 'node:path';
import {deflateSync} from 'node:zlib';

function readPpm(path) {
  const bytes = readFileSync(path);
  const header = bytes.toString('latin1', 0, 32).match(/^P6\s+(\d+)\s+(\d+)\s+255\s/);
  if (!header) throw new Error(`${path}: not a binary PPM`);
  const [whole, width, height] = header;
  return {width: Number(width), height: Number(height), rgb: bytes.subarray(whole.length)};
}

const crcTable = Array.from({length: 256}, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(bytes) {
  let c = 0xffffffff;
  for (const byte of bytes) c = crcTable[(c ^ byte) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, body) {
  const length = Buffer.alloc(4);
  length.writeUInt32BE(body.length);
  const typed = Buffer.concat([Buffer.from(type, 'latin1'), body]);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(typed));
  return Buffer.concat([length, typed, crc]);
}

function png(width, height, rgb) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.set([8, 2, 0, 0, 0], 8);  // 8-bit RGB, not interlaced
  const rows = Buffer.alloc((width * 3 + 1) * height);
  for (let y = 0; y < height; ++y) {
    rgb.copy(rows, y * (width * 3 + 1) + 1, y * width * 3, (y + 1) * width * 3);
  }
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', header), chunk('IDAT', deflateSync(rows, {level: 9})), chunk('IEND', Buffer.alloc(0)),
  ]);
}

function enlarge({width, height, rgb}, factor) {
  const out = Buffer.alloc(width * factor * height * factor * 3);
  for (let y = 0; y < height * factor; ++y) {
    for (let x = 0; x < width * factor; ++x) {
      const from = (Math.floor(y / factor) * width + Math.floor(x / factor)) * 3;
      rgb.copy(out, (y * width * factor + x) * 3, from, from + 3);
    }
  }
  return out;
}

const [square, directory, ...sizes] = process.argv.slice(2);
const picture = readPpm(square);
for (const size of sizes.map(Number)) {
  if (size % picture.width !== 0) throw new Error(`${size} is no whole factor of ${picture.width}`);
  const factor = size / picture.width;
  writeFileSync(join(directory, `icon-${size}.png`), png(size, size, enlarge(picture, factor)));
}
