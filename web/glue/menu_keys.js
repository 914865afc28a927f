// The page's "One item a press": Up and Down in the menu a press at a time,
// repeating while held (the window's [menu] key_repeat). Kept in the page's
// storage; the program asks for it at every pass.
var VexaMenuKeys = (() => {
  const key = 'vexa.menuKeyRepeat';
  let on = false;

  function stored() {
    try {
      return localStorage.getItem(key) === '1';
    } catch (error) {
      return false;
    }
  }

  function choose(chosen) {
    on = chosen;
    try {
      if (on) localStorage.setItem(key, '1');
      else localStorage.removeItem(key);
    } catch (error) {
      // no storage: the choice lasts for this visit
    }
  }

  function start() {
    const box = document.getElementById('menu-repeat-option');
    on = stored();
    box.checked = on;
    box.addEventListener('change', (event) => choose(event.target.checked));
  }

  return {start, on: () => on};
})();
