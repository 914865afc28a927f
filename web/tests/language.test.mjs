// The game in English in the page: chosen under Language, remembered in the
// page's storage (or, where it keeps nothing, in the address), a whole
// session played with every screen as the native program draws it in
// English, and Slovak back again.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {openProfile} from './support/browser.mjs';
import {consoleText, nameDialog, nameDialogShown, openPage, panel, pauseBox, pauseBoxShown,
        pressKey, rankOf, storedTable, waitFor, waitForGame, waitForMenu} from
    './support/page.mjs';
import {canvasPicture, drawnAsExpected, pngPicture} from './support/pictures.mjs';
import {freshStartShots} from './support/references.mjs';
import {servePage} from './support/server.mjs';

let server;
const profiles = [];

before(async () => {
  server = await servePage(process.env.VEXA_WEB_DIR);
});

after(async () => {
  for (const profile of profiles) await profile.close();
  server?.close();
});

// The page started again in the language chosen on it, at its menu.
async function chooseLanguage(page, language) {
  await Promise.all([page.waitForNavigation(), page.selectOption('#language', language)]);
  await waitForMenu(page);
  assert.equal(await page.inputValue('#language'), language);
}

async function panelAs(page, shot) {
  return drawnAsExpected(await canvasPicture(page), await pngPicture(page, shot), panel);
}

test('a whole session in English, remembered over a reload, then Slovak again', async () => {
  const profile = await openProfile();
  profiles.push(profile);
  const {page, errors} = await openPage(profile.context, server.url);
  await waitForMenu(page);
  const english = freshStartShots('en');
  const slovak = freshStartShots('sk');
  assert.equal(await panelAs(page, slovak.menu), 1, 'the Slovak menu by default');

  await chooseLanguage(page, 'en');
  assert.equal(await panelAs(page, english.menu), 1, 'the English menu');
  assert.equal(await page.getAttribute('#screen', 'lang'), 'en');

  await pressKey(page, 'Enter');
  await waitForGame(page);
  const level = await pngPicture(page, english.level);
  assert.equal(drawnAsExpected(await canvasPicture(page), level, [10, 10, 113, 57]), 1,
               'the status panel\'s gauges');
  assert.equal(drawnAsExpected(await canvasPicture(page), level, [540, 10, 629, 37]), 1,
               'the level and the lives');
  await pressKey(page, 'Escape');
  await waitFor(() => pauseBoxShown(page), 'the pause box');
  assert.equal(drawnAsExpected(await canvasPicture(page), await pngPicture(page, english.paused),
                               pauseBox), 1, 'the pause box');
  await pressKey(page, 'Enter');
  await waitFor(() => nameDialogShown(page), 'the name dialog');
  assert.equal(drawnAsExpected(await canvasPicture(page), await pngPicture(page, english.name),
                               nameDialog), 1, 'the name dialog');
  await page.keyboard.type('ENG');
  await pressKey(page, 'Enter');
  await waitForMenu(page);
  assert.ok(rankOf(await storedTable(page), 'ENG') > 0, 'the name stored as typed');

  await page.reload();
  await waitForMenu(page);
  assert.equal(await page.inputValue('#language'), 'en', 'the choice kept');
  assert.equal(await panelAs(page, english.menu), 1, 'the English menu again');

  await pressKey(page, 'Escape');
  await pressKey(page, 'Enter');
  await page.waitForSelector('#ended:not([hidden])');
  assert.ok((await consoleText(page)).endsWith('file written....\n'), await consoleText(page));
  assert.ok(!(await consoleText(page)).includes('subor'));

  await page.click('#again');
  await waitForMenu(page);
  await chooseLanguage(page, 'sk');
  assert.equal(await panelAs(page, slovak.menu), 1, 'the Slovak menu back');
  assert.deepEqual(errors, []);
});

test('where the storage keeps nothing, the address carries the choice', async () => {
  const profile = await openProfile({blockSiteData: true});
  profiles.push(profile);
  const {page} = await openPage(profile.context, server.url);
  await waitForMenu(page);
  await chooseLanguage(page, 'en');
  assert.equal(new URL(page.url()).searchParams.get('language'), 'en');
  assert.equal(await panelAs(page, freshStartShots('en').menu), 1, 'the English menu');
});
