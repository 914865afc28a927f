// CPU use of the page in headless Chromium, over every process of the
// browser, each as a percentage of one core from /proc/PID/stat (user +
// system ticks), with the renderers' share. In rounds (five unless told),
// each on a fresh page: 10 s of a running game at the default speed, then
// 10 s of bench/floor/, a bare canvas changing as often as the game's (one
// more before the first round), so that each game's figure comes as a ratio
// to the bare canvases of the minutes just before and after it.
// The last round's game then waits in the pause box and in the name entry.
// Usage: node web/bench/cpu_use.mjs SITE_FOLDER [seconds] [WIDTHxHEIGHT] [rounds]
import {execFileSync} from 'node:child_process';
import {readdirSync, readFileSync} from 'node:fs';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';
import {setTimeout as sleep} from 'node:timers/promises';

import {openBrowser} from '../tests/support/browser.mjs';
import {gameShown, nameDialogShown, pauseBoxShown, waitFor, waitForMenu} from
    '../tests/support/page.mjs';
import {servePage} from '../tests/support/server.mjs';

const [folder, secondsText = '10', size = '1920x1080', roundsText = '5'] = process.argv.slice(2);
if (!folder) {
  console.error('usage: node web/bench/cpu_use.mjs SITE_FOLDER [seconds] [WIDTHxHEIGHT] [rounds]');
  process.exit(2);
}
const seconds = Number(secondsText);
const rounds = Number(roundsText);
const [width, height] = size.split('x').map(Number);
const hz = Number(execFileSync('getconf', ['CLK_TCK'], {encoding: 'utf8'}));

// pid -> {parent, ticks, command} of every process now.
function processes() {
  const all = new Map();
  for (const name of readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = readFileSync(`/proc/${name}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      const command = readFileSync(`/proc/${name}/cmdline`, 'utf8');
      all.set(Number(name), {parent: Number(fields[1]), ticks: Number(fields[11]) + Number(fields[12]),
                             command});
    } catch {
      // gone meanwhile
    }
  }
  return all;
}

// Ticks of the browser and all its descendants, and of its renderers.
function browserTicks(root) {
  const all = processes();
  const inTree = (pid) => {
    for (let at = pid; at > 1; at = all.get(at)?.parent ?? 0) {
      if (at === root) return true;
    }
    return false;
  };
  const ticks = new Map();
  for (const [pid, process] of all) {
    if (inTree(pid)) ticks.set(pid, process);
  }
  return ticks;
}

// The key held long enough for the game's poll to see it, then the wait
// for the picture it brings. The page's own functions are left as they
// are, so the figures are the page's alone.
async function pressUntil(page, key, shown, what) {
  await page.keyboard.down(key);
  await sleep(200);
  await page.keyboard.up(key);
  await waitFor(() => shown(page), what);
}

// Returns the share of a core over all browser processes.
async function measure(label, root) {
  const before = browserTicks(root);
  await sleep(seconds * 1000);
  const after = browserTicks(root);
  let all = 0;
  let renderer = 0;
  for (const [pid, process] of after) {
    const spent = process.ticks - (before.get(pid)?.ticks ?? 0);
    all += spent;
    if (process.command.includes('--type=renderer')) renderer += spent;
  }
  const share = (ticks) => (100 * ticks / hz / seconds).toFixed(1);
  console.log(`${label}: ${share(all)} % of a core over all browser processes ` +
              `(${all} ticks in ${seconds} s; the renderer ${share(renderer)} %)`);
  return 100 * all / hz / seconds;
}

// The lower of two windows: Chromium does work of its own in another
// renderer about half a minute after it starts, whatever the page does, and
// a wait's window may catch it.
async function measureWait(label, root) {
  return Math.min(await measure(label, root), await measure(`${label}, again`, root));
}

const server = await servePage(folder);
const floor = await servePage(join(dirname(fileURLToPath(import.meta.url)), 'floor'));
const browser = await openBrowser();
try {
  let root = null;
  const open = async (url) => {
    const context = await browser.screen({width, height});
    const page = await context.newPage();
    await page.goto(url);
    // The browser is this program's child; its processes are its descendants.
    root ??= [...processes()].find(([, each]) => each.parent === process.pid &&
                                              each.command.includes('chrom'))[0];
    return {context, page};
  };
  const measureBareCanvas = async (when) => {
    const bare = await open(floor.url);
    await sleep(1000);
    const share = await measure(
        `${when}: a bare 640 x 480 canvas at 2x, 11 rows changed every 15 ms`, root);
    await bare.context.close();
    return share;
  };
  const games = [];
  const bareCanvases = [await measureBareCanvas('before round 1')];
  let pause = 0;
  let name = 0;
  for (let round = 1; round <= rounds; ++round) {
    const {context, page} = await open(server.url);
    await waitForMenu(page);
    await pressUntil(page, 'Enter', gameShown, 'a game');  // NOVA GAMESA
    await sleep(1000);
    await page.keyboard.down('ArrowUp');  // the diver stays at the surface: no box stops the game
    games.push(await measure(`round ${round}: game at the default speed`, root));
    await page.keyboard.up('ArrowUp');
    if (round === rounds) {
      await pressUntil(page, 'Escape', pauseBoxShown, 'the pause box');
      await sleep(1000);
      pause = await measureWait('waiting in the pause box', root);
      await pressUntil(page, 'Enter', nameDialogShown, 'the name entry');  // ends the game
      await sleep(1000);
      name = await measureWait('waiting in the name entry', root);
      const picture = await page.evaluate(() => VexaLayout.picture());
      console.log(`(a ${width} x ${height} window, the picture at ${picture.factor}x)`);
    }
    await context.close();
    bareCanvases.push(await measureBareCanvas(`round ${round}`));
  }
  // Each game against the bare canvases just before and after it, whose
  // share drifts from minute to minute; the median round, as Chromium's own
  // work about half a minute after it starts falls into one round,
  // whichever page is open then.
  const ratios = games.map((game, i) => game / ((bareCanvases[i] + bareCanvases[i + 1]) / 2));
  const median = [...ratios].sort((a, b) => a - b)[Math.floor(rounds / 2)];
  console.log(`the game over the bare canvas: ${median.toFixed(2)} times, the median of ` +
              `${rounds} rounds (${ratios.map((ratio) => ratio.toFixed(2)).join(', ')}); ` +
              `pause box ${pause.toFixed(1)} %, name entry ${name.toFixed(1)} % ` +
              '(the lower of two windows)');
} finally {
  await browser.close();
  await server.close();
  await floor.close();
}
