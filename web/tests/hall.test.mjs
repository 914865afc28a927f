// The page served by the real vexa-hall: a game played in the page is sent
// with "Send to the hall", the hall's page lists it at the place the hall
// answered, its recording downloads as sent, and "Watch" plays it to its
// end, its claims checked. Text from the hall is shown as text; an address
// naming no recording of the hall is refused with its reason; the page
// served by any other server shows nothing of a hall.
import assert from 'node:assert/strict';
import {createHash} from 'node:crypto';
import {readFileSync} from 'node:fs';
import {after, before, test} from 'node:test';

import {openProfile} from './support/browser.mjs';
import {startHall} from './support/hall.mjs';
import {consoleText, openPage, pressKey, quitAndTakeName, waitForGame, waitForMenu} from
    './support/page.mjs';
import {servePage} from './support/server.mjs';

const fixtures = new URL('../../tests/fixtures/recordings/', import.meta.url).pathname;

let hall;
let profile;

before(async () => {
  hall = await startHall();
  profile = await openProfile();
});

after(async () => {
  await profile?.close();
  await hall?.close();
});

// A page that has asked its origin whether a hall serves it.
async function openAsked(url) {
  const page = await profile.context.newPage();
  const asked = page.waitForResponse((response) => response.url().endsWith('/api/hall'));
  await page.goto(url);
  await asked;
  await waitForMenu(page);
  return page;
}

// A game started from the menu, quit from the pause box and its name typed.
async function playGame(page, name) {
  await page.focus('#screen');
  await pressKey(page, 'Enter');
  await waitForGame(page);
  await quitAndTakeName(page, name);
}

// The rows of the hall's page's table of the difficulty: [place, name, ...].
function tableRows(page, difficulty) {
  return page.$$eval(`table[data-difficulty="${difficulty}"] tbody tr`,
                     (rows) => rows.map((row) => [...row.cells].map((cell) => cell.textContent)));
}

test('a game played in the page is sent, listed at its place, and watched from the hall',
     {timeout: 150000}, async () => {
       // Two games of NORMALNA already in the hall: Zuzka 1 and Bo 0.
       const seeded = await fetch(new URL('/api/runs', hall.url), {
         method: 'POST', body: readFileSync(`${fixtures}/claimed.vexa`),
       });
       assert.equal(seeded.status, 201, await seeded.text());

       const page = await openAsked(hall.url);
       await page.waitForSelector('#send-to-hall:not([hidden])');
       assert.equal(await page.isDisabled('#send-to-hall'), true, 'nothing to send before a game');
       await playGame(page, 'Eva');
       await page.waitForSelector('#send-to-hall:not([disabled])');
       const [request] = await Promise.all([
         page.waitForRequest((sent) => sent.url().endsWith('/api/runs')),
         page.click('#send-to-hall'),
       ]);
       const sent = request.postDataBuffer();
       assert.match(sent.toString('latin1'), /\n\d+ claim difficulty=2 [^\n]* name=457661 /);
       assert.match(sent.toString('latin1'), /\n\d+ end\n$/, 'the visit as it is saved');
       await page.waitForSelector('#hall-answer[data-entered]');
       const answer = await page.textContent('#hall-answer');
       const entered = answer.match(/Entered at place (\d+) of normal: Eva, 0 points, level 1/);
       assert.ok(entered, answer);
       const place = entered[1];
       assert.ok(Number(place) >= 2, `below Zuzka's point: ${answer}`);
       assert.equal(await page.isDisabled('#send-to-hall'), true, 'nothing new to send');

       const hallPage = await profile.context.newPage();
       await hallPage.goto(new URL('/hall/', hall.url).href);
       await hallPage.waitForSelector('#table-state[data-shown="true"]');
       const rows = await tableRows(hallPage, 2);
       assert.deepEqual(rows.map((row) => row[0]), ['1', '2', '3']);
       assert.equal(rows[0][1], 'Zuzka');
       const speed = sent.toString('latin1').match(/ claim difficulty=2 speed=(\d+) /)[1];
       assert.deepEqual(rows[Number(place) - 1].slice(1, 5), ['Eva', `${speed} ms`, '0', '1']);
       assert.match(rows[Number(place) - 1][5], /^\d{4}-\d\d-\d\d \d\d:\d\d UTC$/);
       const hash = createHash('sha256').update(sent).digest('hex');
       const row = `table[data-difficulty="2"] tbody tr:nth-child(${place})`;
       assert.equal(await hallPage.getAttribute(`${row} a:text("Watch")`, 'href'),
                    `/#watch-hall=${hash}`);
       const download = await fetch(new URL(
           await hallPage.getAttribute(`${row} a:text("Download")`, 'href'), hall.url));
       assert.ok(Buffer.from(await download.arrayBuffer()).equals(sent), 'the recording as sent');

       await Promise.all([hallPage.waitForEvent('load'), hallPage.click(`${row} a:text("Watch")`)]);
       await hallPage.waitForSelector('#watch-controls:not([hidden])');
       await hallPage.waitForSelector('#watch-verdict[data-held="true"]');
       for (let i = 0; i < 4; ++i) await hallPage.click('#watch-faster');
       await hallPage.waitForSelector('#ended:not([hidden])');
       assert.match(await consoleText(hallPage),
                    /recording saved at \d+ ms, the session going on; 1 game finished\n$/);
       assert.equal(await hallPage.isHidden('#send-to-hall'), true, 'a watched run is not sent');
       await hallPage.close();
       await page.close();
     });

test('what the hall says is shown as text, a bad address is refused, and no other server ' +
     'shows a hall', {timeout: 150000}, async () => {
  // The hall answers with the heading's program named, markup and all.
  const hostile = readFileSync(`${fixtures}/claimed.vexa`, 'latin1').replace(
      '0 program vexa 0.53', '0 program <img/src=x/onerror=document.title="injected"> 1');
  const {page: hallPage, errors} = await openPage(profile.context,
                                                  new URL('/hall/', hall.url).href);
  await hallPage.setInputFiles('#upload', {name: 'hostile.vexa', mimeType: 'text/plain',
                                           buffer: Buffer.from(hostile, 'latin1')});
  await hallPage.waitForSelector('#answer[data-entered="false"]');
  assert.match(await hallPage.textContent('#answer'),
               /Nothing entered \(other version\): made by <img\/src=x\/onerror=/);
  assert.equal(await hallPage.locator('#answer img').count(), 0);
  assert.equal(await hallPage.title(), 'VEXA: the hall of fame');
  assert.deepEqual(errors, []);
  await hallPage.close();

  const refused = [
    ['../api/table', /no recording of the hall that can be watched: a recording is named by 64/],
    ['A'.repeat(64), /a recording is named by 64 digits/],
    ['0'.repeat(64), /watched: the hall has no recording by that hash\.$/],
  ];
  for (const [hash, reason] of refused) {
    const page = await openAsked(new URL(`/#watch-hall=${hash}`, hall.url).href);
    assert.match(await page.textContent('#link-refused-text'), reason, hash);
    assert.equal(await page.isHidden('#watching'), true, 'the page plays instead');
    await page.close();
  }

  const plain = await servePage(process.env.VEXA_WEB_DIR);
  try {
    const page = await openAsked(plain.url);
    await playGame(page, 'Ada');
    assert.equal(await page.isHidden('#send-to-hall'), true);
    assert.equal(await page.isHidden('#hall-answered'), true);
    await page.close();
  } finally {
    await plain.close();
  }
});
