import {deadlineMs} from './browser.mjs';

// A gamepad the test holds: navigator.getGamepads answers with it, and the
// browser tells of it as of a real one once the page listens for gamepads.
// Left unplugged, it comes only with plugInGamepad.
export async function stubGamepad(context, {pluggedIn = true} = {}) {
  await context.addInitScript((plugged) => {
    const buttons = Array.from({length: 17}, () => ({pressed: false, touched: false, value: 0}));
    window.vexaTestPad = {id: 'test pad', index: 0, connected: true, mapping: 'standard',
                          buttons, axes: [0, 0, 0, 0], timestamp: 0};
    window.vexaTestPadReads = 0;
    window.vexaTestPadTold = false;
    navigator.getGamepads = () => {
      ++window.vexaTestPadReads;
      return [plugged ? window.vexaTestPad : null, null, null, null];
    };
    // The page listens only part of the time, so an event sent at a moment
    // of the test's choosing could find nobody listening: it is told when
    // it next listens.
    const listen = window.addEventListener.bind(window);
    const stopListening = window.removeEventListener.bind(window);
    let listeners = 0;
    const tell = () => {
      if (window.vexaTestPadTold || !plugged || listeners === 0) return;
      window.vexaTestPadTold = true;
      const connected = new Event('gamepadconnected');
      connected.gamepad = window.vexaTestPad;
      window.dispatchEvent(connected);
    };
    window.addEventListener = (type, listener, options) => {
      listen(type, listener, options);
      if (type !== 'gamepadconnected') return;
      ++listeners;
      tell();
    };
    window.removeEventListener = (type, listener, options) => {
      stopListening(type, listener, options);
      if (type === 'gamepadconnected') --listeners;
    };
    window.vexaPlugInTestPad = () => {
      plugged = true;
      tell();
    };
  }, pluggedIn);
}

export function plugInGamepad(page) {
  return page.evaluate(() => window.vexaPlugInTestPad());
}

// Whether the page has been told of the pad.
export function gamepadTold(page) {
  return page.evaluate(() => window.vexaTestPadTold);
}

// The standard layout's buttons by their index.
export const padButtons = {
  a: 0, b: 1, back: 8, start: 9, up: 12, down: 13, left: 14, right: 15,
};

// Returns how often the page had read the pad by then.
export function setPadButton(page, index, down) {
  return page.evaluate(([i, pressed]) => {
    window.vexaTestPad.buttons[i] = {pressed, touched: pressed, value: pressed ? 1 : 0};
    return window.vexaTestPadReads;
  }, [index, down]);
}

// The button set, and read by the page since.
export async function setPadButtonSeen(page, index, down) {
  const reads = await setPadButton(page, index, down);
  await page.waitForFunction((before) => window.vexaTestPadReads > before, reads,
                             {polling: 5, timeout: deadlineMs});
}
