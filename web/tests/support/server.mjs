// The page's own server (scripts/serve_page.py) on 127.0.0.1, on a free
// port, serving the built folder.
import {spawn} from 'node:child_process';
import {dirname, join} from 'node:path';
import {createInterface} from 'node:readline';
import {fileURLToPath} from 'node:url';

const script = join(dirname(fileURLToPath(import.meta.url)), '../../../scripts/serve_page.py');

export async function servePage(folder) {
  const server = spawn('python3', [script, folder, '0'], {stdio: ['ignore', 'pipe', 'inherit']});
  const lines = createInterface({input: server.stdout});
  const url = await new Promise((resolve, reject) => {
    server.once('exit', (code) => reject(new Error(`serve_page.py ended with ${code}`)));
    lines.once('line', (line) => resolve(line.replace(/^VEXA: /, '')));
  });
  const ended = new Promise((resolve) => server.once('exit', resolve));
  return {
    url,
    // Resolves once the server is gone.
    close() {
      server.kill();
      return ended;
    },
  };
}
