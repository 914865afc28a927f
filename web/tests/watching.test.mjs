// Watching in the page: the panel says where the recording is (game, level,
// time, speed), and its buttons pause, change the speed and go to the next
// or the previous game without reaching the run. "Copy link" makes an
// address that holds the visit's recording; an address holding one watches
// it to its end, and one holding none is refused with its reason. Before it
// plays, the recording's claims are checked and the verdict is shown beside
// the picture, and the run watched after the check is the recorded one.
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import {after, before, test} from 'node:test';
import {deflateSync, inflateSync} from 'node:zlib';

import {openProfile} from './support/browser.mjs';
import {consoleText, openPage, pressKey, waitFor, waitForMenu} from './support/page.mjs';
import {canvasPicture, height, pngPicture, width} from './support/pictures.mjs';
import {replayShots} from './support/replay.mjs';
import {servePage} from './support/server.mjs';

const fixtures = new URL('../../tests/fixtures/recordings/', import.meta.url).pathname;

let server;
let profile;

before(async () => {
  server = await servePage(process.env.VEXA_WEB_DIR);
  profile = await openProfile();
});

after(async () => {
  await profile?.close();
  await server?.close();
});

function linkHolding(bytes) {
  return `${server.url}#watch=${deflateSync(bytes).toString('base64url')}`;
}

async function awaitPlace(page, pattern) {
  let place = '';
  await waitFor(async () => pattern.test(place = await page.textContent('#watch-place')),
                `the place ${pattern}, not ${place}`);
}

async function placeTime(page) {
  return (await page.textContent('#watch-place')).match(/ \d+:\d\d of/)[0];
}

test('the panel tells where the recording is, and its buttons steer the watching',
     {timeout: 120000}, async () => {
       const {page, errors} = await openPage(
           profile.context, linkHolding(readFileSync(`${fixtures}/two_games.replay`)));
       await page.waitForSelector('#watch-controls:not([hidden])');
       // The first game begins at 0.6 s of the session.
       await awaitPlace(page, /^(menu|game 1, level 1), 0:0\d of 1:0\d, ×1$/);
       await page.click('#watch-pause');
       await awaitPlace(page, /, paused$/);
       const pausedAt = await placeTime(page);
       for (let i = 0; i < 3; ++i) await page.click('#watch-faster');
       await awaitPlace(page, /, ×16, paused$/);
       await page.click('#watch-slower');
       await awaitPlace(page, /, ×4, paused$/);
       assert.equal(await placeTime(page), pausedAt, 'the time stood still while paused');
       await page.click('#watch-pause');
       await awaitPlace(page, /^game 1, level 1, [\d:]+ of 1:0\d, ×4$/);
       await page.click('#watch-slower');
       await page.click('#watch-slower');
       await awaitPlace(page, /^game 1, level 1, [\d:]+ of 1:0\d, ×1$/);
       // At full speed to the second game, 55 s into the session.
       await page.click('#watch-next');
       await awaitPlace(page, /^game 2, level \d+, 0:5\d of 1:0\d, ×1$/);
       // Back to the first, from the start at full speed.
       await page.click('#watch-previous');
       await awaitPlace(page, /^game 1, level 1, 0:0\d of 1:0\d, ×1$/);
       assert.equal((await consoleText(page)).match(/^VEXA v 0\.53$/gm).length, 2,
                    'the program started afresh');
       await page.focus('#screen');
       await page.keyboard.press('Escape');
       await page.waitForSelector('#ended:not([hidden])');
       assert.match(await page.textContent('#ended-text'), /has ended\.$/);
       assert.deepEqual(errors, []);
       await page.close();
     });

test('a link plays its recording to the end, as fast as it goes', {timeout: 120000}, async () => {
  const {page} = await openPage(profile.context,
                                linkHolding(readFileSync(`${fixtures}/window.vexa`)));
  await page.waitForSelector('#watch-controls:not([hidden])');
  for (let i = 0; i < 4; ++i) await page.click('#watch-faster');
  await awaitPlace(page, /, as fast as it goes$/);
  await page.waitForSelector('#ended:not([hidden])');
  assert.equal(await consoleText(page), readFileSync(`${fixtures}/window.console.txt`, 'latin1'));
  assert.equal(await page.isHidden('#save-recording'), true, 'nothing is recorded');
  await page.close();
});

// Before the page's scripts: every text the verdict's place shows, in order.
function keepVerdictTexts() {
  window.verdictTexts = [];
  document.addEventListener('DOMContentLoaded', () => {
    const verdict = document.getElementById('watch-verdict');
    new MutationObserver(() => verdictTexts.push(verdict.textContent))
        .observe(verdict, {childList: true, characterData: true, subtree: true});
  });
}

