// Driving the page as a player does: opening it, holding keys, reading the
// menu and the stored high-score table.
import {brown, canvasPicture, rowsOf, white} from './pictures.mjs';

export const panel = [10, 139, 230, 339];  // the menu panel's frame
export const listBox = [11, 150, 229, 338];  // the main list inside it

export async function openPage(context, url) {
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(url);
  return {page, errors};
}

export async function waitFor(check, what, timeoutMs = 10000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    if (await check()) return;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

export async function menuShown(page) {
  const picture = await canvasPicture(page);
  const [x1, y1, x2, y2] = panel;
  return picture.at(x1, y1) === white && picture.at(x2, y2) === white &&
      picture.at(x1, y2) === white && picture.at(x2, y1) === white;
}

export async function waitForMenu(page) {
  await waitFor(() => menuShown(page), 'the menu');
}

// Longer than a frame, so that a poll of the key table sees it.
export async function holdKey(page, key, ms = 50) {
  await page.keyboard.down(key);
  await page.waitForTimeout(ms);
  await page.keyboard.up(key);
  await page.waitForTimeout(ms);
}

// The rows of the chosen (brown) item of the main list.
export async function chosenRows(page) {
  return rowsOf(await canvasPicture(page), brown, listBox);
}

// Steps through the main list, a short press at a time, until the chosen
// item sits on the given rows (a press may move it by one or two).
export async function chooseItemAt(page, rows) {
  if (!rows) throw new Error('no item to choose');
  for (let step = 0; step < 30; ++step) {
    const now = await chosenRows(page);
    if (now && now[0] === rows[0]) return;
    await holdKey(page, now && now[0] > rows[0] ? 'ArrowUp' : 'ArrowDown', 35);
    await page.waitForTimeout(40);
  }
  throw new Error(`could not choose the item at rows ${rows}`);
}

export async function storedTable(page) {
  const stored = await page.evaluate(() => localStorage.getItem('vexa.dat'));
  return stored === null ? null : Buffer.from(stored, 'base64');
}

// The game quit from the pause box, then a name typed into the table; back
// at the menu.
export async function quitAndTakeName(page, name) {
  await holdKey(page, 'Escape');
  await page.waitForTimeout(200);
  await holdKey(page, 'Enter');
  await page.waitForTimeout(300);
  await page.keyboard.type(name, {delay: 40});
  await page.waitForTimeout(200);
  await holdKey(page, 'Enter');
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

// Counts the program's Delays and notes, for each key event the program
// takes, how many Delays had begun: the frame that first sees it.
export async function watchTakenKeys(page) {
  await page.evaluate(() => {
    const log = {delays: 0, taken: []};
    const sleepUntil = VexaPace.sleepUntil;
    VexaPace.sleepUntil = (targetMs, frame) => {
      if (frame) ++log.delays;
      return sleepUntil(targetMs, frame);
    };
    const take = VexaKeys.take;
    VexaKeys.take = (charsPtr) => {
      const taken = take(charsPtr);
      if (taken >= 0) log.taken.push({scan: taken & 0xff, delays: log.delays});
      return taken;
    };
    window.vexaTakenKeys = log;
  });
}

// The Delays begun when the program took the first press of the scan code.
export async function delaysAtPress(page, scan) {
  const taken = await page.evaluate(() => window.vexaTakenKeys.taken);
  const press = taken.find((event) => event.scan === scan);
  if (!press) throw new Error(`no press of scan code ${scan} taken`);
  return press.delays;
}
