// Debian's Chromium, headless, through playwright-core: in a new empty
// profile, or as a browser whose contexts each emulate a screen.
import {execFileSync, spawn} from 'node:child_process';
import {existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync} from
    'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {chromium} from 'playwright-core';

function chromiumPath() {
  if (process.env.VEXA_CHROMIUM) return process.env.VEXA_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('which', [name], {encoding: 'utf8'}).trim();
    } catch {
      // not this name
    }
  }
  throw new Error('no chromium on PATH; set VEXA_CHROMIUM');
}

// Playwright's waits end here: only a broken page takes so long, a loaded
// machine may take many seconds.
export const deadlineMs = 60000;

const flags = [
  '--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
];

function chromiumFlags() {
  return process.getuid?.() === 0 ? [...flags, '--no-sandbox'] : flags;
}

// A new profile folder; with blockSiteData, its setting "Block all cookies
// and site data" is on, as a player may have it.
function newProfileFolder(blockSiteData) {
  const folder = mkdtempSync(join(tmpdir(), 'vexa-profile-'));
  if (blockSiteData) {
    mkdirSync(join(folder, 'Default'));
    writeFileSync(join(folder, 'Default', 'Preferences'),
                  JSON.stringify({profile: {default_content_setting_values: {cookies: 2}}}));
  }
  return folder;
}

// One browser profile: its pages share localStorage, as tabs of one user do.
export async function openProfile({blockSiteData = false} = {}) {
  const folder = newProfileFolder(blockSiteData);
  const context = await chromium.launchPersistentContext(folder, {
    executablePath: chromiumPath(),
    headless: true,
    args: chromiumFlags(),
    viewport: {width: 800, height: 600},
  });
  context.setDefaultTimeout(deadlineMs);
  return {
    context,
    async close() {
      await context.close();
      rmSync(folder, {recursive: true, force: true});
    },
  };
}

// A browser started as its own process group on a profile folder, so that
// it can be killed as a crash would end it: no page is told.
async function startKillable(folder) {
  const child = spawn(chromiumPath(), [
    ...chromiumFlags(), '--remote-debugging-port=0', `--user-data-dir=${folder}`, 'about:blank',
  ], {detached: true, stdio: ['ignore', 'ignore', 'pipe']});
  const endpoint = await new Promise((resolve, reject) => {
    let said = '';
    child.stderr.on('data', (text) => {
      said += text;
      const found = said.match(/DevTools listening on (ws:\S+)/);
      if (found) resolve(found[1]);
    });
    child.on('exit', () => reject(new Error(`chromium ended: ${said}`)));
  });
  child.stderr.resume();
  const browser = await chromium.connectOverCDP(endpoint);
  const context = browser.contexts()[0];
  context.setDefaultTimeout(deadlineMs);
  return {
    context,
    async kill() {
      const ended = new Promise((resolve) => child.once('exit', resolve));
      process.kill(-child.pid, 'SIGKILL');
      await ended;
    },
  };
}

// A profile whose browser can be killed and started again on it.
export function killableProfile() {
  const folder = newProfileFolder(false);
  let running = null;
  return {
    async start() {
      running = await startKillable(folder);
      return running.context;
    },
    async kill() {
      await running?.kill();
      running = null;
    },
    async close() {
      await this.kill();
      rmSync(folder, {recursive: true, force: true});
    },
    // Whether a file of the profile's local storage holds the text, in
    // either of the encodings Chromium keeps its values in.
    holdsOnDisk(text) {
      const encodings = [Buffer.from(text, 'latin1'), Buffer.from(text, 'utf16le')];
      const storage = join(folder, 'Default', 'Local Storage', 'leveldb');
      if (!existsSync(storage)) return false;
      return readdirSync(storage).some((name) => {
        const bytes = readFileSync(join(storage, name));
        return encodings.some((encoded) => bytes.includes(encoded));
      });
    },
  };
}

// A browser on a screen of the given device-pixel ratio, without a profile
// of its own; each context it opens is a fresh visitor with the given
// viewport and, if asked, a touch screen (a phone's) or a ratio emulated
// for its layout alone. The ratio is the browser's own, as
// on a real screen of that ratio: an emulated ratio alone makes Chromium
// lay the page out in CSS pixels and snap the canvas to them.
export async function openBrowser(ratio = 1) {
  const browser = await chromium.launch({
    executablePath: chromiumPath(),
    headless: true,
    args: [...chromiumFlags(), `--force-device-scale-factor=${ratio}`],
  });
  return {
    browser,
    async screen({width, height, touch = false, scale = ratio}) {
      const context = await browser.newContext({
        viewport: {width, height},
        deviceScaleFactor: scale,
        isMobile: touch,
        hasTouch: touch,
      });
      context.setDefaultTimeout(deadlineMs);
      return context;
    },
    close: () => browser.close(),
  };
}
