// A whole visit: a game started with Enter, its first frames and pace, the
// pause box, the name entry, the table kept over a reload and a closed tab,
// the high-score viewer, and the end through KONIEC.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {openProfile} from './support/browser.mjs';
import {chooseItemAt, consoleText, listBox, nextFrameTimes, openPage, pauseBoxShown, pressKey,
        quitAndTakeName, rankOf, storedTable, waitFor, waitForGame, waitForMenu} from
    './support/page.mjs';
import {agreement, brown, canvasPicture, pngPicture, rowsOf} from './support/pictures.mjs';
import {freshStartShots, viewerShots} from './support/references.mjs';
import {servePage} from './support/server.mjs';

let server;
let profile;
let page;

before(async () => {
  server = await servePage(process.env.VEXA_WEB_DIR);
  profile = await openProfile();
  ({page} = await openPage(profile.context, server.url));
  await waitForMenu(page);
});

after(async () => {
  await profile?.close();
  server?.close();
});

function sorted(values) {
  return [...values].sort((a, b) => a - b);
}

// Ticks of the CPU's busy time in the page, per second of wall time.
async function cpuShare(page, ms) {
  const session = await page.context().newCDPSession(page);
  await session.send('Performance.enable');
  const busy = async () => (await session.send('Performance.getMetrics')).metrics.find(
      (metric) => metric.name === 'TaskDuration').value;
  const before = await busy();
  const start = Date.now();
  await page.waitForTimeout(ms);
  const share = (await busy() - before) / ((Date.now() - start) / 1000);
  await session.detach();
  return share;
}

test('Enter starts a game whose first frame is the level the window deals', async () => {
  const shots = freshStartShots();
  await pressKey(page, 'Enter');
  await waitForGame(page);
  const shown = await canvasPicture(page);
  const expected = await pngPicture(page, shots.level);
  assert.ok(agreement(shown, expected, [400, 0, 639, 40]) > 0.95, 'the level and lives');
  // Fish, the diver and the pearls move; the hundred obstacles stand.
  assert.ok(agreement(shown, expected, [0, 125, 639, 479]) > 0.9, 'the obstacles');
});

test('game frames keep the default speed: 5 ms and the 10 ms floor', async (t) => {
  const times = await nextFrameTimes(page, 300);
  const periods = sorted(times.slice(1).map((time, i) => time - times[i]));
  const median = periods[Math.floor(periods.length / 2)];
  const p99 = periods[Math.floor(periods.length * 0.99)];
  t.diagnostic(`game frame median ${median.toFixed(2)} ms, p99 ${p99.toFixed(2)} ms ` +
               `over ${periods.length} frames`);
  assert.ok(median > 14 && median < 18, `median ${median}`);
  assert.ok(p99 < 60, `p99 ${p99}`);
});

test('a page waiting in the pause box stays cool', async (t) => {
  await pressKey(page, 'Escape');
  await waitFor(() => pauseBoxShown(page), 'the pause box');
  const share = await cpuShare(page, 3000);
  t.diagnostic(`CPU while waiting in the pause box: ${(share * 100).toFixed(1)} %`);
  assert.ok(share < 0.25, `${share}`);
  await pressKey(page, 'Escape');  // back to the game
});

test('a typed name reaches the stored table when the page reloads', async () => {
  await quitAndTakeName(page, 'WEB');
  await page.reload();
  await waitForMenu(page);
  const table = await storedTable(page);
  assert.equal(table.length, 390);
  assert.ok(rankOf(table, 'WEB') > 0, 'WEB in the table of the normal difficulty');
  assert.ok(!(await consoleText(page)).includes('neexistuje'), 'the stored file was read');
});

test('the high-score viewer shows the stored rows as the window does', async () => {
  const table = await storedTable(page);
  const shots = viewerShots(table);
  const chosen = rowsOf(await pngPicture(page, shots.chosen), brown, listBox);
  await chooseItemAt(page, chosen);
  await pressKey(page, 'Enter');
  const expected = await pngPicture(page, shots.viewer);
  const whole = [11, 140, 229, 338];
  await waitFor(async () => agreement(await canvasPicture(page), expected, whole) > 0.9,
                'the whole table');
  const rank = rankOf(table, 'WEB');
  const y = 239 - 50 + 10 * rank;
  assert.ok(agreement(await canvasPicture(page), expected, [20, y - 4, 200, y + 3]) > 0.95,
            `the row of rank ${rank}`);
  await pressKey(page, 'Escape');
  await waitForMenu(page);
});

test('a score survives a tab closed without the program\'s shutdown', async () => {
  await chooseItemAt(page, rowsOf(await pngPicture(page, freshStartShots().menu), brown,
                                  listBox));
  await pressKey(page, 'Enter');
  await waitForGame(page);
  await quitAndTakeName(page, 'TAB');
  await page.close();
  ({page} = await openPage(profile.context, server.url));
  await waitForMenu(page);
  assert.ok(rankOf(await storedTable(page), 'TAB') > 0, 'TAB in the stored table');
});

test('KONIEC ends the program, saves, and the page offers to start again', async () => {
  await pressKey(page, 'Escape');
  await pressKey(page, 'Enter');
  await page.waitForSelector('#ended:not([hidden])');
  assert.match(await page.textContent('#ended-text'), /has ended\.$/);
  assert.ok((await consoleText(page)).endsWith('subor vytvoreny....\n'));
  assert.equal((await storedTable(page)).length, 390);
  await page.click('#again');
  await waitForMenu(page);
});
