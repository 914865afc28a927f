// The game a page benchmark measures: started from the menu with Enter, the
// diver kept at the surface with Up held, so that no box stops it.
import {gameShown, waitFor, waitForMenu} from '../tests/support/page.mjs';

export async function startGameAtSurface(page) {
  await waitForMenu(page);
  await page.keyboard.down('Enter');
  await waitFor(() => gameShown(page), 'a game');
  await page.keyboard.up('Enter');
  await page.keyboard.down('ArrowUp');
}
