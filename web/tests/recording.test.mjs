// A whole visit played in the page as a player would (the speed set to the
// fastest, a game with a pick-up, a delivery, the weapon, a lost life, the
// pause box, a name typed with Backspace, a second game, the viewer,
// KONIEC), pictures saved along the way. vexa-replay on the saved recording
// must give the stored table, the console and every saved picture, pixel for
// pixel; --verify must find both games as claimed, and a copy saved after
// the first one must end there. Watched in the page, the recording ends by itself saying what the
// visit said, and the stored table stays as it was; so does a recording
// made in the window.
import assert from 'node:assert/strict';
import {execFileSync, spawnSync} from 'node:child_process';
import {mkdtempSync, readdirSync, readFileSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, before, test} from 'node:test';

import {openProfile} from './support/browser.mjs';
import {chooseItemAt, chosenRows, consoleText, firstPress, goOn, holdAt, nameDialog, openPage,
        pauseBox, pressKey, storedTable, waitFor, waitForMenu, waitForSteps} from
    './support/page.mjs';
import {canvasPicture, countColour, lightBlue} from './support/pictures.mjs';
import {decodePng} from './support/png.mjs';
import {servePage} from './support/server.mjs';

const fixtures = new URL('../../tests/fixtures/recordings/', import.meta.url).pathname;
const itemY = [184, 199, 209, 219, 229, 239, 249, 264];  // the main list's rows
const green = 0x00aa00;
const red = 0xff5555;
const weaponFull = [66, 50, 106, 57];  // ZBRAN's value, green when full
const lostLife = [170, 70, 470, 130];  // SI MRTVY

let server;
let profile;
let page;
const work = mkdtempSync(join(tmpdir(), 'vexa-recording-'));
const pictures = [];  // the saved pictures' files, in order
let visit;  // what the visit left: its recording, console and stored table

before(async () => {
  server = await servePage(process.env.VEXA_WEB_DIR);
  profile = await openProfile();
  ({page} = await openPage(profile.context, server.url));
  await waitForMenu(page);
});

after(async () => {
  await profile?.close();
  await server?.close();
  rmSync(work, {recursive: true, force: true});
});

// NORMALNA's table: Ivan 3 and Maja 1 above every "pruk" 0.
function seededTable() {
  const record = (name, score) => {
    const bytes = Buffer.alloc(13);
    bytes[0] = name.length;
    bytes.write(name, 1, 'latin1');
    bytes.writeInt16LE(score, 11);
    return bytes;
  };
  const table = Array.from({length: 30}, () => record('pruk', 0));
  table[10] = record('Ivan', 3);
  table[11] = record('Maja', 1);
  return Buffer.concat(table);
}

// Presses Up or Down until the item is chosen, measured from item 0's rows.
async function chooseItem(index, first) {
  await chooseItemAt(page, [first + itemY[index] - itemY[0]]);
}

async function awaitColour(what, colour, least, box, ms = 15000) {
  await waitFor(async () => countColour(await canvasPicture(page), colour, box) >= least, what, ms);
}

// "Save picture", its download kept; the picture takes the keyboard back.
async function savePicture() {
  const [download] = await Promise.all([page.waitForEvent('download'),
                                        page.click('#save-picture')]);
  const file = join(work, download.suggestedFilename());
  await download.saveAs(file);
  pictures.push(file);
  await page.focus('#screen');
}

// "Save recording", its download kept as name; the picture takes the
// keyboard back.
async function saveRecording(name) {
  const [download] = await Promise.all([page.waitForEvent('download'),
                                        page.click('#save-recording')]);
  const file = join(work, name);
  await download.saveAs(file);
  await page.focus('#screen');
  return file;
}

// vexa-replay --verify's report on the recording, which must hold.
function verified(file) {
  const directory = mkdtempSync(join(work, 'verified-'));
  return JSON.parse(execFileSync(process.env.VEXA_REPLAY, ['--verify', file, '--json'],
                                 {cwd: directory, encoding: 'utf8'}));
}

// Each key seen by one pass of the name entry.
async function typeSlowly(text) {
  for (const key of text) await pressKey(page, key);
}

// The file chosen with "Watch a recording": the page reloads and shows it
// until it ends by itself.
async function watch(file) {
  await Promise.all([page.waitForEvent('load'), page.setInputFiles('#recording-file', file)]);
  await page.waitForSelector('#watching:not([hidden])');
  await page.waitForSelector('#ended:not([hidden])', {timeout: 150000});
  assert.match(await page.textContent('#ended-text'), /has ended\.$/);
}

