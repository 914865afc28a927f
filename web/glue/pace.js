// The page's clock for Delay and the wait loops: a timer sleeps, and a
// sleep too short for one (nested timers wait at least 4 ms) takes a
// message-channel hop instead, which gives the browser its turn all the
// same; a wait loop's sleep also ends at a key event. Each sleep reads the
// gamepad too. Also keeps the times of the frames for the figures.
var VexaPace = (() => {
  const channel = new MessageChannel();
  const hops = [];
  channel.port1.onmessage = () => hops.shift()();

  function hop() {
    return new Promise((resolve) => {
      hops.push(resolve);
      channel.port2.postMessage(0);
    });
  }

  // A gamepad sends no events for its buttons: a wait reads it this often.
  const padPollMs = 16;
  // Below this a timer may oversleep: the floor of nested timers.
  const shortestTimerMs = 5;
  const frameLimit = 4000;
  const frameTimes = [];
  let firstShownMs = null;

  let wakeForKey = null;

  function keyArrived() {
    if (wakeForKey) wakeForKey();
  }

  function sleep(ms, endsAtKey) {
    return new Promise((resolve) => {
      const done = () => {
        wakeForKey = null;
        resolve();
      };
      // A timer drops the fraction of its milliseconds: rounded down it
      // would end just before the frame's end and need a second timer.
      const timer = setTimeout(done, Math.ceil(ms));
      if (endsAtKey) {
        wakeForKey = () => {
          clearTimeout(timer);
          done();
        };
      }
    });
  }

  async function sleepUntil(targetMs, frame) {
    if (frame) {
      frameTimes.push(performance.now());
      if (frameTimes.length > frameLimit) frameTimes.shift();
    }
    const waiting = !frame && VexaKeys.waiting();
    if (waiting || targetMs - performance.now() < shortestTimerMs) await hop();
    for (;;) {
      VexaPad.poll(frame);
      const left = targetMs - performance.now();
      if (left <= 0 || (!frame && VexaKeys.waiting())) return;
      await sleep(!frame && VexaPad.connected() ? Math.min(left, padPollMs) : left, !frame);
    }
  }

  function shown() {
    if (firstShownMs === null) firstShownMs = performance.now();
  }

  return {
    sleepUntil,
    keyArrived,
    shown,
    frameTimes: () => frameTimes.slice(),
    firstShownMs: () => firstShownMs,
  };
})();
