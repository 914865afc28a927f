// The reference pictures the page must match, from vexa-replay runs that
// play what the page's tests play.
import {replayShots} from './replay.mjs';

// A fresh start: the menu, a level a few frames in, then the game quit from
// the pause box, a name typed, and the way out through KONIEC.
export function freshStartShots() {
  return replayShots([
    '100 shot menu',
    '200 down Enter', '250 up Enter',
    '300 shot level',
    '600 down Esc', '650 up Esc',
    '900 down Enter', '950 up Enter',
    '1400 type A',
    '1800 down Enter', '1850 up Enter',
    '2300 down Esc', '2350 up Esc',
    '2600 down Enter', '2650 up Enter',
  ], ['menu', 'level']);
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
