// What one frame of the page's game costs on the renderer's main thread, by
// phase, as the mean over the frames of some seconds of a game at the
// default speed (Up held): the stack rewound into the program after a
// sleep (up to its first look at the page's keys), the rest of the frame
// with its present (of which the canvas's putImageData), the JavaScript of
// the pace up to the sleep's timer, and the stack unwound to it. It wraps
// the page's Asyncify.doRewind, VexaKeys.take, VexaPace.sleepUntil and
// VexaScreen.show, so it measures the build of this Emscripten only; the
// page's clock is coarse, each figure is a mean of hundreds.
// Usage: node web/bench/frame_phases.mjs SITE_FOLDER [seconds]
import {setTimeout as sleep} from 'node:timers/promises';

import {openBrowser} from '../tests/support/browser.mjs';
import {servePage} from '../tests/support/server.mjs';

import {startGameAtSurface} from './game_start.mjs';

const [folder, secondsText = '8'] = process.argv.slice(2);
if (!folder) {
  console.error('usage: node web/bench/frame_phases.mjs SITE_FOLDER [seconds]');
  process.exit(2);
}

function wrapPhases() {
  const spent = {frames: 0, rewind: 0, frame: 0, shown: 0, pace: 0, unwind: 0};
  let rewindStart = 0;
  let keysTaken = 0;
  let sleepEntered = 0;
  let paceDone = 0;
  const take = VexaKeys.take;
  VexaKeys.take = (chars) => {
    if (!keysTaken) keysTaken = performance.now();
    return take(chars);
  };
  const sleepUntil = VexaPace.sleepUntil;
  VexaPace.sleepUntil = (targetMs, frame) => {
    sleepEntered = performance.now();
    const slept = sleepUntil(targetMs, frame);
    paceDone = performance.now();
    return slept;
  };
  const show = VexaScreen.show;
  VexaScreen.show = (...rectangle) => {
    const start = performance.now();
    show(...rectangle);
    spent.shown += performance.now() - start;
  };
  const doRewind = Asyncify.doRewind;
  Asyncify.doRewind = (data) => {
    rewindStart = performance.now();
    keysTaken = 0;
    const result = doRewind(data);
    const end = performance.now();
    if (!keysTaken) return result;  // not a frame's sleep: no keys taken after it
    ++spent.frames;
    spent.rewind += keysTaken - rewindStart;
    spent.frame += sleepEntered - keysTaken;
    spent.pace += paceDone - sleepEntered;
    spent.unwind += end - paceDone;
    return result;
  };
  window.vexaFramePhases = spent;
}

const server = await servePage(folder);
const browser = await openBrowser();
try {
  const context = await browser.screen({width: 1920, height: 1080});
  const page = await context.newPage();
  await page.goto(server.url);
  await startGameAtSurface(page);
  await sleep(4000);  // past the first seconds' compiling
  await page.evaluate(wrapPhases);
  await sleep(Number(secondsText) * 1000);
  const spent = await page.evaluate(() => window.vexaFramePhases);
  const each = (ms) => `${(1000 * ms / spent.frames).toFixed(1)} µs`;
  console.log(`${spent.frames} frames; a frame on the main thread: rewound ${each(spent.rewind)}, ` +
              `the frame and its present ${each(spent.frame)} (putImageData ${each(spent.shown)}), ` +
              `the pace to its timer ${each(spent.pace)}, unwound ${each(spent.unwind)}`);
} finally {
  await browser.close();
  await server.close();
}
