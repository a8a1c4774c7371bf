// The web pages and SVG drawings in headless Chromium: a drawing dropped on vexdraw's page, and
// one given through the Upload button, become the current shape as vexsvg converts it (the bank
// saved with F2 is the bank the desktop vexsvg writes of the drawing), without a question; 't'
// then shows the shape's records, Page Down is kept from the browser, and 'h' closes the table
// leaving the screen as it was; vexview's page refuses a drawing and loads nothing of it.
// Environment: VEX_WEB (the built pages), VEX_BIN (the desktop programs), VEX_SOURCE.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, existsSync, mkdirSync, copyFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launchBrowser } from './browser.mjs';
import { serve } from '../../web/serve.mjs';

const source = process.env.VEX_SOURCE;
const work = mkdtempSync(join(tmpdir(), 'vex-web-drawing-'));
const downloads = join(work, 'downloads');
mkdirSync(downloads);
const failures = [];
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
}
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

copyFileSync(join(source, 'examples/ship.svg'), join(work, 'ship.svg'));
execFileSync(join(process.env.VEX_BIN, 'vexsvg'), ['ship.svg', 'expected.g80'], { cwd: work });
const expected = readFileSync(join(work, 'expected.g80'));

// The canvas's picture as a base64 text of its RGBA bytes, once it has stayed the same for two
// looks in a row (at most 10 s).
const canvasPicture = (page) => page.evaluate(() => {
  const canvas = document.getElementById('screen');
  const rgba = canvas.getContext('2d').getImageData(0, 0, 640, 480).data;
  let text = '';
  for (let i = 0; i < rgba.length; ++i) text += String.fromCharCode(rgba[i]);
  return btoa(text);
});
async function settled(page) {
  let last = await canvasPicture(page);
  for (let tries = 0; tries < 50; ++tries) {
    await sleep(200);
    const now = await canvasPicture(page);
    if (now === last) break;
    last = now;
  }
  return last;
}

async function openProgram(page, url) {
  await page.goto(url);
  await page.waitForFunction(() => window.Module?.page?.figures.firstFrameMs !== null,
                             { timeout: 10000 });
}

// A drop of the file NAME with CONTENT on the page, as a file manager drops one.
const dropFile = (page, name, content) => page.evaluate((fileName, bytes) => {
  const files = new DataTransfer();
  files.items.add(new File([new Uint8Array(bytes)], fileName));
  document.dispatchEvent(new DragEvent('drop', { dataTransfer: files, cancelable: true }));
}, name, Array.from(content));

async function waitDownload(name) {
  const file = join(downloads, name);
  for (let tries = 0; tries < 100 && !existsSync(file); ++tries) await sleep(100);
  return existsSync(file) ? readFileSync(file) : null;
}

async function saveAs(page, name) {
  await page.keyboard.press('F2');
  await page.keyboard.type(name, { delay: 20 });
  await page.keyboard.press('Enter');
  const saved = await waitDownload(name);
  await page.keyboard.press('x');
  return saved;
}

const server = await serve(process.env.VEX_WEB);
const site = `http://127.0.0.1:${server.address().port}/`;
const browser = await launchBrowser();
try {
  const page = await browser.newPage();
  page.on('pageerror', (error) => check(false, `page error: ${error.message}`));
  await page.setViewport({ width: 900, height: 700 });
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  await openProgram(page, site + 'vexdraw.html');

  await dropFile(page, 'ship.svg', readFileSync(join(work, 'ship.svg')));
  await page.waitForFunction(() => document.title.startsWith('vexdraw* - shape 0'),
                             { timeout: 10000 }).catch(() => {});
  check((await page.title()).startsWith('vexdraw* - shape 0'),
        `a dropped drawing changed the current shape (${await page.title()})`);
  const dropped = await saveAs(page, 'dropped.g80');
  check(dropped?.equals(expected), 'the bank after the drop is the bank vexsvg writes');

  // The Upload button: into shape 1, the same shape again.
  await page.keyboard.press('F4');
  await page.keyboard.press('F10');  // every shape erased, so that the bank is vexsvg's again
  const input = await page.$('#upload');
  await input.uploadFile(join(work, 'ship.svg'));
  await page.waitForFunction(() => document.title.startsWith('vexdraw* - shape 1'),
                             { timeout: 10000 }).catch(() => {});
  await page.keyboard.press('F3');
  await page.keyboard.press('F8');  // shape 0 empty, as in a fresh bank
  await page.keyboard.press('F4');
  const uploaded = await saveAs(page, 'uploaded.g80');
  const shape1 = expected.toString().split('\r\n');
  const bank1 = uploaded?.toString().split('\r\n') ?? [];
  // The uploaded bank holds vexsvg's shape 0 as its shape 1: its block follows shape 0's, which
  // is a bare start point (four lines) in both.
  const shapeLines = 1 + 3 * Number(shape1[0]);
  check(bank1.slice(4, 4 + shapeLines).join() === shape1.slice(0, shapeLines).join(),
        'an uploaded drawing becomes the current shape as vexsvg converts it');
  check(!(await page.evaluate(() => document.body.textContent)).includes('Save changes'),
        'no question came before the drawing');

  const before = await settled(page);
  await page.keyboard.press('t');
  const table = await settled(page);
  check(table !== before, "'t' shows the records");
  const kept = await page.evaluate(() => {
    const event = new KeyboardEvent('keydown', { key: 'PageDown', cancelable: true });
    window.dispatchEvent(event);
    return event.defaultPrevented;
  });
  check(kept, 'Page Down is kept from the browser');
  const second = await settled(page);
  check(second !== table, 'Page Down shows the next page of the table');
  await page.keyboard.press('h');
  check(await settled(page) === before, "'h' closed the table and did nothing else");

  const view = await browser.newPage();
  view.on('pageerror', (error) => check(false, `page error: ${error.message}`));
  await openProgram(view, site + 'vexview.html');
  await view.waitForFunction(() => document.title.startsWith('vexview - addr'), { timeout: 5000 });
  const title = await view.title();
  await dropFile(view, 'ship.svg', readFileSync(join(work, 'ship.svg')));
  await view.waitForFunction(() => FS.analyzePath('/vex/ship.svg').exists, { timeout: 5000 });
  await sleep(500);
  check(await view.title() === title && !title.includes('ship'),
        `vexview refuses the drawing (${await view.title()})`);
} finally {
  await browser.close();
  server.close();
  if (failures.length > 0 || process.env.VEX_KEEP) console.log(`kept ${work}`);
  else rmSync(work, { recursive: true, force: true });
}
if (failures.length > 0) {
  console.log(`${failures.length} checks failed`);
  process.exit(1);
}
console.log('web drawing ok');
