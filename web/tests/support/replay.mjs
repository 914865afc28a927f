// Reference pictures from vexa-replay: the same core on the headless screen,
// driven by a script in virtual time.
import {execFileSync} from 'node:child_process';
import {mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';

// Runs the script (its lines joined) with vexa.dat as given (or none), in
// the game's language (sk or en), and returns the PNG of each shot, base64,
// by name.
export function replayShots(lines, shotNames, vexaDat = null, language = 'sk') {
  const replay = process.env.VEXA_REPLAY;
  if (!replay) throw new Error('set VEXA_REPLAY to the vexa-replay program');
  const directory = mkdtempSync(join(tmpdir(), 'vexa-replay-'));
  try {
    if (vexaDat) writeFileSync(join(directory, 'vexa.dat'), vexaDat);
    writeFileSync(join(directory, 'script.txt'), lines.join('\n') + '\n');
    execFileSync(replay, ['--language', language, 'script.txt'], {cwd: directory, stdio: 'ignore'});
    return Object.fromEntries(
        shotNames.map((name) => [name, readFileSync(join(directory, `${name}.png`), 'base64')]));
  } finally {
    rmSync(directory, {recursive: true, force: true});
  }
}
