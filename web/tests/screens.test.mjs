// The page on the screens players have, from a large monitor to a phone
// either way up: nothing overlaps, nothing scrolls sideways, and the
// picture sits on whole device pixels, a whole factor of 640 x 480 or the
// sharp fill. A phone held upright fills by default, and the player can
// turn it off. Each screen is a context of one browser, its ratio emulated:
// the checks read the layout's boxes, not its pixels.
import assert from 'node:assert/strict';
import {after, before, describe, test} from 'node:test';

import {openBrowser} from './support/browser.mjs';
import {waitForMenu} from './support/page.mjs';
import {servePage} from './support/server.mjs';

const screens = [
  {width: 1920, height: 1080, scale: 1},
  {width: 1536, height: 864, scale: 1.25},
  {width: 1366, height: 768, scale: 1},
  {width: 1280, height: 720, scale: 1.5},
  {width: 390, height: 844, scale: 3, touch: true},
  {width: 844, height: 390, scale: 3, touch: true},
];

let server;
let browser;

before(async () => {
  server = await servePage(process.env.VEXA_WEB_DIR);
  browser = await openBrowser();
});

after(async () => {
  await browser?.close();
  server?.close();
});

// What the checks read, in CSS pixels: the viewport, the picture shown and
// every other box that shows, once the page has laid itself out.
function layout() {
  const box = (element) => {
    const {left, top, right, bottom, width, height} = element.getBoundingClientRect();
    return {name: element.id || element.tagName, left, top, right, bottom, width, height};
  };
  const shown = (element) => {
    const {width, height} = element.getBoundingClientRect();
    return width > 0 && height > 0 && getComputedStyle(element).visibility !== 'hidden';
  };
  const picture = document.getElementById(VexaLayout.picture().factor ? 'screen' : 'fill');
  const others = [
    document.getElementById('bar'), ...document.getElementById('panel').children,
    document.getElementById('pad'), document.getElementById('buttons'),
    document.getElementById('panel-toggle'),
  ].filter(shown);
  return {
    ratio: devicePixelRatio,
    innerWidth,
    clientWidth: document.documentElement.clientWidth,
    scrollWidth: document.documentElement.scrollWidth,
    zoom: visualViewport.scale,
    filling: picture.id === 'fill',
    fillTicked: document.getElementById('fill-option').checked,
    picture: box(picture),
    boxes: [box(picture), ...others.map(box)],
  };
}

function overlaps(a, b) {
  const across = Math.min(a.right, b.right) - Math.max(a.left, b.left);
  const down = Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top);
  return across > 0.5 && down > 0.5;
}

// Whole to the layout's own precision, a 64th of a CSS pixel.
function whole(value, ratio) {
  return Math.abs(value - Math.round(value)) <= ratio / 64 + 1e-6;
}

function checkLayout(shown, {width}) {
  assert.equal(shown.innerWidth, width, 'laid out wider than the screen');
  assert.equal(shown.zoom, 1, 'zoomed out');
  assert.ok(shown.scrollWidth <= shown.clientWidth,
            `scrolls sideways: ${shown.scrollWidth} wide in ${shown.clientWidth}`);
  for (const box of shown.boxes) {
    assert.ok(box.left > -0.5 && box.right < width + 0.5,
              `${box.name} reaches out of the screen: ${box.left} to ${box.right}`);
  }
  for (let i = 0; i < shown.boxes.length; ++i) {
    for (let j = i + 1; j < shown.boxes.length; ++j) {
      const [a, b] = [shown.boxes[i], shown.boxes[j]];
      assert.ok(!overlaps(a, b), `${a.name} and ${b.name} overlap`);
    }
  }
  const {left, top, width: across, height: down} = shown.picture;
  const [x, y, w, h] = [left, top, across, down].map((length) => length * shown.ratio);
  assert.ok(whole(x, shown.ratio) && whole(y, shown.ratio), `the picture's corner at device pixel ${x}, ${y}`);
  assert.ok(whole(w, shown.ratio) && whole(h, shown.ratio), `the picture is ${w} x ${h} device pixels`);
  if (shown.filling) {
    assert.equal(Math.round(w) * 3, Math.round(h) * 4, `a filling picture of ${w} x ${h}`);
  } else {
    const factor = Math.round(w) / 640;
    assert.ok(Number.isInteger(factor) && Math.round(h) === 480 * factor,
              `${w} x ${h} device pixels is no whole factor of 640 x 480`);
  }
  assert.equal(shown.fillTicked, shown.filling);
}

async function open(screen) {
  const context = await browser.screen(screen);
  const page = await context.newPage();
  await page.goto(server.url);
  await waitForMenu(page);
  await page.evaluate(() => document.fonts.ready);
  return page;
}

describe('the page on every screen', () => {
  for (const screen of screens) {
    test(`${screen.width} x ${screen.height} at ${screen.scale}`, async () => {
      const page = await open(screen);
      checkLayout(await page.evaluate(layout), screen);
      await page.context().close();
    });
  }

  test('a phone held upright fills by default, and fill can be turned off for good', async () => {
    const screen = screens[4];
    const page = await open(screen);
    let shown = await page.evaluate(layout);
    assert.ok(shown.filling, 'whole factors by default');
    assert.ok(shown.picture.width * shown.ratio >= 1.5 * 640, `${shown.picture.width} CSS px wide`);
    await page.uncheck('#fill-option');
    shown = await page.evaluate(layout);
    assert.ok(!shown.filling, 'still filling');
    assert.equal(Math.round(shown.picture.width * shown.ratio), 640);
    checkLayout(shown, screen);
    await page.reload();
    await waitForMenu(page);
    shown = await page.evaluate(layout);
    assert.ok(!shown.filling, 'the choice was forgotten');
    await page.context().close();
  });
});
