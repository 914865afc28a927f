// CPU use of the page in headless Chromium, over every process of the
// browser: 10 s in a running game at the default speed, then 10 s waiting in
// the pause box, then in the name entry, each as a percentage of one core
// from /proc/PID/stat (user + system ticks), with the renderer's own share;
// last, for comparison, the same for bench/floor/, a bare canvas changing as
// often as the game's.
// Usage: node web/bench/cpu_use.mjs SITE_FOLDER [seconds] [WIDTHxHEIGHT]
import {execFileSync} from 'node:child_process';
import {readdirSync, readFileSync} from 'node:fs';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';
import {setTimeout as sleep} from 'node:timers/promises';

import {openBrowser} from '../tests/support/browser.mjs';
import {holdKey, waitForMenu} from '../tests/support/page.mjs';
import {servePage} from '../tests/support/server.mjs';

const [folder, secondsText = '10', size = '1920x1080'] = process.argv.slice(2);
if (!folder) {
  console.error('usage: node web/bench/cpu_use.mjs SITE_FOLDER [seconds] [WIDTHxHEIGHT]');
  process.exit(2);
}
const seconds = Number(secondsText);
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
}

const server = await servePage(folder);
const browser = await openBrowser();
try {
  const context = await browser.screen({width, height});
  const page = await context.newPage();
  await page.goto(server.url);
  await waitForMenu(page);
  // The browser is this program's child; its processes are its descendants.
  const root = [...processes()].find(([, each]) => each.parent === process.pid &&
                                              each.command.includes('chrom'))[0];
  await holdKey(page, 'Enter', 200);  // NOVA GAMESA
  await sleep(1000);
  await measure('game at the default speed', root);
  await holdKey(page, 'Escape', 200);  // the pause box
  await sleep(1000);
  await measure('waiting in the pause box', root);
  await holdKey(page, 'Enter', 200);  // ends the game; the name entry waits
  await sleep(1000);
  await measure('waiting in the name entry', root);
  const picture = await page.evaluate(() => VexaLayout.picture());
  console.log(`(a ${width} x ${height} window, the picture at ${picture.factor}x)`);
  await context.close();

  const floor = await servePage(join(dirname(fileURLToPath(import.meta.url)), 'floor'));
  try {
    const bare = await browser.screen({width, height});
    await (await bare.newPage()).goto(floor.url);
    await sleep(1000);
    await measure('a bare 640 x 480 canvas at 2x, 11 rows changed every 15 ms', root);
  } finally {
    await floor.close();
  }
} finally {
  await browser.close();
  await server.close();
}
