// The real vexa-hall (VEXA_HALL) on 127.0.0.1, on a free port, keeping its
// hall in SQLite in a folder of its own, serving the built page and
// verifying with the built vexa-replay.
import {spawn} from 'node:child_process';
import {mkdtempSync, rmSync} from 'node:fs';
import {createServer} from 'node:net';
import {tmpdir} from 'node:os';
import {join} from 'node:path';

import {deadlineMs} from './browser.mjs';
import {waitFor} from './page.mjs';

function freePort() {
  return new Promise((resolve, reject) => {
    const probe = createServer();
    probe.once('error', reject);
    probe.listen(0, '127.0.0.1', () => {
      const {port} = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

async function answersAsHall(url) {
  try {
    const response = await fetch(new URL('/api/hall', url));
    return response.ok && (await response.json()).hall === 'vexa-hall';
  } catch {
    return false;  // not listening yet
  }
}

export async function startHall() {
  const program = process.env.VEXA_HALL;
  if (!program) throw new Error('set VEXA_HALL to the vexa-hall program');
  const folder = mkdtempSync(join(tmpdir(), 'vexa-hall-'));
  const port = await freePort();
  const server = spawn(program, [
    '--db', join(folder, 'hall.sqlite'), '--port', String(port),
    '--site', process.env.VEXA_WEB_DIR, '--replay', process.env.VEXA_REPLAY,
  ], {cwd: folder, stdio: ['ignore', 'inherit', 'inherit']});
  let exited = null;
  const ended = new Promise((resolve) => server.once('exit', (code, signal) => {
    exited = signal ?? code;
    resolve();
  }));
  const url = `http://127.0.0.1:${port}/`;
  try {
    await waitFor(async () => {
      if (exited !== null) throw new Error(`vexa-hall ended with ${exited}`);
      return answersAsHall(url);
    }, 'vexa-hall to answer', deadlineMs);
  } catch (error) {
    server.kill();
    await ended;
    rmSync(folder, {recursive: true, force: true});
    throw error;
  }
  return {
    url,
    // Resolves once the server is gone and its folder removed.
    async close() {
      if (exited === null) server.kill();
      await ended;
      rmSync(folder, {recursive: true, force: true});
    },
  };
}
