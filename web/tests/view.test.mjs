// The page around the picture: it explains itself in English with the
// game's words marked Slovak; the panel folds away where it would cost a
// factor; full screen (the button, F11) shows the picture alone; fill shows
// the largest picture, sharp where a game pixel covers a device pixel.
import assert from 'node:assert/strict';
import {after, before, describe, test} from 'node:test';

import {openBrowser} from './support/browser.mjs';
import {pauseBoxShown, pressKey, waitFor, waitForGame, waitForMenu} from './support/page.mjs';
import {canvasPicture} from './support/pictures.mjs';
import {decodePng} from './support/png.mjs';
import {servePage} from './support/server.mjs';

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

async function open(width, height) {
  const context = await browser.screen({width, height});
  const page = await context.newPage();
  await page.goto(server.url);
  await waitForMenu(page);
  return page;
}

function box(page, selector) {
  return page.evaluate((chosen) => {
    const {left, top, width, height} = document.querySelector(chosen).getBoundingClientRect();
    return {left, top, width, height};
  }, selector);
}

describe('a page that explains itself', () => {
  let page;

  before(async () => {
    page = await open(1280, 800);
  });

  after(() => page.context().close());

  test('a title, a line on the game, the keys and how scores are kept, in English', async () => {
    assert.equal(await page.title(), 'VEXA');
    assert.equal(await page.getAttribute('html', 'lang'), 'en');
    assert.equal(await page.textContent('h1'), 'VEXA');
    assert.match(await page.textContent('#summary'), /diver collects pearls/);
    const keys = await page.textContent('#keys');
    for (const part of ['Menu', 'Game', 'Boxes', 'This page', 'Space', 'Alt', 'Ctrl', 'Esc', 'F11']) {
      assert.ok(keys.includes(part), part);
    }
    assert.match(await page.textContent('#about'), /in this browser only/);
    assert.match(await page.textContent('#about'), /Clearing this site's data/);
  });

  test('the game\'s own words are marked Slovak wherever they stand', async () => {
    const words = await page.evaluate(() => {
      const found = [];
      const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
      for (let node = walker.nextNode(); node; node = walker.nextNode()) {
        for (const word of ['NOVA GAMESA', 'HIGHSCORE', 'NAVOD', 'KONIEC', 'POKRACOVAT', 'subor']) {
          if (node.textContent.includes(word)) {
            found.push([word, node.parentElement.closest('[lang]').getAttribute('lang')]);
          }
        }
      }
      return found;
    });
    assert.ok(words.length >= 6, `${words.length} Slovak words found`);
    assert.deepEqual(words.filter(([, lang]) => lang !== 'sk'), []);
    assert.equal(await page.getAttribute('#console', 'lang'), 'sk');
    assert.equal(await page.getAttribute('#screen', 'lang'), 'sk');
  });
});

describe('where the panel would cost a factor', () => {
  let page;

  before(async () => {
    page = await open(1280, 1024);
  });

  after(() => page.context().close());

  test('it folds away behind a button and the picture is 2x', async () => {
    const picture = await box(page, '#screen');
    assert.deepEqual([picture.width, picture.height], [1280, 960]);
    assert.equal(await page.isVisible('#side'), false);
    await page.click('#panel-toggle');
    assert.equal(await page.isVisible('#console'), true, 'the button opens it');
    await page.click('#panel-toggle');
    assert.equal(await page.isVisible('#console'), false, 'and closes it');
  });
});

describe('full screen', () => {
  let page;

  before(async () => {
    page = await open(1000, 700);
  });

  after(() => page.context().close());

  function fullscreenElement() {
    return page.evaluate(() => document.fullscreenElement && document.fullscreenElement.id);
  }

  test('the button and F11 take the picture alone to full screen and back', async () => {
    await page.click('#fullscreen');
    await page.waitForFunction(() => document.fullscreenElement !== null);
    assert.equal(await fullscreenElement(), 'stage');
    const screen = await page.evaluate(() => [innerWidth, innerHeight]);
    const factor = Math.floor(Math.min(screen[0] / 640, screen[1] / 480));
    const picture = await box(page, '#screen');
    assert.deepEqual([picture.width, picture.height], [640 * factor, 480 * factor]);
    await page.keyboard.press('F11');
    await page.waitForFunction(() => document.fullscreenElement === null);
    await page.keyboard.press('F11');
    await page.waitForFunction(() => document.fullscreenElement !== null);
    assert.equal(await fullscreenElement(), 'stage');
    await page.keyboard.press('F11');
    await page.waitForFunction(() => document.fullscreenElement === null);
  });
});

describe('fill', () => {
  let page;

  before(async () => {
    page = await open(1000, 700);
  });

  after(() => page.context().close());

  // The device pixels of the shown picture whose smoothing reads one game
  // pixel alone (the middle of the pixel, by more than a quarter of the
  // filling factor's pixel from its edges): those that differ from it.
  function differencesInside(shot, at, scale, frame) {
    let count = 0;
    let checked = 0;
    const inside = (d) => {
      const game = (d + 0.5) / scale;
      const cell = Math.floor(game);
      return game - cell > 0.25 && cell + 1 - game > 0.25 ? cell : null;
    };
    for (let y = 0; y < at.height; ++y) {
      const row = inside(y);
      if (row === null || row > 479) continue;
      for (let x = 0; x < at.width; ++x) {
        const column = inside(x);
        if (column === null || column > 639) continue;
        ++checked;
        if (shot.at(at.left + x, at.top + y) !== frame.at(column, row)) ++count;
      }
    }
    return {count, checked};
  }

  test('fill shows the largest 4:3 picture, sharp inside each game pixel', async () => {
    const whole = await box(page, '#screen');
    assert.deepEqual([whole.width, whole.height], [640, 480]);
    await page.check('#fill-option');
    assert.equal(await page.isVisible('#screen'), false);
    const filled = await box(page, '#fill');
    assert.equal(await page.getAttribute('body', 'data-toggle'), 'margin',
                 'the panel\'s button beside the picture');
    assert.ok(filled.width > 640 * 1.3, `${filled.width} wide`);
    assert.equal(filled.width * 3, filled.height * 4);
    assert.ok(Number.isInteger(filled.width) && Number.isInteger(filled.left), 'whole pixels');
    assert.equal(await page.evaluate(() => document.getElementById('fill').width), 1280,
                 'enlarged to the next whole factor first');

    // The ticked box folds away with the panel, and with it the focus that
    // kept the keys from the game; until then Enter is the box's.
    await page.waitForFunction(() => document.activeElement === document.body);
    // The paused game stands still for the picture.
    await pressKey(page, 'Enter');
    await waitForGame(page);
    await pressKey(page, 'Escape');
    await waitFor(() => pauseBoxShown(page), 'the pause box');
    const frame = await canvasPicture(page);
    const shot = decodePng(await page.screenshot());
    const {count, checked} = differencesInside(shot, filled, filled.width / 640, frame);
    assert.ok(checked > 100000, `${checked} pixels checked`);
    assert.equal(count, 0);
    await page.click('#panel-toggle');  // the panel folded away for the filled picture
    await page.uncheck('#fill-option');
    assert.deepEqual(await box(page, '#screen'), whole);
  });
});
