// vexa.dat in localStorage: a short file gets the native report and status,
// and is left as it was.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {openProfile} from './support/browser.mjs';
import {consoleText, storedTable} from './support/page.mjs';
import {servePage} from './support/server.mjs';

let server;
let profile;

before(async () => {
  server = await servePage(process.env.VEXA_WEB_DIR);
  profile = await openProfile();
});

after(async () => {
  await profile?.close();
  server?.close();
});

test('a short stored file ends the program with the run-time error report', async () => {
  const short = Buffer.alloc(100, 0x41);
  await profile.context.addInitScript((stored) => {
    if (location.hash !== '#kept') localStorage.setItem('vexa.dat', stored);
  }, short.toString('base64'));
  const page = await profile.context.newPage();
  await page.goto(server.url);
  await page.waitForSelector('#ended:not([hidden])');
  assert.equal(await consoleText(page), 'VEXA v 0.53\nRuntime error 100 at LoadHighScores.\n');
  assert.match(await page.textContent('#ended-text'), /exit status 100\.$/);
  await page.goto(`${server.url}#kept`);
  assert.deepEqual(await storedTable(page), short);
});
