// The page plays offline once visited: its service worker (sw.js) keeps
// the page's files.
var VexaOffline = (() => {
  function keep() {
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker.register('sw.js').catch(() => {
      // not served over http(s) or from localhost: the page plays online only
    });
  }

  return {keep};
})();
