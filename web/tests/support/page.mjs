// Driving the page as a player does: opening it, holding keys, reading the
// menu and the stored high-score table.
import {deadlineMs} from './browser.mjs';
import {brown, canvasPicture, countColour, lightBlue, rowsOf, white} from './pictures.mjs';

export const panel = [10, 139, 230, 339];  // the menu panel's frame
export const listBox = [11, 150, 229, 338];  // the main list inside it

export async function openPage(context, url) {
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(url);
  return {page, errors};
}

export async function waitFor(check, what, timeoutMs = deadlineMs) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    if (await check()) return;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// Waits in the page for the function of its arguments to hold.
function waitInPage(page, check, argument, what) {
  return page.waitForFunction(check, argument, {polling: 50, timeout: deadlineMs})
      .catch((error) => {
        throw new Error(`timed out waiting for ${what}: ${error.message}`);
      });
}

// The main list on the canvas: the panel's frame, the title MENU (not the
// wider HIGHSCORE of the viewer) and a chosen item.
function mainListDrawn([[x1, y1, x2, y2], [lx1, ly1, lx2, ly2]]) {
  const context = document.getElementById('screen').getContext('2d');
  const colour = (x, y) => {
    const [r, g, b] = context.getImageData(x, y, 1, 1).data;
    return (r << 16) | (g << 8) | b;
  };
  const has = (wanted, bx1, by1, bx2, by2) => {
    const {data} = context.getImageData(bx1, by1, bx2 - bx1 + 1, by2 - by1 + 1);
    for (let i = 0; i < data.length; i += 4) {
      if (((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]) === wanted) return true;
    }
    return false;
  };
  const white = 0xffffff;
  const brown = 0xaa5500;
  const titleY = (y1 + y2) / 2 - 70;
  return [[x1, y1], [x2, y2], [x1, y2], [x2, y1]].every(([x, y]) => colour(x, y) === white) &&
      has(white, 20, titleY - 4, 51, titleY + 3) && !has(white, 56, titleY - 4, 95, titleY + 3) &&
      has(brown, lx1, ly1, lx2, ly2);
}

export async function waitForMenu(page) {
  await waitInPage(page, mainListDrawn, [panel, listBox], 'the menu');
}

// The program's steps as the page sees them: each sleep it begins (the
// frames of Delay and the wait passes of its boxes) is counted, and the
// key events it takes are noted with the frames begun. A test may hold the
// program at the start of a sleep, as a loaded machine can, to hand it keys
// exactly there: it takes them as that sleep ends. Installed once a load.
async function watchSteps(page) {
  await page.evaluate(() => {
    if (window.vexaSteps) return;
    const steps = {
      count: 0, frames: 0, holdAt: null, held: false, open: null, pressPasses: 0, taken: [],
    };
    const sleepUntil = VexaPace.sleepUntil;
    VexaPace.sleepUntil = async (targetMs, frame) => {
      ++steps.count;
      if (frame) ++steps.frames;
      if (steps.count === steps.holdAt) {
        steps.held = true;
        await new Promise((resolve) => {
          steps.open = resolve;
        });
        steps.held = false;
      }
      return sleepUntil(targetMs, frame);
    };
    const take = VexaKeys.take;
    VexaKeys.take = (charsPtr) => {
      const taken = take(charsPtr);
      if (taken < 0) return taken;
      const scan = taken & 0xff;
      steps.taken.push({scan, step: steps.count, frames: steps.frames});
      // A press: the program holds at the sleep after the passes that see it.
      if (steps.pressPasses > 0 && scan !== 0 && scan < 0x80) {
        steps.holdAt = steps.count + steps.pressPasses;
        steps.pressPasses = 0;
      }
      return taken;
    };
    // Holds at the sleep numbered step from now on, and lets the program go
    // on from the sleep it is held in.
    steps.holdNext = (step) => {
      steps.holdAt = step;
      steps.pressPasses = 0;
      if (steps.held) steps.open();
    };
    window.vexaSteps = steps;
  });
}

function keysTaken(page) {
  return page.evaluate(() => !VexaKeys.waiting());
}

// The sleeps the program has begun since the page loaded.
export async function stepCount(page) {
  await watchSteps(page);
  return page.evaluate(() => vexaSteps.count);
}

// Lets the program run to the start of the sleep numbered step (by default
// the next one) and holds it there; act() then hands it keys (or saves its
// picture) in that very frame. The program stays held until the next
// holdAt or goOn.
export async function holdAt(page, step = null, act = async () => {}) {
  await watchSteps(page);
  const {at, count} = await page.evaluate((wanted) => {
    const next = wanted ?? vexaSteps.count + 1;
    if (vexaSteps.count >= next) return {at: next, count: vexaSteps.count};
    vexaSteps.holdNext(next);
    return {at: next, count: null};
  }, step);
  if (count !== null) throw new Error(`the program is at sleep ${count}, past ${at}`);
  await waitInPage(page, (held) => vexaSteps.held && vexaSteps.count === held, at, `sleep ${at}`);
  await act();
}

