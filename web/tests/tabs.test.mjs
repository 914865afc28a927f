// Two tabs of one browser and one stored table: a tab that took no name
// never puts back an older table, names taken in both tabs both stay, a tab
// killed with the browser keeps the name it took, and the high-score viewer
// of one tab shows the name another took.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {killableProfile, openProfile} from './support/browser.mjs';
import {brown, agreement, canvasPicture, pngPicture, rowsOf} from './support/pictures.mjs';
import {chooseItemAt, listBox, openPage, pressKey, quitAndTakeName, rankOf, storedTable,
        waitFor, waitForGame, waitForMenu} from './support/page.mjs';
import {viewerShots} from './support/references.mjs';
import {servePage} from './support/server.mjs';

let server;

before(async () => {
  server = await servePage(process.env.VEXA_WEB_DIR);
});

after(() => {
  server?.close();
});

async function openTab(context) {
  const {page, errors} = await openPage(context, server.url);
  await waitForMenu(page);
  return {page, errors};
}

// The tab in front, as a player's would be, keeps its pace.
async function playAndTakeName(page, name) {
  await page.bringToFront();
  await pressKey(page, 'Enter');
  await waitForGame(page);
  await quitAndTakeName(page, name);
}

async function namesStored(context, names) {
  const {page} = await openTab(context);
  const table = await storedTable(page);
  await page.close();
  return names.filter((name) => rankOf(table, name) > 0);
}

test('a tab opened earlier that took no name closes last: the name stays', async (t) => {
  const profile = await openProfile();
  t.after(() => profile.close());
  const early = await openTab(profile.context);
  const player = await openTab(profile.context);
  await playAndTakeName(player.page, 'ATAB');
  await player.page.close({runBeforeUnload: true});
  await early.page.close({runBeforeUnload: true});
  assert.deepEqual(await namesStored(profile.context, ['ATAB']), ['ATAB']);
  assert.deepEqual([...early.errors, ...player.errors], []);
});

test('names taken in two tabs both stay', async (t) => {
  const profile = await openProfile();
  t.after(() => profile.close());
  const first = await openTab(profile.context);
  const second = await openTab(profile.context);
  await playAndTakeName(first.page, 'FIRST');
  await playAndTakeName(second.page, 'SECOND');
  await second.page.close({runBeforeUnload: true});
  await first.page.close({runBeforeUnload: true});
  assert.deepEqual(await namesStored(profile.context, ['FIRST', 'SECOND']), ['FIRST', 'SECOND']);
});

test('the viewer of one tab shows the name another tab takes', async (t) => {
  const profile = await openProfile();
  t.after(() => profile.close());
  const viewer = await openTab(profile.context);
  const shots = viewerShots(await storedTable(viewer.page));
  await chooseItemAt(viewer.page, rowsOf(await pngPicture(viewer.page, shots.chosen), brown,
                                         listBox));
  await pressKey(viewer.page, 'Enter');
  const player = await openTab(profile.context);
  await playAndTakeName(player.page, 'SEEN');
  await viewer.page.bringToFront();
  const table = await storedTable(player.page);
  const rank = rankOf(table, 'SEEN');
  assert.ok(rank > 0);
  const expected = await pngPicture(viewer.page, viewerShots(table).viewer);
  // Drawn over the row of "pruk" unless the rows were cleared first.
  const y = 239 - 50 + 10 * rank;
  await waitFor(async () => agreement(await canvasPicture(viewer.page), expected,
                                      [20, y - 4, 200, y + 3]) > 0.95,
                `SEEN at rank ${rank} in the other tab's viewer`);
});

test('a name taken a few seconds before the browser is killed is there after a restart',
     async (t) => {
  const profile = killableProfile();
  t.after(() => profile.close());
  const {page} = await openTab(await profile.start());
  await playAndTakeName(page, 'KILLED');
  // Chromium puts localStorage on disk some seconds after a change; nothing
  // tells the page of the kill.
  const stored = await page.evaluate(() => localStorage.getItem('vexa.dat'));
  await waitFor(() => profile.holdsOnDisk(stored), 'the stored table on disk', 30000);
  await profile.kill();
  assert.deepEqual(await namesStored(await profile.start(), ['KILLED']), ['KILLED']);
});
