// The page's first minutes: the console, the menu as the native program
// draws it, keys that never scroll the page, the pace of the menu, and its
// keys a press at a time.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {openProfile} from './support/browser.mjs';
import {chosenRows, goOn, holdAt, nextFrameTimes, openPage, panel, pressKey, waitFor, waitForMenu,
        waitForSteps} from './support/page.mjs';
import {agreement, canvasPicture, drawnAsExpected, pngPicture} from './support/pictures.mjs';
import {freshStartShots} from './support/references.mjs';
import {servePage} from './support/server.mjs';

let server;
let profile;
let page;
let errors;

before(async () => {
  server = await servePage(process.env.VEXA_WEB_DIR);
  profile = await openProfile();
  ({page, errors} = await openPage(profile.context, server.url));
  await waitForMenu(page);
});

after(async () => {
  await profile?.close();
  server?.close();
});

function median(values) {
  return values[Math.floor(values.length / 2)];
}

test('a fresh start writes the title and the new file notices in their colours', async () => {
  const runs = await page.evaluate(() => [...document.querySelectorAll('#console span')].map(
      (span) => [span.dataset.colour, span.textContent]));
  assert.deepEqual(runs, [
    ['15', 'VEXA v 0.53\n'],
    ['7', 'subor vexa.dat neexistuje, vytvaram novy....\nsubor vytvoreny....'],
  ]);
  assert.deepEqual(errors, []);
});

test('the menu shows the panel and the first background as the native program', async (t) => {
  const shots = freshStartShots();
  const expected = await pngPicture(page, shots.menu);
  const shown = await canvasPicture(page);
  // The list is drawn over the fish, which reach the panel after some
  // forty passes: a slow test sees them there.
  assert.equal(drawnAsExpected(shown, expected, panel), 1, 'the panel with its list');
  // The fish start left of the screen and have not reached the obstacles.
  assert.ok(agreement(shown, expected, [240, 0, 639, 479]) > 0.99, 'the obstacles');
  const firstMs = await page.evaluate(() => VexaPace.firstShownMs());
  t.diagnostic(`first frame ${firstMs.toFixed(0)} ms after navigation`);
  assert.ok(firstMs > 0 && firstMs < 5000);
});

test('the canvas is shown at a whole scale with crisp pixels', async () => {
  const look = await page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const style = getComputedStyle(canvas);
    return {rendering: style.imageRendering, width: canvas.getBoundingClientRect().width,
            ratio: window.devicePixelRatio};
  });
  assert.equal(look.rendering, 'pixelated');
  assert.ok(Number.isInteger(look.width * look.ratio / 640), `${look.width} css pixels`);
});

test('the game keys never scroll the page', async () => {
  const room = await page.evaluate(() => document.scrollingElement.scrollHeight - innerHeight);
  assert.ok(room > 0, 'the page is taller than the window, so it could scroll');
  for (const key of ['ArrowDown', 'Space', 'PageDown', 'End', 'ArrowDown']) {
    await pressKey(page, key);
  }
  assert.equal(await page.evaluate(() => scrollY), 0);
  for (let i = 0; i < 2; ++i) await pressKey(page, 'ArrowUp');
});

test('menu passes keep the window\'s pace: 20 ms and the 10 ms floor', async (t) => {
  const times = await nextFrameTimes(page, 160);
  const periods = times.slice(1).map((time, i) => time - times[i]).sort((a, b) => a - b);
  const p99 = periods[Math.floor(periods.length * 0.99)];
  t.diagnostic(`menu pass median ${median(periods).toFixed(2)} ms, p99 ${p99.toFixed(2)} ms`);
  assert.ok(median(periods) > 28 && median(periods) < 34, `median ${median(periods)}`);
  assert.ok(p99 < 80, `p99 ${p99}`);
});

// Down pressed and let go within one pass of the menu; the rows chosen once
// the program has run three passes on.
async function tapWithinAPass() {
  await holdAt(page, null, async () => {
    await page.keyboard.down('ArrowDown');
    await page.keyboard.up('ArrowDown');
    await waitFor(() => page.evaluate(() => VexaKeys.waiting()), 'the tap in the page');
  });
  await goOn(page);
  await waitForSteps(page, 3);
  return chosenRows(page);
}

test('with One item a press, a tap shorter than a pass moves the menu one item', async () => {
  const first = await chosenRows(page);
  assert.deepEqual(await tapWithinAPass(), first, 'the menu as the DOS game: no pass saw it');
  await page.check('#menu-repeat-option');
  await page.evaluate(() => document.activeElement.blur());  // the keys to the game again
  const moved = await tapWithinAPass();
  assert.notDeepEqual(moved, first, 'the tap moved the highlight');
  await pressKey(page, 'ArrowUp');
  assert.deepEqual(await chosenRows(page), first, 'by one item');
  await page.reload();
  await waitForMenu(page);
  assert.equal(await page.isChecked('#menu-repeat-option'), true, 'the choice kept');
});
