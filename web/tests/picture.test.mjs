// The picture on four screens: the largest whole number of device pixels per
// game pixel, every device pixel the colour of its game pixel in the frame
// vexa-replay draws after the same number of game frames.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {openBrowser} from './support/browser.mjs';
import {firstPress, pauseBoxShown, pressKey, waitFor, waitForGame, waitForMenu} from
    './support/page.mjs';
import {canvasPicture} from './support/pictures.mjs';
import {decodePng} from './support/png.mjs';
import {pausedGameShot} from './support/references.mjs';
import {servePage} from './support/server.mjs';

const enterScan = 0x1c;
const escScan = 0x01;

const screens = [
  {name: 'a 1920 x 1080 monitor', width: 1920, height: 1080, ratio: 1},
  {name: 'a 1536 x 864 screen at a ratio of 1.25', width: 1536, height: 864, ratio: 1.25},
  {name: 'a 1280 x 720 screen at a ratio of 1.5', width: 1280, height: 720, ratio: 1.5},
  // Fill is this one's default: the whole factor is the player's choice.
  {name: 'a 390 x 844 phone at a ratio of 3', width: 390, height: 844, ratio: 3, touch: true,
   fills: true},
];

let server;

before(async () => {
  server = await servePage(process.env.VEXA_WEB_DIR);
});

after(() => server?.close());

// The largest whole factor whose picture fits the viewport's device pixels.
function largestFactor({width, height, ratio}) {
  return Math.floor(Math.min(width * ratio / 640, height * ratio / 480));
}

// Layout keeps lengths in 64ths of a device pixel, rounded either way, and
// reports them in single floats.
function nearWhole(value) {
  return Math.abs(value - Math.round(value)) < 1 / 32;
}

// Where the canvas lies on the screen, in device pixels.
async function canvasBox(page, ratio) {
  const box = await page.evaluate(() => {
    const {left, top, width, height} = document.getElementById('screen').getBoundingClientRect();
    return {left: left + scrollX, top: top + scrollY, width, height};
  });
  const device = Object.fromEntries(Object.entries(box).map(([key, value]) => [key, value * ratio]));
  for (const [key, value] of Object.entries(device)) {
    assert.ok(nearWhole(value), `the canvas's ${key} is ${box[key]} CSS pixels, ${value} device pixels`);
  }
  return Object.fromEntries(Object.entries(device).map(([key, value]) => [key, Math.round(value)]));
}

// The device pixels of the box that differ from their game pixel scaled by
// the factor: their count and the first of them.
function differences(shot, box, factor, frame) {
  let count = 0;
  let first = null;
  for (let y = 0; y < box.height; ++y) {
    for (let x = 0; x < box.width; ++x) {
      const expected = frame.at(Math.floor(x / factor), Math.floor(y / factor));
      if (shot.at(box.left + x, box.top + y) === expected) continue;
      ++count;
      first ??= {x, y, shown: shot.at(box.left + x, box.top + y).toString(16),
                 expected: expected.toString(16)};
    }
  }
  return {count, first};
}

for (const screen of screens) {
  test(`on ${screen.name} the paused game is shown pixel for pixel`, async () => {
    const browser = await openBrowser(screen.ratio);
    try {
      const context = await browser.screen(screen);
      const page = await context.newPage();
      await page.goto(server.url);
      await waitForMenu(page);
      if (screen.fills) {
        assert.equal(await page.isChecked('#fill-option'), true, 'fill is the default');
        await page.uncheck('#fill-option');
        await page.focus('#screen');
      }
      await pressKey(page, 'Enter');
      await waitForGame(page);
      await pressKey(page, 'Escape');
      await waitFor(() => pauseBoxShown(page), 'the pause box');
      const frames = (await firstPress(page, escScan)).frames -
          (await firstPress(page, enterScan)).frames;
      const frame = decodePng(Buffer.from(pausedGameShot(frames), 'base64'));

      const canvas = await canvasPicture(page);
      const drawn = differences(canvas, {left: 0, top: 0, width: 640, height: 480}, 1, frame);
      assert.deepEqual(drawn, {count: 0, first: null}, `the frame after ${frames} game frames`);

      const factor = largestFactor(screen);
      const box = await canvasBox(page, screen.ratio);
      assert.deepEqual([box.width, box.height], [640 * factor, 480 * factor],
                       `the picture at ${factor} device pixels per game pixel`);
      const shot = decodePng(await page.screenshot({fullPage: true}));
      assert.deepEqual(differences(shot, box, factor, frame), {count: 0, first: null});
    } finally {
      await browser.close();
    }
  });
}