test('a whole visit is played and saved as a recording', {timeout: 200000}, async () => {
  await page.evaluate((table) => localStorage.setItem('vexa.dat', table),
                      seededTable().toString('base64'));
  await page.reload();
  await waitForMenu(page);
  await page.focus('#screen');
  const first = (await chosenRows(page))[0];

  await chooseItem(4, first);
  await pressKey(page, 'ArrowRight');  // RYCHLOST 5 -> 0: frames of 10 ms
  await chooseItem(0, first);
  // The opening, in frames of 10 ms from the Enter that starts the game,
  // each key handed to the program in its very frame: the pearl dealt
  // beside the diver taken with Space, brought up and to the right into the
  // air over the boat, then Up held to stay at the surface.
  await pressKey(page, 'Enter');
  const {step: start} = await firstPress(page, 0x1c);
  const at = (frame, act) => holdAt(page, start + frame, act);
  await at(28, () => page.keyboard.down('Space'));
  await at(34, () => page.keyboard.up('Space'));
  await at(43, async () => {
    await page.keyboard.down('ArrowUp');
    await page.keyboard.down('ArrowRight');
  });
  await at(103, () => page.keyboard.up('ArrowRight'));
  await at(148, async () => {
    await savePicture();  // lets go of Up as the focus leaves the picture
    await page.keyboard.up('ArrowUp');
    await page.keyboard.down('ArrowUp');
  });
  await goOn(page);
  await awaitColour('a full weapon', green, 10, weaponFull, 40000);
  await pressKey(page, 'Alt', 10);
  await savePicture();
  await page.keyboard.up('ArrowUp');
  await pressKey(page, 'ArrowDown', 200);  // down among the fish, out of air
  await awaitColour('the lost life\'s box', red, 5000, lostLife, 60000);
  await savePicture();
  await pressKey(page, 'Enter', 10);
  await waitForSteps(page, 100);
  await pressKey(page, 'Escape', 10);
  await awaitColour('the pause box', lightBlue, 1000, pauseBox);
  await savePicture();
  await pressKey(page, 'Enter', 10);  // ENTER - KONIEC
  await awaitColour('the name dialog', lightBlue, 5000, nameDialog);
  await typeSlowly('Zuzkx');
  await pressKey(page, 'Backspace');
  await typeSlowly('a');
  await savePicture();
  await pressKey(page, 'Enter');
  await waitForMenu(page);
  const partway = await saveRecording('partway.vexa');

  await chooseItem(0, first);
  await pressKey(page, 'Enter');
  await waitForSteps(page, 100);
  await savePicture();
  await pressKey(page, 'Escape');
  await awaitColour('the second pause box', lightBlue, 1000, pauseBox);
  await pressKey(page, 'Enter');
  await awaitColour('the second name dialog', lightBlue, 5000, nameDialog);
  await typeSlowly('Bo');
  await pressKey(page, 'Enter');
  await waitForMenu(page);

  await chooseItem(5, first);
  await pressKey(page, 'Enter');
  await awaitColour('the high-score viewer', green, 20, [20, 325, 229, 335]);
  await savePicture();
  await pressKey(page, 'Escape');
  await waitForMenu(page);
  await chooseItem(7, first);
  await pressKey(page, 'Enter');
  await page.waitForSelector('#ended:not([hidden])');

  const recording = await saveRecording('visit.vexa');
  visit = {recording, partway, console: await consoleText(page), table: await storedTable(page)};
  assert.ok(visit.table.subarray(144, 149).equals(Buffer.from('Zuzka')), 'Zuzka at rank 2');
});

