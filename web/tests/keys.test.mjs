// The keys of the page: the game's keys keep their defaults from the page
// while it plays, numpad arrows included, and no other key does; Tab leaves
// the picture; after KONIEC the keys are the browser's and "Start again"
// has the focus.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {openBrowser} from './support/browser.mjs';
import {chooseFirstItem, chosenRows, goOn, holdAt, holdFor, pressKey, waitForMenu} from
    './support/page.mjs';
import {servePage} from './support/server.mjs';

let server;
let browser;
let page;

before(async () => {
  server = await servePage(process.env.VEXA_WEB_DIR);
  browser = await openBrowser();
  // Tall enough for the panel below the picture, so the page can scroll.
  const context = await browser.screen({width: 700, height: 760});
  page = await context.newPage();
  await page.goto(server.url);
  await waitForMenu(page);
  // Runs after the page's own handlers: what they left of each key's default.
  await page.evaluate(() => {
    window.vexaDefaults = [];
    window.addEventListener('keydown', (event) => window.vexaDefaults.push(
        {code: event.code, prevented: event.defaultPrevented}));
  });
});

after(async () => {
  await browser?.close();
  server?.close();
});

async function defaultPrevented(key) {
  await page.evaluate(() => {
    window.vexaDefaults = [];
  });
  await page.keyboard.press(key);
  const seen = await page.evaluate(() => window.vexaDefaults);
  return seen[seen.length - 1].prevented;
}

// A key of the numeric keypad with Num Lock off, as the browser reports it,
// held for one pass of the program.
async function pressNumpadArrow(code, key, keyCode) {
  const session = await page.context().newCDPSession(page);
  const event = {code, key, windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode,
                 location: 3};
  const send = (type) => session.send('Input.dispatchKeyEvent', {type, ...event});
  await holdFor(page, 1, () => send('rawKeyDown'), () => send('keyUp'));
  await session.detach();
}

// The same key where the page keeps none of it: nothing for the program to
// take.
async function sendNumpadArrow(code, key, keyCode) {
  const session = await page.context().newCDPSession(page);
  const event = {code, key, windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode,
                 location: 3};
  await session.send('Input.dispatchKeyEvent', {type: 'rawKeyDown', ...event});
  await session.send('Input.dispatchKeyEvent', {type: 'keyUp', ...event});
  await session.detach();
}

async function scrolled() {
  return page.evaluate(() => window.scrollY);
}

test('while the page plays, only the game\'s keys lose their defaults', async () => {
  const cases = [
    ['ArrowDown', true], ['Space', true], ['Enter', true], ['Escape', true],
    ['Control', true], ['Alt', true], ['Alt+ArrowLeft', true], ['Control+ArrowUp', true],
    ['PageDown', true], ['End', true], ['KeyQ', true], ['Digit7', true], ['Backspace', true],
    ['Tab', false], ['F5', false], ['F12', false], ['Control+KeyR', false], ['Control+KeyF', false],
    ['Control+PageDown', false], ['Alt+KeyD', false], ['Meta+ArrowLeft', false], ['Slash', false],
  ];
  // The program waits meanwhile and takes each press with its release, so
  // that Enter starts no game and Escape chooses nothing.
  await holdAt(page);
  const wrong = [];
  for (const [key, blocked] of cases) {
    if (await defaultPrevented(key) !== blocked) wrong.push(key);
    await page.focus('#screen');
  }
  await goOn(page);
  assert.deepEqual(wrong, []);
  await waitForMenu(page);
});

test('numpad arrows with Num Lock off move the menu, never the page', async () => {
  const room = await page.evaluate(() => document.scrollingElement.scrollHeight - innerHeight);
  assert.ok(room > 0, 'the page is taller than the window, so it could scroll');
  await page.focus('#screen');
  await chooseFirstItem(page);
  const before = await chosenRows(page);
  await pressNumpadArrow('Numpad2', 'ArrowDown', 40);
  assert.equal(await scrolled(), 0);
  assert.ok((await chosenRows(page))[0] > before[0], 'the selection went down');
  await pressNumpadArrow('Numpad8', 'ArrowUp', 38);
  assert.deepEqual(await chosenRows(page), before, 'and back up');
  assert.equal(await scrolled(), 0);
  // The same key scrolls the page where the focus is on a button.
  await page.focus('#fullscreen');
  await sendNumpadArrow('Numpad2', 'ArrowDown', 40);
  await page.waitForFunction(() => window.scrollY > 0);
  assert.deepEqual(await chosenRows(page), before, 'and the game does not see it');
  await page.evaluate(() => window.scrollTo(0, 0));
  await page.focus('#screen');
});

test('Tab leaves the picture for the page\'s buttons', async () => {
  await page.focus('#screen');
  const backwards = ['load-scores', 'download-scores', 'palette', 'language', 'menu-repeat-option',
                     'fill-option', 'fullscreen'];
  for (const id of backwards) {
    await page.keyboard.press('Shift+Tab');
    assert.equal(await page.evaluate(() => document.activeElement.id), id);
  }
  for (let step = 0; step < backwards.length; ++step) await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'screen', 'and back');
});

test('after KONIEC the keys are the browser\'s: Tab moves on, Enter starts again', async () => {
  await pressKey(page, 'Escape');  // the selection to KONIEC
  await pressKey(page, 'Enter');
  await page.waitForSelector('#ended:not([hidden])');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'again');
  assert.equal(await defaultPrevented('ArrowDown'), false, 'the handlers are off');
  await page.keyboard.press('Tab');
  assert.notEqual(await page.evaluate(() => document.activeElement.id), 'again');
  await page.keyboard.press('Shift+Tab');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'again');
  await Promise.all([page.waitForEvent('load'), page.keyboard.press('Enter')]);
  await waitForMenu(page);
});