// Lets a program held by holdAt go on.
export async function goOn(page) {
  await page.evaluate(() => vexaSteps.holdNext(null));
}

// Presses with down() and lets go with up() once the given passes of the
// program have seen the key held, however slow the machine: the program
// waits at the start of its next sleep until the release has come. A key
// that ends the program is let go at its end.
export async function holdFor(page, passes, down, up) {
  await watchSteps(page);
  await waitFor(() => keysTaken(page), 'the program to take the keys before');
  await page.evaluate((count) => {
    vexaSteps.pressPasses = count;
  }, passes);
  await down();
  await waitInPage(page, () => vexaSteps.held || !VexaRun.running(), null,
                   'the program to see the press');
  const ended = await page.evaluate(() => !VexaRun.running());
  await up();
  if (ended) return;
  await waitInPage(page, () => VexaKeys.waiting(), null, 'the release in the page');
  await goOn(page);
  await waitFor(() => keysTaken(page), 'the program to take the release');
}

// The key held for the given passes of the program: one moves the menu's
// selection by one item.
export async function pressKey(page, key, passes = 1) {
  await holdFor(page, passes, () => page.keyboard.down(key), () => page.keyboard.up(key));
}

// The rows of the chosen (brown) item of the main list.
export async function chosenRows(page) {
  return rowsOf(await canvasPicture(page), brown, listBox);
}

// Steps through the main list, a press at a time, until the chosen item
// sits on the given rows.
export async function chooseItemAt(page, rows) {
  if (!rows) throw new Error('no item to choose');
  for (let step = 0; step < 10; ++step) {
    const now = await chosenRows(page);
    if (now && now[0] === rows[0]) return;
    await pressKey(page, now && now[0] > rows[0] ? 'ArrowUp' : 'ArrowDown');
  }
  throw new Error(`could not choose the item at rows ${rows}`);
}

// The first item of the main list chosen, wherever the selection was.
export async function chooseFirstItem(page) {
  await pressKey(page, 'ArrowUp', 8);
}

export async function gameShown(page) {
  return countColour(await canvasPicture(page), white, [0, 100, 639, 100]) > 500;
}

export async function waitForGame(page) {
  await waitFor(() => gameShown(page), 'the surface line of a game');
}

// Waits until the program has begun the given count of sleeps more.
export async function waitForSteps(page, count) {
  const end = await stepCount(page) + count;
  await waitInPage(page, (at) => vexaSteps.count >= at, end, `${count} more frames`);
}

// The key events the program has taken since the page loaded.
export async function takenCount(page) {
  await watchSteps(page);
  return page.evaluate(() => vexaSteps.taken.length);
}

export async function waitForTaken(page, count) {
  await waitInPage(page, (n) => vexaSteps.taken.length >= n, count, `${count} key events taken`);
}

// The start times of the program's next frames, the given count of them
// after the one it is in.
export async function nextFrameTimes(page, count) {
  await waitForSteps(page, count + 1);
  return page.evaluate((n) => VexaPace.frameTimes().slice(-n), count + 1);
}

export const pauseBox = [219, 0, 419, 30];
export const nameDialog = [169, 70, 469, 130];

export async function pauseBoxShown(page) {
  return countColour(await canvasPicture(page), lightBlue, pauseBox) >= 1000;
}

export async function nameDialogShown(page) {
  return countColour(await canvasPicture(page), lightBlue, nameDialog) >= 5000;
}

export async function storedTable(page) {
  const stored = await page.evaluate(() => localStorage.getItem('vexa.dat'));
  return stored === null ? null : Buffer.from(stored, 'base64');
}

// The game quit from the pause box, then a name typed into the table; back
// at the menu.
export async function quitAndTakeName(page, name) {
  await pressKey(page, 'Escape');
  await waitFor(() => pauseBoxShown(page), 'the pause box');
  await pressKey(page, 'Enter');
  await waitFor(() => nameDialogShown(page), 'the name dialog');
  await page.keyboard.type(name);
  await pressKey(page, 'Enter');
  await waitForMenu(page);
}

// The rank of the name in the difficulty's table, or 0.
export function rankOf(table, name, difficulty = 2) {
  for (let rank = 1; rank <= 10; ++rank) {
    if (record(table, difficulty, rank).name === name) return rank;
  }
  return 0;
}

// The record of the table (difficulty 1..3, rank 1..10).
export function record(table, difficulty, rank) {
  const start = ((difficulty - 1) * 10 + rank - 1) * 13;
  const bytes = table.subarray(start, start + 13);
  return {
    name: bytes.subarray(1, 1 + Math.min(bytes[0], 10)).toString('latin1'),
    score: bytes.readInt16LE(11),
  };
}

export function consoleText(page) {
  return page.evaluate(() => VexaConsole.text());
}

// The first press of the scan code the program took: the sleeps and the
// frames it had begun then, {step, frames}.
export async function firstPress(page, scan) {
  const taken = await page.evaluate(() => vexaSteps.taken);
  const press = taken.find((event) => event.scan === scan);
  if (!press) throw new Error(`no press of scan code ${scan} taken`);
  return press;
}
