// Colours for colour-blind players in the page: a palette chosen under
// Colours shows the paused game in its colours at once, the choice stays
// for the next visit, and the game's own colours come back when chosen.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {openBrowser} from './support/browser.mjs';
import {pauseBox, pauseBoxShown, pressKey, waitFor, waitForGame, waitForMenu} from
    './support/page.mjs';
import {canvasPicture, countColour, lightBlue} from './support/pictures.mjs';
import {servePage} from './support/server.mjs';

// Deuteranopia's pause box (colour 9) and obstacle stripes (colour 2), as
// docs/palettes.md lists them, and the game's own stripes.
const deuteranopiaBox = 0x9977ff;
const deuteranopiaStripes = 0x004433;
const gameStripes = 0x00aa00;
const whole = [0, 0, 639, 479];

let server;
let browser;

before(async () => {
  server = await servePage(process.env.VEXA_WEB_DIR);
  browser = await openBrowser();
});

after(async () => {
  await browser?.close();
  server?.close();
});

async function shownIn(page, box, stripes) {
  const picture = await canvasPicture(page);
  return countColour(picture, box, pauseBox) >= 1000 && countColour(picture, stripes, whole) > 0;
}

test('a palette recolours the picture at once and is kept for the next visit', async () => {
  // Whole factors here, with the panel below the picture.
  const context = await browser.screen({width: 1000, height: 700});
  const page = await context.newPage();
  await page.goto(server.url);
  await waitForMenu(page);
  assert.equal(await page.inputValue('#palette'), 'game');
  await pressKey(page, 'Enter');
  await waitForGame(page);
  await pressKey(page, 'Escape');
  await waitFor(() => pauseBoxShown(page), 'the pause box');

  await page.selectOption('#palette', 'deuteranopia');
  await waitFor(() => shownIn(page, deuteranopiaBox, deuteranopiaStripes),
                'the paused game in deuteranopia\'s colours');
  const picture = await canvasPicture(page);
  assert.equal(countColour(picture, gameStripes, whole), 0, 'no stripe left in the game\'s green');
  assert.equal(countColour(picture, lightBlue, whole), 0, 'no box left in the game\'s blue');

  await page.reload();
  await waitForMenu(page);
  assert.equal(await page.inputValue('#palette'), 'deuteranopia');
  await page.selectOption('#palette', 'game');
  await page.click('#screen');
  await pressKey(page, 'Enter');
  await waitForGame(page);
  await pressKey(page, 'Escape');
  await waitFor(() => shownIn(page, lightBlue, gameStripes), 'the game\'s own colours again');
  await context.close();
});
