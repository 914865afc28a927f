// vexa.dat in localStorage, and every way it can fail: a short or unreadable
// stored value gets the native report and a way out, storage that is blocked
// or full is said in plain words while the game plays on, and a program that
// cannot be loaded is reported with a way to try again.
import assert from 'node:assert/strict';
import {copyFileSync, mkdtempSync, readFileSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, before, test} from 'node:test';

import {openProfile} from './support/browser.mjs';
import {consoleText, openPage, pressKey, quitAndTakeName, rankOf, storedTable, waitFor, waitForGame,
        waitForMenu} from './support/page.mjs';
import {servePage} from './support/server.mjs';

const blockedNotice = 'This browser keeps no data for this page: high scores will not be kept.';
let server;

before(async () => {
  server = await servePage(process.env.VEXA_WEB_DIR);
});

after(() => {
  server?.close();
});

// A page of the profile with the stored value set first, from a page of the
// same site that runs no program.
async function pageWithStored(profile, value) {
  const {page, errors} = await openPage(profile.context, `${server.url}vexa.css`);
  await page.evaluate((stored) => localStorage.setItem('vexa.dat', stored), value);
  await page.goto(server.url);
  return {page, errors};
}

function storedValue(page) {
  return page.evaluate(() => localStorage.getItem('vexa.dat'));
}

async function visibleText(page, selector) {
  await page.waitForSelector(`${selector}:not([hidden])`);
  return (await page.textContent(selector)).replace(/\s+/g, ' ').trim();
}

test('a short stored file ends the program with the run-time error report', async (t) => {
  const profile = await openProfile();
  t.after(() => profile.close());
  const short = Buffer.alloc(100, 0x41).toString('base64');
  const {page} = await pageWithStored(profile, short);
  await page.waitForSelector('#ended:not([hidden])');
  assert.equal(await consoleText(page), 'VEXA v 0.53\nRuntime error 100 at LoadHighScores.\n');
  assert.match(await page.textContent('#ended-text'), /exit status 100\.$/);
  assert.equal(await storedValue(page), short);
});

test('a stored value that is no base64 is reported, kept, and offered back', async (t) => {
  const profile = await openProfile();
  t.after(() => profile.close());
  const {page, errors} = await pageWithStored(profile, 'not base64!');
  assert.match(await visibleText(page, '#store-unreadable'), /cannot be read/);
  assert.equal(await consoleText(page), 'VEXA v 0.53\nRuntime error 100 at LoadHighScores.\n');
  assert.match(await page.textContent('#ended-text'), /exit status 100\.$/);
  assert.equal(await storedValue(page), 'not base64!');

  const [download] = await Promise.all([page.waitForEvent('download'),
                                        page.click('#store-download')]);
  assert.equal(readFileSync(await download.path(), 'latin1'), 'not base64!');
  assert.equal(await storedValue(page), 'not base64!');

  // Asked first; "no" changes nothing.
  const questions = [];
  page.once('dialog', (dialog) => {
    questions.push(dialog.message());
    dialog.dismiss();
  });
  await page.click('#store-fresh');
  await waitFor(() => questions.length === 1, 'the question');
  assert.match(questions[0], /^Replace the stored high-score table/);
  assert.equal(await storedValue(page), 'not base64!');
  assert.equal(await consoleText(page), 'VEXA v 0.53\nRuntime error 100 at LoadHighScores.\n');

  page.once('dialog', (dialog) => dialog.accept());
  await Promise.all([page.waitForEvent('load'), page.click('#store-fresh')]);
  await waitForMenu(page);
  assert.equal((await storedTable(page)).length, 390);
  assert.match(await consoleText(page), /neexistuje, vytvaram novy/);
  assert.deepEqual(errors, []);
});

test('blocked site data: the plain notice, no file claimed, and the game plays', async (t) => {
  const profile = await openProfile({blockSiteData: true});
  t.after(() => profile.close());
  const {page, errors} = await openPage(profile.context, server.url);
  await waitForMenu(page);
  assert.equal(await visibleText(page, '#store-notice'), blockedNotice);
  assert.equal(await consoleText(page), 'VEXA v 0.53\n');
  await pressKey(page, 'Enter');
  await waitForGame(page);
  await quitAndTakeName(page, 'NOKEEP');
  // KONIEC: the end saves nowhere and says nothing of a file.
  await pressKey(page, 'Escape');
  await pressKey(page, 'Enter');
  await page.waitForSelector('#ended:not([hidden])');
  assert.equal(await page.textContent('#ended-text'), 'VEXA has ended.');
  assert.equal(await consoleText(page), 'VEXA v 0.53\n');
  assert.deepEqual(errors, []);
});

// Fills the site's storage until not one more character goes in.
async function fillStorage(page) {
  return page.evaluate(() => {
    let count = 0;
    for (let size = 1 << 22; size >= 1; size >>= 1) {
      const chunk = 'x'.repeat(size);
      for (;;) {
        try {
          localStorage.setItem(`fill-${count}`, chunk);
          ++count;
        } catch (error) {
          break;
        }
      }
    }
    return count;
  });
}

test('full storage: the notice until there is room, then the name is stored', async (t) => {
  const profile = await openProfile();
  t.after(() => profile.close());
  const {page, errors} = await openPage(profile.context, `${server.url}vexa.css`);
  const filled = await fillStorage(page);
  await page.goto(server.url);
  await waitForMenu(page);
  assert.equal(await visibleText(page, '#store-notice'), blockedNotice);
  // The table could not be created: no "subor vytvoreny....".
  assert.equal(await consoleText(page),
               'VEXA v 0.53\nsubor vexa.dat neexistuje, vytvaram novy....\n');
  assert.equal(await storedValue(page), null);
  await page.evaluate((count) => {
    for (let i = 0; i < count; ++i) localStorage.removeItem(`fill-${i}`);
  }, filled);
  await pressKey(page, 'Enter');
  await waitForGame(page);
  await quitAndTakeName(page, 'ROOM');
  assert.ok(rankOf(await storedTable(page), 'ROOM') > 0, 'ROOM stored as it was taken');
  assert.ok(await page.isHidden('#store-notice'));
  assert.deepEqual(errors, []);
});

test('a program that cannot be loaded is reported, and Try again loads it', async (t) => {
  const built = process.env.VEXA_WEB_DIR;
  const folder = mkdtempSync(join(tmpdir(), 'vexa-served-'));
  for (const file of ['index.html', 'vexa.css']) {
    copyFileSync(join(built, file), join(folder, file));
  }
  const partial = await servePage(folder);
  const profile = await openProfile();
  t.after(() => {
    partial.close();
    rmSync(folder, {recursive: true, force: true});
    return profile.close();
  });
  const {page, errors} = await openPage(profile.context, partial.url);
  assert.equal(await visibleText(page, '#failed'),
               'VEXA could not be loaded. vexa.js could not be fetched. Try again');

  copyFileSync(join(built, 'vexa.js'), join(folder, 'vexa.js'));
  await Promise.all([page.waitForEvent('load'), page.click('#retry')]);
  const report = await visibleText(page, '#failed');
  assert.equal(report,
               'VEXA could not be loaded. vexa.wasm could not be fetched: ' +
               'the server answered 404. Try again');
  assert.match(await consoleText(page), /vexa\.wasm could not be fetched/);

  copyFileSync(join(built, 'vexa.wasm'), join(folder, 'vexa.wasm'));
  await Promise.all([page.waitForEvent('load'), page.click('#retry')]);
  await waitForMenu(page);
  assert.ok(await page.isHidden('#failed'));
  assert.deepEqual(errors, []);
});
