// A whole visit from a gamepad alone (the test's own): the menu one item a
// press, the speed changed, three games, a name of ten characters spelt,
// the high scores and KONIEC. The saved recording holds only a keyboard's
// keys, and vexa-replay --verify finds the three games as claimed.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {mkdtempSync, readFileSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, before, test} from 'node:test';

import {openBrowser} from './support/browser.mjs';
import {padButtons, setPadButton, setPadButtonSeen, stubGamepad} from './support/gamepad.mjs';
import {chosenRows, gameShown, nameDialogShown, pauseBoxShown, takenCount, waitFor, waitForMenu,
        waitForTaken} from './support/page.mjs';
import {servePage} from './support/server.mjs';

const {a, b, back, start, up, down, right} = padButtons;
const alphabet = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_';

let server;
let browser;
let page;
const work = mkdtempSync(join(tmpdir(), 'vexa-pad-session-'));

before(async () => {
  server = await servePage(process.env.VEXA_WEB_DIR);
  browser = await openBrowser();
  // Whole pixels fit it twice, so fill stays off and the panel in view.
  const context = await browser.screen({width: 1920, height: 1080});
  await stubGamepad(context);
  page = await context.newPage();
  await page.goto(server.url);
  await waitForMenu(page);
});

after(async () => {
  await browser?.close();
  server?.close();
  rmSync(work, {recursive: true, force: true});
});

// The button held until the program has taken its press and shows(), then
// let go until a poll of the pad has seen it.
async function tap(button, shows = async () => true, what = `button ${button}`) {
  const taken = await takenCount(page);
  await setPadButton(page, button, true);
  await waitForTaken(page, taken + 1);
  await waitFor(shows, what);
  await setPadButtonSeen(page, button, false);
}

// Up or Down in the menu, let go once the program has taken the press: it
// shows for one pass however short. Waits for the highlight to move.
async function nudge(button) {
  const rows = await chosenRows(page);
  const taken = await takenCount(page);
  await setPadButton(page, button, true);
  await waitForTaken(page, taken + 1);
  await setPadButtonSeen(page, button, false);
  await waitFor(async () => JSON.stringify(await chosenRows(page)) !== JSON.stringify(rows),
                'the highlight moved');
}

// A button in the name entry, which may take no key (Right with nothing
// chosen): held until the page has read the pad, let go until it has again.
async function tapInName(button) {
  await setPadButtonSeen(page, button, true);
  await setPadButtonSeen(page, button, false);
}

// A name spelt from each place's A (Up) or _ (Down), kept with Right or A.
async function spell(name) {
  for (const [place, ch] of [...name].entries()) {
    const at = alphabet.indexOf(ch);
    const upward = at < alphabet.length / 2;
    for (let step = 0; step < (upward ? at + 1 : alphabet.length - at); ++step) {
      await tapInName(upward ? up : down);
    }
    await tapInName(place % 2 === 0 ? right : a);
  }
}

test('a whole visit from a gamepad alone is saved and replays', {timeout: 200000}, async () => {
  await page.check('#menu-repeat-option');
  await page.evaluate(() => document.activeElement.blur());  // the keys to the game again
  const first = await chosenRows(page);
  for (let item = 1; item <= 4; ++item) await nudge(down);
  await tap(right);  // RYCHLOST 5 -> 0
  for (let item = 3; item >= 0; --item) await nudge(up);
  assert.deepEqual(await chosenRows(page), first, 'back on NOVA GAMESA');
  for (const name of ['AB_9BA9_AB', '', '_9']) {
    await tap(start, () => gameShown(page), 'a game');
    await tap(back, () => pauseBoxShown(page), 'the pause box');
    await tap(start);  // KONIEC: the name entry opens once it is let go
    await waitFor(() => nameDialogShown(page), 'the name dialog');
    await spell(name);
    await tapInName(b);  // a place taken back and spelt again
    if (name) await spell(name.slice(-1));
    await tap(start);
    await waitForMenu(page);
  }
  for (let item = 1; item <= 5; ++item) await nudge(down);
  await tap(start);  // HIGHSCORE
  await waitFor(async () => (await chosenRows(page)) === null, 'the high scores');
  await tap(back);
  await waitForMenu(page);
  await tap(back);  // to KONIEC
  await setPadButton(page, start, true);
  await page.waitForSelector('#ended:not([hidden])');
  await setPadButton(page, start, false);

  const [download] = await Promise.all([page.waitForEvent('download'),
                                        page.click('#save-recording')]);
  const file = join(work, 'visit.vexa');
  await download.saveAs(file);
  const text = readFileSync(file, 'latin1');
  assert.doesNotMatch(text, /^\d+ unbound /m, 'a key typed without its key');
  // Every key is one of the pad's or one the name was spelt with.
  const keys = [...text.matchAll(/^\d+ (?:key|down|up) (\S+)/gm)].map((match) => match[1]);
  assert.ok(keys.length > 100, `${keys.length} keys`);
  const named = ['Up', 'Down', 'Left', 'Right', 'Space', 'Alt', 'Esc', 'Enter', 'Backspace'];
  for (const key of keys) {
    const make = key.startsWith('0x') ? parseInt(key, 16) & 0x7f : -1;
    const spelt = (make >= 0x02 && make <= 0x0c) || (make >= 0x10 && make <= 0x32);
    const pads = [0x48, 0x50, 0x4b, 0x4d, 0x39, 0x38, 0x01, 0x1c, 0x0e].includes(make);
    assert.ok(named.includes(key) || spelt || pads, `the key ${key}`);
  }

  const directory = mkdtempSync(join(work, 'verified-'));
  const report = JSON.parse(execFileSync(process.env.VEXA_REPLAY, ['--verify', file, '--json'],
                                         {cwd: directory, encoding: 'utf8'}));
  assert.equal(report.verdict, 'held', report.problem);
  assert.deepEqual(report.games.map((game) => [game.claimed.name, game.claimed.speed]),
                   [['AB_9BA9_AB', 0], ['Mr. Bezmen', 0], ['_9', 0]]);
  assert.deepEqual(report.table[1].slice(0, 3).map((entry) => entry.name),
                   ['_9', 'Mr. Bezmen', 'AB_9BA9_AB']);
});
