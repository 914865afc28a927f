// Scores that stay and travel: the first name stored asks the browser to
// keep the page's storage; "Download scores" gives the 390 bytes of the
// table; "Load scores" in another browser takes them in by the ranking rule,
// keeping that browser's own names; a file that is no table is named in a
// line and changes nothing.
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import {after, before, test} from 'node:test';

import {openProfile} from './support/browser.mjs';
import {openPage, pressKey, quitAndTakeName, rankOf, storedTable, waitFor, waitForGame,
        waitForMenu} from './support/page.mjs';
import {servePage} from './support/server.mjs';

let server;

before(async () => {
  server = await servePage(process.env.VEXA_WEB_DIR);
});

after(() => {
  server?.close();
});

// A browser whose page counts its asks to keep the storage, passed on to
// the browser's own navigator.storage.persist.
async function browserCountingAsks() {
  const profile = await openProfile();
  await profile.context.addInitScript(() => {
    window.vexaPersistAsks = 0;
    const storage = navigator.storage;
    const persist = storage.persist.bind(storage);
    storage.persisted = async () => false;  // a fresh visitor's storage is not kept yet
    storage.persist = () => {
      ++window.vexaPersistAsks;
      return persist();
    };
  });
  const {page} = await openPage(profile.context, server.url);
  await waitForMenu(page);
  return {profile, page};
}

async function takeName(page, name) {
  await pressKey(page, 'Enter');
  await waitForGame(page);
  await quitAndTakeName(page, name);
}

const asks = (page) => page.evaluate(() => window.vexaPersistAsks);

async function said(page) {
  await page.waitForSelector('#scores-said:not([hidden])');
  return page.textContent('#scores-said');
}

async function load(page, name, buffer) {
  await page.evaluate(() => {
    document.getElementById('scores-said').hidden = true;
  });
  await page.setInputFiles('#scores-file', {name, mimeType: 'application/octet-stream', buffer});
  return said(page);
}

test('a table downloaded in one browser and loaded in another keeps both names', async (t) => {
  const first = await browserCountingAsks();
  t.after(() => first.profile.close());
  assert.equal(await asks(first.page), 0, 'asked before any name');
  await takeName(first.page, 'ALICE');
  await waitFor(async () => await asks(first.page) === 1, 'the ask to keep the storage');
  await takeName(first.page, 'ALBERT');
  assert.equal(await asks(first.page), 1, 'asked once a visit');

  const [download] = await Promise.all([first.page.waitForEvent('download'),
                                        first.page.click('#download-scores')]);
  assert.equal(download.suggestedFilename(), 'vexa.dat');
  const carried = readFileSync(await download.path());
  assert.equal(carried.length, 390);
  assert.deepEqual(carried, await storedTable(first.page));

  const second = await browserCountingAsks();
  t.after(() => second.profile.close());
  await takeName(second.page, 'BOB');
  assert.match(await load(second.page, 'vexa.dat', carried), /^2 scores from vexa\.dat taken/);
  // Equal scores: the loaded ones above, in their own order.
  const table = await storedTable(second.page);
  assert.deepEqual(['ALBERT', 'ALICE', 'BOB'].map((name) => rankOf(table, name)), [1, 2, 3]);
  assert.equal(rankOf(table, 'pruk'), 4, 'the defaults both held are not doubled');

  // The same file again brings nothing; the viewer's table is the stored one.
  assert.match(await load(second.page, 'vexa.dat', carried), /holds no score that this table lacks/);
  assert.deepEqual(await storedTable(second.page), table);
});

test('a file that is no table is named and changes nothing', async (t) => {
  const {profile, page} = await browserCountingAsks();
  t.after(() => profile.close());
  await takeName(page, 'CAROL');
  const before = await storedTable(page);
  for (const size of [0, 389, 391, 4096]) {
    const line = await load(page, 'notes.txt', Buffer.alloc(size, 0x41));
    assert.equal(line, `notes.txt is no high-score table: a table is 390 bytes, this file ${size}. ` +
                       'Nothing was changed.');
    assert.deepEqual(await storedTable(page), before, `after ${size} bytes`);
  }
});
