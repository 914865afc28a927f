// The page's clock for Delay and the wait loops: a message-channel hop
// gives the browser its turn without the 4 ms floor of nested timers, and a
// timer sleeps the rest; a wait loop's sleep also ends at a key event. Also
// keeps the times of the frames for the figures.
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

  const frameLimit = 4000;
  const frameTimes = [];
  let firstShownMs = null;

  let wakeForKey = null;

  function keyArrived() {
    if (wakeForKey) wakeForKey();
  }

  async function sleepUntil(targetMs, frame) {
    if (frame) {
      frameTimes.push(performance.now());
      if (frameTimes.length > frameLimit) frameTimes.shift();
    }
    await hop();
    const left = targetMs - performance.now();
    if (left <= 0 || (!frame && VexaKeys.waiting())) return;
    await new Promise((resolve) => {
      const timer = setTimeout(resolve, left);
      if (frame) return;
      wakeForKey = () => {
        clearTimeout(timer);
        resolve();
      };
    });
    wakeForKey = null;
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