test('a link shows beside the picture whether its recording\'s claims hold', {timeout: 120000},
     async () => {
       const claimed = readFileSync(`${fixtures}/claimed.vexa`, 'latin1');
       const cases = [
         [claimed, 'every claim holds: 2 games, ended at quit', 'true'],
         [claimed.replace(' score=1 ', ' score=7 '),
          'claim fails: line 140: score not as claimed', 'false'],
         [claimed.replace(' frames=63 rank=4 ', ' frames=64 rank=3 '),
          'claim fails: line 177: frames, rank not as claimed', 'false'],
         [claimed.replace('0 program vexa 0.53', '0 program vexa 0.54'),
          'other version: made by vexa 0.54, format 1; this is vexa 0.53, format 1', 'false'],
         [readFileSync(`${fixtures}/window.vexa`, 'latin1'),
          'other version: no heading: made before recordings named their version', 'false'],
       ];
       for (const [text, verdict, held] of cases) {
         const page = await profile.context.newPage();
         const errors = [];
         page.on('pageerror', (error) => errors.push(error.message));
         await page.addInitScript(keepVerdictTexts);
         await page.goto(linkHolding(Buffer.from(text, 'latin1')));
         await page.waitForSelector('#watch-verdict[data-held]');
         assert.deepEqual(await page.evaluate(() => verdictTexts),
                          ['checking the claims...', verdict], 'checking, then the verdict');
         assert.equal(await page.getAttribute('#watch-verdict', 'data-held'), held, verdict);
         assert.equal(await page.isVisible('#watch-verdict'), true, verdict);
         assert.deepEqual(errors, []);
         await page.close();
       }
     });

test('the watched run after the check is the recorded one, picture for picture',
     {timeout: 120000}, async () => {
       // Cut in the first game, with fish about: a check that left anything
       // behind (the random sequence, the world, the table) draws another
       // picture there. At x1 every frame reaches the canvas, so the last
       // one before the end is there to compare.
       const lines = readFileSync(`${fixtures}/claimed.vexa`, 'latin1').split('\n');
       const cutMs = 12000;
       const kept = lines.filter((line) => /^\d+ /.test(line) && parseInt(line, 10) < cutMs);
       const cut = [...kept.filter((line) => !/ shot /.test(line)),
                    `${cutMs} shot watched`, `${cutMs} end`];
       const {page, errors} = await openPage(profile.context,
                                             linkHolding(Buffer.from(cut.join('\n') + '\n')));
       await page.waitForSelector('#watch-verdict[data-held="true"]');
       await page.waitForSelector('#ended:not([hidden])');
       assert.match(await page.textContent('#ended-text'), /has ended\.$/);
       const shown = await canvasPicture(page);
       const expected = await pngPicture(page, replayShots(cut, ['watched']).watched);
       let wrong = 0;
       for (let y = 0; y < height; ++y) {
         for (let x = 0; x < width; ++x) wrong += shown.at(x, y) === expected.at(x, y) ? 0 : 1;
       }
       assert.equal(wrong, 0, `${wrong} pixels differ from vexa-replay's`);
       assert.deepEqual(errors, []);
       await page.close();
     });

test('"Copy link" holds the visit\'s recording so far', async () => {
  const {page} = await openPage(profile.context, server.url);
  await waitForMenu(page);
  await pressKey(page, 'ArrowDown');
  await page.click('#copy-link');
  await page.waitForSelector('#link-made:not([hidden])');
  const link = await page.inputValue('#link-text');
  const recording = Buffer.from(await page.evaluate(() => [...FS.readFile('/recording.vexa')]));
  assert.ok(link.startsWith(`${server.url}#watch=`), link);
  const held = inflateSync(Buffer.from(link.slice(link.indexOf('#watch=') + 7), 'base64url'));
  assert.match(held.toString('latin1'), /(^|\n)0 table none\n/);
  assert.match(held.toString('latin1'), /down Down\n/);
  assert.ok(recording.subarray(0, held.length).equals(held), 'the recording as it stood');
  assert.match(await page.textContent('#link-length'), new RegExp(`^${link.length} characters$`));
  // Pasted into this page's address, it is watched there.
  await Promise.all([page.waitForEvent('load'),
                     page.evaluate((hash) => { location.hash = hash; }, new URL(link).hash)]);
  await page.waitForSelector('#watch-controls:not([hidden])');
  await awaitPlace(page, /^menu, 0:0\d of 0:0\d, ×1$/);
  assert.equal(await page.textContent('#watching-name'), 'link.vexa');
  await page.close();
});

test('an address holding no recording is refused with its reason, and the page plays',
     {timeout: 120000}, async () => {
       const cases = [
         ['#watch=eJ*zLw', /its data is not base64url/],
         ['#watch=eJzLw', /its data is cut short/],
         [`#watch=${deflateSync('0 table none\n').subarray(0, 6).toString('base64url')}`,
          /its recording is damaged or cut short/],
         [`#watch=${deflateSync(Buffer.alloc(17 * 1024 * 1024, 'a')).toString('base64url')}`,
          /its recording is larger than 16777216 bytes/],
       ];
       for (const [fragment, reason] of cases) {
         const {page} = await openPage(profile.context, `${server.url}${fragment}`);
         await page.waitForSelector('#link-refused:not([hidden])');
         assert.match(await page.textContent('#link-refused-text'), reason);
         await waitForMenu(page);
         assert.equal(await page.isHidden('#watching'), true, fragment);
         await page.close();
       }
     });
