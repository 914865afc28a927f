// The reference pictures the page must match, from vexa-replay runs that
// play what the page's tests play.
import {replayShots} from './replay.mjs';

// A fresh start: the menu, a level a few frames in, then the game quit from
// the pause box, a name typed, and the way out through KONIEC; in the game's
// language (sk or en).
export function freshStartShots(language = 'sk') {
  return replayShots([
    '100 shot menu',
    '200 down Enter', '250 up Enter',
    '300 shot level',
    '600 down Esc', '650 up Esc',
    '800 shot paused',
    '900 down Enter', '950 up Enter',
    '1200 shot name',
    '1400 type A',
    '1800 down Enter', '1850 up Enter',
    '2300 down Esc', '2350 up Esc',
    '2600 down Enter', '2650 up Enter',
  ], ['menu', 'level', 'paused', 'name'], null, language);
}

// With the given vexa.dat: HIGHSCORE chosen (Down seen by the five passes
// starting at 60..180 ms), then the viewer opened.
export function viewerShots(vexaDat) {
  return replayShots([
    '35 down Down', '185 up Down',
    '230 shot chosen',
    '245 down Enter', '275 up Enter',
    '400 shot viewer',
    '500 down Esc', '530 up Esc',
    '700 down Esc', '730 up Esc',
    '900 down Enter', '930 up Enter',
  ], ['chosen', 'viewer'], vexaDat);
}

// A game started from the menu, run for the given number of frames and
// paused with Esc in its last: the pause box over that frame.
export function pausedGameShot(frames) {
  // Enter at 200 ms is seen by the eighth menu pass, whose Delay ended at
  // 210 ms; each game frame then takes 15 ms.
  const esc = 210 + 15 * frames;
  return replayShots([
    '200 down Enter', '250 up Enter',
    `${esc} down Esc`, `${esc + 50} up Esc`,
    `${esc + 300} shot paused`,
    `${esc + 400} down Enter`, `${esc + 450} up Enter`,
    `${esc + 900} down Enter`, `${esc + 950} up Enter`,
    `${esc + 1400} down Esc`, `${esc + 1450} up Esc`,
    `${esc + 1700} down Enter`, `${esc + 1750} up Enter`,
  ], ['paused']).paused;
}
