// Where the page's game spends beyond the bare canvas: the CPU time of every
// thread of the browser, from /proc/PID/task/TID/schedstat (nanoseconds),
// summed by process kind and thread name, in milliseconds per second. Each
// page named is measured in turn, in rounds, on a fresh page each time: a
// built site runs a game at the default speed (Up held), "floor" is
// bench/floor/. The table is the mean of the rounds, one column a page, so
// that two builds and the bare canvas compare in the same minutes.
// Usage: node web/bench/thread_use.mjs SITE_OR_floor... [--seconds S] [--rounds R] [--warm W]
import {readdirSync, readFileSync} from 'node:fs';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';
import {parseArgs} from 'node:util';
import {setTimeout as sleep} from 'node:timers/promises';

import {openBrowser} from '../tests/support/browser.mjs';
import {servePage} from '../tests/support/server.mjs';

import {startGameAtSurface} from './game_start.mjs';

const {values: options, positionals: pages} = parseArgs({
  allowPositionals: true,
  options: {seconds: {type: 'string', default: '10'}, rounds: {type: 'string', default: '3'},
            warm: {type: 'string', default: '3'}},
});
if (pages.length === 0) {
  console.error('usage: node web/bench/thread_use.mjs SITE_OR_floor... ' +
                '[--seconds S] [--rounds R] [--warm W]');
  process.exit(2);
}
const seconds = Number(options.seconds);
const rounds = Number(options.rounds);
const warmSeconds = Number(options.warm);

function parentOf(pid) {
  try {
    const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
    return Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
  } catch {
    return 0;  // gone meanwhile
  }
}

function ours(pid) {
  for (let at = pid; at > 1; at = parentOf(at)) {
    if (at === process.pid) return true;
  }
  return false;
}

// "renderer", "gpu-process", "utility", or "browser" for the main process.
function kindOf(command) {
  return command.match(/--type=([a-z-]+)/)?.[1] ?? 'browser';
}

// thread id -> {group, ns} for every thread of the browser now.
function threadTimes() {
  const times = new Map();
  for (const name of readdirSync('/proc')) {
    const pid = Number(name);
    if (!pid || !ours(pid)) continue;
    try {
      const command = readFileSync(`/proc/${pid}/cmdline`, 'utf8');
      if (!command.includes('chrom')) continue;
      for (const tid of readdirSync(`/proc/${pid}/task`)) {
        const thread = readFileSync(`/proc/${pid}/task/${tid}/comm`, 'utf8').trim();
        const ns = Number(readFileSync(`/proc/${pid}/task/${tid}/schedstat`, 'utf8').split(' ')[0]);
        times.set(`${pid}/${tid}`, {group: `${kindOf(command)} | ${thread}`, ns});
      }
    } catch {
      // gone meanwhile
    }
  }
  return times;
}

// group -> milliseconds run per second over the next seconds.
async function measure() {
  const before = threadTimes();
  await sleep(seconds * 1000);
  const use = new Map();
  for (const [id, thread] of threadTimes()) {
    const ran = thread.ns - (before.get(id)?.ns ?? 0);
    use.set(thread.group, (use.get(thread.group) ?? 0) + ran / 1e6 / seconds);
  }
  return use;
}

const floorFolder = join(dirname(fileURLToPath(import.meta.url)), 'floor');
const servers = new Map();
for (const each of new Set(pages)) {
  servers.set(each, await servePage(each === 'floor' ? floorFolder : each));
}
const browser = await openBrowser();
const measured = pages.map(() => []);
try {
  for (let round = 1; round <= rounds; ++round) {
    for (const [i, each] of pages.entries()) {
      const context = await browser.screen({width: 1920, height: 1080});
      const page = await context.newPage();
      await page.goto(servers.get(each).url);
      if (each !== 'floor') await startGameAtSurface(page);
      await sleep(warmSeconds * 1000);
      const use = await measure();
      measured[i].push(use);
      const total = [...use.values()].reduce((sum, ms) => sum + ms, 0);
      console.log(`round ${round}, ${each}: ${(total / 10).toFixed(2)} % of a core`);
      await context.close();
    }
  }
  const mean = (runs, group) => runs.reduce((sum, use) => sum + (use.get(group) ?? 0), 0) / runs.length;
  const groups = [...new Set(measured.flatMap((runs) => runs.flatMap((use) => [...use.keys()])))];
  const rows = groups.map((group) => [group, measured.map((runs) => mean(runs, group))])
      .filter(([, means]) => Math.max(...means) >= 0.3)
      .sort((a, b) => b[1][0] - a[1][0]);
  console.log(`ms per s, the mean of ${rounds} rounds: ` +
              pages.map((each, i) => `[${i + 1}] ${each}`).join(', '));
  const cell = (ms) => ms.toFixed(2).padStart(8);
  for (const [group, means] of rows) console.log(`${means.map(cell).join('')}  ${group}`);
  const totals = measured.map((runs) => runs.reduce(
      (sum, use) => sum + [...use.values()].reduce((a, b) => a + b, 0), 0) / runs.length);
  console.log(`${totals.map(cell).join('')}  all threads`);
} finally {
  await browser.close();
  for (const server of servers.values()) await server.close();
}
