// The hall's page: each difficulty's best verified scores from /api/table,
// with a way to watch and download each recording, and the upload of a
// recording with the hall's answer. Everything the hall says is untrusted:
// shown as text, and a recording's hash only as the 64 hex digits it is.
(() => {
  const hashPattern = /^[0-9a-f]{64}$/;
  const columns = ['Place', 'Name', 'Speed', 'Score', 'Level', 'Date', '', ''];

  function element(id) {
    return document.getElementById(id);
  }

  function cell(row, text) {
    const td = row.insertCell();
    td.textContent = text;
    return td;
  }

  function linkCell(row, text, href) {
    const td = row.insertCell();
    if (href === null) return;
    const link = document.createElement('a');
    link.textContent = text;
    link.href = href;
    td.append(link);
  }

  // "2027-01-01T05:00:00Z" as "2027-01-01 05:00 UTC"; anything else as it is.
  function shownDate(date) {
    const found = /^(\d{4}-\d\d-\d\d)T(\d\d:\d\d):\d\dZ$/.exec(String(date));
    return found ? `${found[1]} ${found[2]} UTC` : String(date);
  }

  function entryRow(body, entry) {
    const row = body.insertRow();
    const hash = hashPattern.test(entry.recording) ? entry.recording : null;
    cell(row, String(entry.place));
    cell(row, String(entry.name)).className = 'name';
    cell(row, `${entry.speed} ms`);
    cell(row, String(entry.score));
    cell(row, String(entry.level));
    cell(row, shownDate(entry.date));
    linkCell(row, 'Watch', hash && `/#watch-hall=${hash}`);
    linkCell(row, 'Download', hash && `/api/recordings/${hash}?download=1`);
  }

  function difficultyTable({difficulty, entries}) {
    const table = document.createElement('table');
    table.dataset.difficulty = String(difficulty);
    const name = VexaHallAnswer.difficultyName(difficulty);
    table.createCaption().textContent =
        `${name[0].toUpperCase()}${name.slice(1)} (difficulty ${difficulty})`;
    const head = table.createTHead().insertRow();
    for (const title of columns) {
      const th = document.createElement('th');
      th.textContent = title;
      th.scope = 'col';
      head.append(th);
    }
    const body = table.createTBody();
    if (entries.length === 0) {
      const td = cell(body.insertRow(), 'No verified score yet.');
      td.colSpan = columns.length;
    }
    for (const entry of entries) entryRow(body, entry);
    return table;
  }

  async function showTable() {
    const state = element('table-state');
    try {
      const response = await fetch('/api/table', {cache: 'no-store'});
      if (!response.ok) throw new Error(`the hall answered ${response.status}`);
      const {difficulties} = await response.json();
      if (!Array.isArray(difficulties)) throw new Error('the hall\'s answer holds no table');
      element('difficulties').replaceChildren(
          ...difficulties.map((each) => difficultyTable({
            difficulty: each.difficulty,
            entries: Array.isArray(each.entries) ? each.entries : [],
          })));
      state.textContent = 'Best first; the speed is the delay of a frame, as the game sets it.';
      state.dataset.shown = 'true';
    } catch (error) {
      state.textContent = `The table cannot be shown: ${error.message}.`;
      state.dataset.shown = 'false';
    }
  }

  async function upload(file) {
    const answer = element('answer');
    answer.replaceChildren(document.createTextNode(`Sending ${file.name}...`));
    delete answer.dataset.entered;
    answer.hidden = false;
    VexaHallAnswer.show(answer, await VexaHallAnswer.send(await file.arrayBuffer()));
    await showTable();
  }

  const chooser = element('upload');
  chooser.onchange = () => {
    if (chooser.files.length > 0) upload(chooser.files[0]).finally(() => {
      chooser.value = '';
    });
  };
  showTable();
})();
