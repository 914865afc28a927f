// Playing without a keyboard: on a phone's touch screen the on-screen pad
// and buttons start a game, move the diver, pause, and the letter keys type
// a name; a gamepad (navigator.getGamepads answered by the test) plays a
// game, answers the pause box and spells a name.
import assert from 'node:assert/strict';
import {after, before, describe, test} from 'node:test';

import {openBrowser} from './support/browser.mjs';
import {gamepadTold, plugInGamepad, setPadButton, setPadButtonSeen, stubGamepad} from
    './support/gamepad.mjs';
import {nameDialogShown, pauseBoxShown, record, storedTable, takenCount, waitFor, waitForGame,
        waitForMenu, waitForSteps, waitForTaken} from './support/page.mjs';
import {canvasPicture, centreOf, yellow} from './support/pictures.mjs';
import {servePage} from './support/server.mjs';

const water = [0, 101, 639, 479];
const normal = 2;

let server;

before(async () => {
  server = await servePage(process.env.VEXA_WEB_DIR);
});

after(() => server?.close());

async function diver(page) {
  const centre = centreOf(await canvasPicture(page), yellow, water);
  assert.ok(centre, 'the diver is in the water');
  return centre;
}

function hasName(table, name) {
  for (let rank = 1; rank <= 10; ++rank) {
    if (record(table, normal, rank).name === name) return true;
  }
  return false;
}

describe('on a phone\'s touch screen', () => {
  let browser;
  let page;
  let touch;

  before(async () => {
    browser = await openBrowser(3);
    const context = await browser.screen({width: 390, height: 844, touch: true});
    page = await context.newPage();
    await page.goto(server.url);
    await waitForMenu(page);
    touch = await context.newCDPSession(page);
  });

  after(() => browser?.close());

  async function middleOf(selector) {
    const box = await page.locator(selector).boundingBox();
    return {x: box.x + box.width / 2, y: box.y + box.height / 2, box};
  }

  // A tap on a key's button, until the program has taken its press and
  // release.
  async function tap(selector) {
    const {x, y} = await middleOf(selector);
    const taken = await takenCount(page);
    await page.touchscreen.tap(x, y);
    await waitForTaken(page, taken + 2);
  }

  // A finger held on the point for the given frames of the program.
  async function press({x, y}, frames) {
    const taken = await takenCount(page);
    await touch.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [{x, y}]});
    await waitForTaken(page, taken + 1);
    await waitForSteps(page, frames);
    await touch.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
    await waitForTaken(page, taken + 2);
  }

  test('the pad and the buttons are shown, the keyboard is not needed', async () => {
    assert.equal(await page.isVisible('#pad'), true);
    assert.equal(await page.isVisible('#buttons'), true);
    assert.equal(await page.isVisible('#letters'), false);
  });

  test('a tap on Confirm starts a game; the pad moves the diver both ways', async () => {
    await tap('#buttons [data-code="Enter"]');
    await waitForGame(page);
    const {box} = await middleOf('#pad');
    const start = await diver(page);
    await press({x: box.x + box.width - 12, y: box.y + box.height / 2}, 30);
    const right = await diver(page);
    assert.ok(right.x > start.x + 5, `right: from ${start.x} to ${right.x}`);
    await press({x: box.x + 12, y: box.y + box.height / 2}, 30);
    const left = await diver(page);
    assert.ok(left.x < right.x - 5, `left: from ${right.x} to ${left.x}`);
  });

  test('Pause opens the pause box, Confirm ends the game, letter keys type the name', async () => {
    await tap('#buttons [data-code="Escape"]');
    await waitFor(() => pauseBoxShown(page), 'the pause box');
    await tap('#buttons [data-code="Enter"]');
    await page.waitForSelector('#letters:not([hidden])');
    await tap('#letters >> text="T"');
    await tap('#letters >> text="_"');
    await tap('#letters >> text="7"');
    await tap('#letters >> text="Enter"');
    await waitForMenu(page);
    assert.equal(await page.isVisible('#letters'), false, 'the letters close with the name');
    await page.reload();
    await waitForMenu(page);
    assert.ok(hasName(await storedTable(page), 'T_7'), 'T_7 in the stored table');
  });
});

// A browser whose page reads the pad the test holds, which comes as a real
// one does; at the menu.
async function openWithGamepad(stubbing) {
  const browser = await openBrowser();
  const context = await browser.screen({width: 800, height: 600});
  await stubGamepad(context, stubbing);
  const page = await context.newPage();
  await page.goto(server.url);
  await waitForMenu(page);
  return {browser, page};
}

