// Starts the system's Chromium, headless, for the tests that run in a browser. The browser is
// found on PATH (chromium, then chromium-headless-shell) or named by VEX_CHROMIUM; none is
// downloaded. Puppeteer gives each start a new empty profile and removes it at the close.
import { execFileSync } from 'node:child_process';
import puppeteer from 'puppeteer-core';

export function findChromium() {
  if (process.env.VEX_CHROMIUM) return process.env.VEX_CHROMIUM;
  for (const name of ['chromium', 'chromium-headless-shell']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {
      // not on PATH: try the next name
    }
  }
  throw new Error('no Chromium found: install Debian\'s chromium or set VEX_CHROMIUM');
}

// The background services are off: this machine's network is closed, and a test must not wait
// for look-ups that fail. The sandbox cannot start as root, so only root goes without it.
// `more` adds switches (a test that needs the browser's language pinned, say).
export async function launchBrowser(more = []) {
  const args = [
    '--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync', ...more,
  ];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: findChromium(), args, headless: true });
}
