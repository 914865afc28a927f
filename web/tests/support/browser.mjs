// Debian's Chromium, headless, in a new empty profile, through playwright-core.
import {execFileSync} from 'node:child_process';
import {mkdtempSync, rmSync} from 'node:fs';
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

const flags = [
  '--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
];

// One browser profile: its pages share localStorage, as tabs of one user do.
export async function openProfile() {
  const profile = mkdtempSync(join(tmpdir(), 'vexa-profile-'));
  const args = process.getuid?.() === 0 ? [...flags, '--no-sandbox'] : flags;
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(),
    headless: true,
    args,
    viewport: {width: 800, height: 600},
  });
  return {
    context,
    async close() {
      await context.close();
      rmSync(profile, {recursive: true, force: true});
    },
  };
}