describe('with a gamepad', () => {
  let browser;
  let page;

  before(async () => {
    ({browser, page} = await openWithGamepad());
  });

  after(() => browser?.close());

  // The pad moved by move(true) and back by move(false), held for the
  // given frames of the program after it took the press; until it has
  // taken the release.
  async function holdPad(move, frames) {
    const taken = await takenCount(page);
    await move(true);
    await waitForTaken(page, taken + 1);
    await waitForSteps(page, frames);
    await move(false);
    await waitForTaken(page, taken + 2);
  }

  function holdButton(index, frames = 1) {
    return holdPad((pressed) => setPadButton(page, index, pressed), frames);
  }

  function holdStick(x, frames) {
    return holdPad((pressed) => page.evaluate((at) => {
      window.vexaTestPad.axes[0] = at;
    }, pressed ? x : 0), frames);
  }

  test('no touch controls without a touch screen', async () => {
    assert.equal(await page.isVisible('#touch'), false);
  });

  test('Start starts a game; the D-pad and the stick move the diver', async () => {
    await holdButton(9);
    await waitForGame(page);
    const start = await diver(page);
    await holdButton(15, 30);  // D-pad right
    const right = await diver(page);
    assert.ok(right.x > start.x + 5, `D-pad: from ${start.x} to ${right.x}`);
    await holdStick(-1, 30);
    const left = await diver(page);
    assert.ok(left.x < right.x - 5, `stick: from ${right.x} to ${left.x}`);
  });

  test('Back opens the pause box and Back again goes on with the game', async () => {
    await holdButton(8);
    await waitFor(() => pauseBoxShown(page), 'the pause box');
    await waitForSteps(page, 3);  // the box's wait passes
    assert.equal(await pauseBoxShown(page), true, 'the box waits');
    await holdButton(8);
    await waitFor(async () => !(await pauseBoxShown(page)), 'the pause box answered');
    const going = await diver(page);
    await holdButton(15, 25);
    assert.ok((await diver(page)).x > going.x + 3, 'the game goes on');
  });

  // A button pressed and let go in the name entry, each read by the page;
  // the scan codes the program took for it, once it has taken `count`. A
  // key too many shows in the next button's.
  async function tapInName(index, count) {
    const taken = await takenCount(page);
    await setPadButtonSeen(page, index, true);
    await waitForTaken(page, taken + count);
    await setPadButtonSeen(page, index, false);
    return page.evaluate((from) => vexaSteps.taken.slice(from).map((key) => key.scan), taken);
  }

  test('in the name entry the pad spells a name with the keys a keyboard types', async () => {
    await holdButton(8);
    await waitFor(() => pauseBoxShown(page), 'the pause box');
    await holdButton(9);  // Start ends the game
    await waitFor(() => nameDialogShown(page), 'the name dialog');
    const up = 12;
    const down = 13;
    const left = 14;
    const right = 15;
    const backspace = [0x0e, 0x8e];
    const taps = [
      [up, [0x1e, 0x9e], 'A'], [up, [...backspace, 0x30, 0xb0], 'B'], [right, [], 'B'],
      [down, [0x0c, 0x8c], 'B_'], [down, [...backspace, 0x0a, 0x8a], 'B9'],
      [left, backspace, 'B'], [0, [], 'B'], [up, [0x1e, 0x9e], 'BA'],
      [1, backspace, 'B'], [down, [0x0c, 0x8c], 'B_'], [0, [], 'B_'], [up, [0x1e, 0x9e], 'B_A'],
    ];
    for (const [button, scans, name] of taps) {
      assert.deepEqual(await tapInName(button, scans.length), scans,
                       `button ${button} towards ${name}`);
    }
    await holdButton(9);
    await waitForMenu(page);
    await page.reload();
    await waitForMenu(page);
    assert.ok(hasName(await storedTable(page), 'B_A'), 'B_A in the stored table');
  });
});

describe('with a gamepad plugged in while the keyboard plays', () => {
  let browser;
  let page;

  before(async () => {
    ({browser, page} = await openWithGamepad({pluggedIn: false}));
  });

  after(() => browser?.close());

  test('the page looks for the pad only once the keys rest', {timeout: 90000}, async () => {
    await page.keyboard.down('Enter');
    await waitForGame(page);
    await page.keyboard.up('Enter');
    await page.keyboard.down('ArrowUp');
    await waitForSteps(page, 2);  // the lookout has seen the key
    await plugInGamepad(page);
    await waitForSteps(page, 300);  // more than a whole cycle of the lookout
    assert.equal(await gamepadTold(page), false, 'no lookout while a key is held');
    await page.keyboard.up('ArrowUp');
    await waitFor(() => gamepadTold(page), 'the pad found once the keys rest');
  });
});
