// One run of a test of the web pages: its work folder (with the downloads folder the pages save
// into), its checks, printed as they go and counted, the built pages (VEX_WEB) served and a
// headless Chromium started, and the steps these tests take on a program's page: opening it
// until its first frame, reading the canvas back, pointing and dragging on it, dropping a file on
// it, waiting for a download.
// At the end the browser and the server are closed and the work folder removed, or kept when a
// check failed (or VEX_KEEP is set); the run then ends with status 1 if any check failed.
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launchBrowser } from './browser.mjs';
import { serve } from '../../web/serve.mjs';

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Opens the program's page at URL and waits (at most 10 s) for its first frame.
export async function openProgram(page, url) {
  await page.goto(url);
  await page.waitForFunction(() => window.Module?.page?.figures.firstFrameMs !== null,
                             { timeout: 10000 });
}

// The canvas's 640x480 picture as RGB bytes (the page draws it opaque).
export async function canvasPixels(page) {
  const base64 = await page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const rgba = canvas.getContext('2d').getImageData(0, 0, 640, 480).data;
    let text = '';
    for (let i = 0; i < rgba.length; i += 4) {
      text += String.fromCharCode(rgba[i], rgba[i + 1], rgba[i + 2]);
    }
    return btoa(text);
  });
  return Buffer.from(base64, 'base64');
}

// The canvas's picture once it has stayed the same for two looks in a row (at most 10 s).
export async function settledPixels(page) {
  let last = await canvasPixels(page);
  for (let tries = 0; tries < 50; ++tries) {
    await sleep(200);
    const now = await canvasPixels(page);
    if (now.equals(last)) break;
    last = now;
  }
  return last;
}

// Page coordinates of the middle of logical pixel X Y.
export async function at(page, x, y) {
  const box = await page.evaluate(() => {
    const r = document.getElementById('screen').getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
  return [box.left + (x + 0.5) * box.width / 640, box.top + (y + 0.5) * box.height / 480];
}
export async function moveTo(page, x, y) {
  await page.mouse.move(...await at(page, x, y));
  await sleep(100);
}
// The drag of desktop_gestures.sh: BUTTON pressed at X0 Y0 and let go at X1 Y1.
export async function drag(page, button, x0, y0, x1, y1) {
  await moveTo(page, x0, y0);
  await page.mouse.down({ button });
  await sleep(200);
  await moveTo(page, Math.trunc((x0 + x1) / 2), Math.trunc((y0 + y1) / 2));
  await sleep(100);
  await moveTo(page, x1, y1);
  await sleep(200);
  await page.mouse.up({ button });
  await sleep(300);
}

// A drop of the file NAME with CONTENT (bytes) on the page, as a file manager drops one.
export const dropFile = (page, name, content) => page.evaluate((fileName, bytes) => {
  const files = new DataTransfer();
  files.items.add(new File([new Uint8Array(bytes)], fileName));
  document.dispatchEvent(new DragEvent('drop', { dataTransfer: files, cancelable: true }));
}, name, Array.from(content));

// Starts a run whose work folder is named after TEST.
export async function startRun(test) {
  const work = mkdtempSync(join(tmpdir(), `vex-${test}-`));
  const downloads = join(work, 'downloads');
  mkdirSync(downloads);
  const failures = [];
  const check = (ok, what) => {
    console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
    if (!ok) failures.push(what);
  };
  const server = await serve(process.env.VEX_WEB);
  const browser = await launchBrowser();

  // The file NAME once it is in the downloads folder (at most 10 s), or null.
  async function waitDownload(name) {
    const file = join(downloads, name);
    for (let tries = 0; tries < 100 && !existsSync(file); ++tries) await sleep(100);
    return existsSync(file) ? readFileSync(file) : null;
  }

  return {
    work,
    downloads,
    check,
    browser,
    site: `http://127.0.0.1:${server.address().port}/`,
    waitDownload,
    // Lets the page save its downloads into the downloads folder without asking.
    async allowDownloads(page) {
      const cdp = await page.createCDPSession();
      await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    },
    // Every error thrown on the page is a failed check.
    reportErrors(page) {
      page.on('pageerror', (error) => check(false, `page error: ${error.message}`));
    },
    // The editor's save of the bank under NAME with KEY (e, F2): the download, or null; the key
    // the editor then waits for is pressed.
    async saveAs(page, key, name) {
      await page.keyboard.press(key);
      await page.keyboard.type(name, { delay: 20 });
      await page.keyboard.press('Enter');
      const saved = await waitDownload(name);
      await page.keyboard.press('x');
      return saved;
    },
    // Closes the browser and the server and removes the work folder unless it is to be kept.
    async close() {
      await browser.close();
      server.close();
      if (failures.length > 0 || process.env.VEX_KEEP) console.log(`kept ${work}`);
      else rmSync(work, { recursive: true, force: true });
    },
    // After close: ends the process with status 1 if a check failed, else prints PASSED.
    finish(passed) {
      if (failures.length > 0) {
        console.log(`${failures.length} checks failed`);
        process.exit(1);
      }
      console.log(passed);
    },
  };
}
