// The served folder and its server: only the page's own files, each
// compressible one with a .gz and a .br of the same bytes; the server
// listens on 127.0.0.1 alone, sends the compressed twin the browser takes,
// and lists no folder; a page once visited installs and plays offline.
import assert from 'node:assert/strict';
import {readdirSync, readFileSync} from 'node:fs';
import {get} from 'node:http';
import {join} from 'node:path';
import {after, before, test} from 'node:test';
import {brotliDecompressSync, gunzipSync} from 'node:zlib';

import {openProfile} from './support/browser.mjs';
import {openPage, waitForMenu} from './support/page.mjs';
import {decodePng} from './support/png.mjs';
import {servePage} from './support/server.mjs';

const folder = process.env.VEXA_WEB_DIR;
const compressible = ['index.html', 'sw.js', 'vexa.css', 'vexa.js', 'vexa.wasm', 'vexa.webmanifest',
                      'hall.html', 'hall.js', 'hall.css', 'hall_answer.js'];
const pictures = ['icon-192.png', 'icon-512.png'];

let server;

before(async () => {
  server = await servePage(folder);
});

after(() => server?.close());

function fetchRaw(path, acceptEncoding) {
  return new Promise((resolve, reject) => {
    const headers = acceptEncoding ? {'Accept-Encoding': acceptEncoding} : {};
    get(new URL(path, server.url), {headers}, (response) => {
      const parts = [];
      response.on('data', (part) => parts.push(part));
      response.on('end', () => resolve({status: response.statusCode, headers: response.headers,
                                        body: Buffer.concat(parts)}));
    }).on('error', reject);
  });
}

test('the folder holds the page\'s files and their compressed twins, nothing else', () => {
  const expected = [...pictures, ...compressible.flatMap((name) => [name, `${name}.br`, `${name}.gz`])];
  assert.deepEqual(readdirSync(folder).sort(), expected.sort());
  for (const name of compressible) {
    const bytes = readFileSync(join(folder, name));
    assert.ok(gunzipSync(readFileSync(join(folder, `${name}.gz`))).equals(bytes), `${name}.gz`);
    assert.ok(brotliDecompressSync(readFileSync(join(folder, `${name}.br`))).equals(bytes),
              `${name}.br`);
  }
});

test('the server answers with the twin the browser takes, and the right type', async () => {
  const wasm = readFileSync(join(folder, 'vexa.wasm'));
  const cases = [
    ['br', 'br', brotliDecompressSync],
    ['gzip, deflate, br', 'br', brotliDecompressSync],
    ['gzip', 'gzip', gunzipSync],
    ['', undefined, (body) => body],
    ['identity', undefined, (body) => body],
  ];
  for (const [accepted, encoding, decode] of cases) {
    const answer = await fetchRaw('/vexa.wasm', accepted);
    assert.equal(answer.status, 200);
    assert.equal(answer.headers['content-type'], 'application/wasm');
    assert.equal(answer.headers['content-encoding'], encoding, `for "${accepted}"`);
    assert.ok(decode(answer.body).equals(wasm), `the bytes for "${accepted}"`);
  }
  const page = await fetchRaw('/', 'gzip');
  assert.equal(page.headers['content-type'], 'text/html; charset=utf-8');
  assert.ok(gunzipSync(page.body).equals(readFileSync(join(folder, 'index.html'))));
});

test('no folder is listed and nothing outside the folder is served', async () => {
  for (const path of ['/Makefile', '/CMakeFiles/', '/web/', '/../CMakeCache.txt',
                      '/%2e%2e/CMakeCache.txt', '/site/index.html']) {
    assert.equal((await fetchRaw(path)).status, 404, path);
  }
});

test('the server listens on 127.0.0.1 only', () => {
  const port = Number(new URL(server.url).port).toString(16).toUpperCase().padStart(4, '0');
  const listening = (table) => readFileSync(table, 'utf8').split('\n').slice(1)
      .map((line) => line.trim().split(/\s+/))
      .filter((fields) => fields.length > 3 && fields[1].endsWith(`:${port}`) && fields[3] === '0A')
      .map((fields) => fields[1]);
  assert.deepEqual([...listening('/proc/net/tcp'), ...listening('/proc/net/tcp6')],
                   [`0100007F:${port}`]);
});

test('the manifest names the icons, drawn at their sizes', async () => {
  const manifest = JSON.parse((await fetchRaw('/vexa.webmanifest')).body);
  assert.equal(manifest.name, 'VEXA');
  for (const icon of manifest.icons) {
    const picture = decodePng((await fetchRaw(`/${icon.src}`)).body);
    assert.equal(`${picture.width}x${picture.height}`, icon.sizes, icon.src);
  }
});

test('once visited, the page plays with its server gone', async () => {
  const own = await servePage(folder);
  const profile = await openProfile();
  try {
    const {page} = await openPage(profile.context, own.url);
    await waitForMenu(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await own.close();
    await page.reload();
    await waitForMenu(page);
    assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null));
  } finally {
    await own.close();
    await profile.close();
  }
});
