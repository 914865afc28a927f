// A recording sent to the hall that serves the page, and the hall's answer
// in plain lines: each game that entered and at which place, each left out
// and why, or exactly why nothing did. Shared by the game's page and the
// hall's own page; every text from the hall is shown as text, never markup.
var VexaHallAnswer = (() => {
  const difficulties = {1: 'easy', 2: 'normal', 3: 'hard'};

  function difficultyName(difficulty) {
    return difficulties[difficulty] || `difficulty ${difficulty}`;
  }

  function points(score) {
    return score === 1 ? '1 point' : `${score} points`;
  }

  function enteredLine(game) {
    return `Entered at place ${game.place} of ${difficultyName(game.difficulty)}: ` +
        `${game.name}, ${points(game.score)}, level ${game.level} (game ${game.game}).`;
  }

  function leftOutLine(game) {
    return `Game ${game.game} (line ${game.line}) left out: ${game.reason}.`;
  }

  function refused(status, answer, retryAfter) {
    const problem = answer && typeof answer.problem === 'string' ?
        answer.problem : `the hall answered ${status}`;
    const kind = answer && typeof answer.error === 'string' ? ` (${answer.error})` : '';
    const lines = [`Nothing entered${kind}: ${problem}.`];
    if (retryAfter) lines.push(`Try again in ${retryAfter} s.`);
    return {accepted: false, entered: false, lines};
  }

  function taken(answer) {
    const entered = Array.isArray(answer.entered) ? answer.entered : [];
    const leftOut = Array.isArray(answer.left_out) ? answer.left_out : [];
    const lines = [answer.already ? 'This recording is in the hall already; nothing was added.' :
                                    `Verified: ${answer.verdict}.`];
    lines.push(...entered.map(enteredLine), ...leftOut.map(leftOutLine));
    if (entered.length === 0 && leftOut.length === 0) lines.push('No game of it entered.');
    return {accepted: true, entered: entered.length > 0, lines};
  }

  const unreadable = {accepted: false, entered: false,
                      lines: ['Nothing entered: the hall\'s answer cannot be read.']};

  // Posts the recording's bytes; resolves to {accepted, entered, lines}:
  // whether the hall took it, whether a game of it entered, and what it said.
  async function send(bytes) {
    let response;
    try {
      response = await fetch('/api/runs', {method: 'POST', body: bytes,
                                           headers: {'Content-Type': 'text/plain'}});
    } catch (error) {
      return {accepted: false, entered: false,
              lines: ['Nothing entered: the hall cannot be reached.']};
    }
    let answer = null;
    try {
      answer = await response.json();
    } catch (error) {
      // no JSON: the status says what happened
    }
    if (response.status !== 200 && response.status !== 201) {
      return refused(response.status, answer, response.headers.get('Retry-After'));
    }
    try {
      return taken(answer);
    } catch (error) {
      return unreadable;  // not the answer of a hall
    }
  }

  // The answer's lines into the element, as text.
  function show(element, result) {
    element.replaceChildren(...result.lines.map((line) => {
      const paragraph = document.createElement('p');
      paragraph.textContent = line;
      return paragraph;
    }));
    element.dataset.entered = String(result.entered);
    element.hidden = false;
  }

  return {difficultyName, send, show};
})();
