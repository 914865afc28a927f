// The language of the game's screens and console, chosen on the page and kept
// in its storage. The program takes it when it starts, so a new choice starts
// the page again; where the storage keeps nothing, the address carries it.
var VexaLanguage = (() => {
  const key = 'vexa.language';
  const languages = ['sk', 'en'];

  function asked() {
    const named = new URLSearchParams(location.search).get('language');
    return languages.includes(named) ? named : null;
  }

  function stored() {
    try {
      const named = localStorage.getItem(key);
      return languages.includes(named) ? named : null;
    } catch (error) {
      return null;
    }
  }

  const chosen = asked() || stored() || 'sk';
  Module.arguments = ['--language', chosen];

  function choose(language) {
    let kept = false;
    try {
      localStorage.setItem(key, language);
      kept = true;
    } catch (error) {
      // no storage: the address keeps the choice
    }
    const address = new URL(location.href);
    if (kept) {
      address.searchParams.delete('language');
    } else {
      address.searchParams.set('language', language);
    }
    if (address.href === location.href) {
      location.reload();
    } else {
      location.assign(address.href);
    }
  }

  function listen() {
    // The canvas and the console speak the game's language.
    for (const id of ['screen', 'console']) {
      const element = document.getElementById(id);
      if (element) element.lang = chosen;
    }
    const choice = document.getElementById('language');
    if (!choice) return;
    choice.value = chosen;
    choice.addEventListener('change', () => choose(choice.value));
  }

  return {chosen: () => chosen, listen};
})();
