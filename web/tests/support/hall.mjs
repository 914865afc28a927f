// The real vexa-hall (VEXA_HALL) on 127.0.0.1, on a free port it picks
// itself, keeping its hall in SQLite in a folder of its own, serving the
// built page and verifying with the built vexa-replay.
import {spawn} from 'node:child_process';
import {mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {createInterface} from 'node:readline';

export async function startHall() {
  const program = process.env.VEXA_HALL;
  if (!program) throw new Error('set VEXA_HALL to the vexa-hall program');
  const folder = mkdtempSync(join(tmpdir(), 'vexa-hall-'));
  const server = spawn(program, [
    '--db', join(folder, 'hall.sqlite'), '--port', '0',
    '--site', process.env.VEXA_WEB_DIR, '--replay', process.env.VEXA_REPLAY,
  ], {cwd: folder, stdio: ['ignore', 'inherit', 'pipe']});
  const ended = new Promise((resolve) => server.once('exit', resolve));
  // The line it says once it listens; what it says after goes to our own
  // standard error.
  const lines = createInterface({input: server.stderr});
  const url = await new Promise((resolve, reject) => {
    server.once('exit', (code, signal) => reject(new Error(`vexa-hall ended with ${signal ?? code}`)));
    lines.on('line', (line) => {
      const listening = line.match(/^vexa-hall: listening on (http:\S+\/),/);
      if (listening) resolve(listening[1]);
      else process.stderr.write(`${line}\n`);
    });
  }).catch((error) => {
    rmSync(folder, {recursive: true, force: true});
    throw error;
  });
  return {
    url,
    // Resolves once the server is gone and its folder removed.
    async close() {
      server.kill();
      await ended;
      rmSync(folder, {recursive: true, force: true});
    },
  };
}