test('vexa-replay on the recording gives the visit exactly', () => {
  const directory = mkdtempSync(join(work, 'replayed-'));
  const console = execFileSync(process.env.VEXA_REPLAY,
                               ['--trace', 'trace.jsonl', '--shots', '.', visit.recording],
                               {cwd: directory, encoding: 'latin1'});
  assert.equal(console, visit.console);
  assert.ok(readFileSync(join(directory, 'vexa.dat')).equals(visit.table), 'the stored table');
  const shots = readdirSync(directory).filter((name) => name.endsWith('.png')).sort();
  assert.deepEqual(shots, pictures.map((file) => file.slice(file.lastIndexOf('/') + 1)));
  for (const file of pictures) {
    const saved = decodePng(readFileSync(file));
    const replayed = decodePng(readFileSync(join(directory, file.slice(file.lastIndexOf('/') + 1))));
    let wrong = 0;
    for (let y = 0; y < 480; ++y) {
      for (let x = 0; x < 640; ++x) wrong += saved.at(x, y) === replayed.at(x, y) ? 0 : 1;
    }
    assert.equal(wrong, 0, `${file}: ${wrong} pixels differ`);
  }

  // It was the visit played: every part of it is in the trace.
  const rows = readFileSync(join(directory, 'trace.jsonl'), 'latin1').trim().split('\n')
      .map((line) => JSON.parse(line));
  const games = [];
  let mode = 'menu';
  for (const row of rows) {
    if (row.mode === 'game' && mode === 'menu') games.push([]);
    if (row.mode === 'game') games.at(-1).push(row);
    mode = row.mode;
  }
  assert.equal(games.length, 2);
  const [game] = games;
  assert.ok(game.some((row, i) => i > 0 && row.t - game[i - 1].t === 10), 'frames of 10 ms');
  assert.ok(game.some((row) => row.diver[6] > 0), 'a pearl picked up');
  assert.ok(game.some((row) => row.score >= 1), 'a delivery');
  assert.ok(game.some((row) => row.diver[8] === 1), 'the weapon on');
  assert.ok(game.some((row) => row.lives === 1), 'a life lost');
  assert.match(readFileSync(visit.recording, 'latin1'), /down Backspace\n/);
});

test('the visit\'s recordings prove its games, the one saved part way up to its end', () => {
  const whole = verified(visit.recording);
  assert.equal(whole.verdict, 'held');
  assert.equal(whole.ending, 'quit');
  assert.deepEqual(whole.games.map((game) => [game.claimed.name, game.claimed.rank]),
                   [['Zuzka', 2], ['Bo', 4]]);
  assert.ok(whole.games.every((game) => game.wrong.length === 0 && game.line > 0));
  assert.doesNotMatch(readFileSync(visit.recording, 'latin1'), / end\n/, 'a finished visit');

  const partway = verified(visit.partway);
  assert.equal(partway.verdict, 'held');
  assert.equal(partway.ending, 'end');
  assert.deepEqual(partway.games.map((game) => game.claimed.name), ['Zuzka']);
  assert.match(readFileSync(visit.partway, 'latin1'), /\n\d+ end\n$/);
  // Replayed, it stops at its end with 0, the games before it counted.
  const directory = mkdtempSync(join(work, 'partway-'));
  const run = spawnSync(process.env.VEXA_REPLAY, [visit.partway], {cwd: directory,
                                                                    encoding: 'latin1'});
  assert.equal(run.status, 0, run.stderr);
  assert.match(run.stderr, /^recording saved at \d+ ms, the session going on; 1 game finished\n$/);
});

test('the recording watched in the page ends by itself, the stored table untouched',
     {timeout: 200000}, async () => {
       await watch(visit.recording);
       assert.equal(await consoleText(page), visit.console);
       assert.ok((await storedTable(page)).equals(visit.table));
       assert.equal(await page.isHidden('#save-recording'), true, 'nothing is recorded');
     });

test('the copy saved part way, watched in the page, stops at its end', {timeout: 200000},
     async () => {
       await watch(visit.partway);
       assert.match(await consoleText(page),
                    /recording saved at \d+ ms, the session going on; 1 game finished\n$/);
       assert.ok((await storedTable(page)).equals(visit.table));
     });

test('a recording made in the window plays in the page', {timeout: 60000}, async () => {
  await watch(join(fixtures, 'window.vexa'));
  assert.equal(await consoleText(page), readFileSync(join(fixtures, 'window.console.txt'),
                                                     'latin1'));
  assert.ok((await storedTable(page)).equals(visit.table));
});

test('a malformed recording dropped on the picture is refused before it opens', async () => {
  // A file dropped on the picture, as from a file manager.
  const drop = page.evaluate(() => {
    const files = new DataTransfer();
    files.items.add(new File(['0 table none\n10 down Nope\n'], 'bad.vexa'));
    document.getElementById('screen').dispatchEvent(
        new DragEvent('drop', {bubbles: true, cancelable: true, dataTransfer: files}));
  });
  await Promise.all([page.waitForEvent('load'), drop]);
  await page.waitForSelector('#ended:not([hidden])');
  assert.match(await page.textContent('#ended-text'), /exit status 2\./);
  assert.match(await consoleText(page), /vexa: \/watch\/bad\.vexa: line 2: unknown key\n$/);
  await page.click('#again');
  await waitForMenu(page);
  assert.equal(await page.isHidden('#watching'), true, 'the next load plays again');
});
