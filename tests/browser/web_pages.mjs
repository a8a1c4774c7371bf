// The web build's pages in headless Chromium, against the desktop build driven through the same
// gestures under Xvfb (desktop_gestures.sh): vexdraw's first screen is the desktop's and the
// committed reference image, pixel for pixel at scale 1 (vexdraw16's is its reference image,
// vexview10 starts); drags draw the same lines; e and F2 offer downloads byte-identical with the
// desktop's files; a Ctrl drag moves a point and Tab selects one without leaving the screen; the
// folder outlives a reload (IndexedDB); an upload or a drop lands in the folder without replacing
// a file there, and an uploaded bank loads as a drop does (a file that is not a bank never names
// the bank's file); Ctrl+S saves and downloads the bank, the key kept from the browser; vexview
// loads the example ROM by its typed name and shows the desktop's screen, its title, wheel and
// ?file= work, it is shown at a whole scale unsmoothed, and F9 ends it on the page.
// Environment: VEX_WEB (the built pages), VEX_BIN (the desktop programs), VEX_SOURCE.
import { execFile, execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { promisify } from 'node:util';
import {
  at, canvasPixels, drag, dropFile, moveTo, openProgram, settledPixels, sleep, startRun,
} from './page_run.mjs';

const source = process.env.VEX_SOURCE;
const run = await startRun('web-pages');
const { work, downloads, check, browser, site, waitDownload } = run;
const desktop = join(work, 'desktop');
mkdirSync(desktop);

// The desktop half runs meanwhile; its screens and files are compared once both are done.
const desktopRun = promisify(execFile)('bash', [join(source, 'tests/browser/desktop_gestures.sh'),
                                                desktop], { env: process.env });

// A PNG's pixels as RGB bytes, and RGB bytes as a PNG (ImageMagick).
const pngPixels = (file) => execFileSync('convert', [file, '-depth', '8', 'rgb:-'],
                                         { maxBuffer: 1 << 24 });
const writePng = (file, rgb) =>
  execFileSync('convert', ['-size', '640x480', '-depth', '8', 'rgb:-', file], { input: rgb });

function differingPixels(a, b) {
  let count = 0;
  for (let i = 0; i < a.length; i += 3) {
    if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2]) ++count;
  }
  return count;
}

// Waits (at most 10 s) until the canvas shows `expected`; true when it did. The last picture
// goes to NAME.png in the work folder.
async function showsPicture(page, expected, name) {
  let shown;
  for (let tries = 0; tries < 100; ++tries) {
    shown = await canvasPixels(page);
    if (differingPixels(shown, expected) === 0) break;
    await sleep(100);
  }
  writePng(join(work, `${name}.png`), shown);
  const differing = differingPixels(shown, expected);
  if (differing !== 0) console.log(`  ${name}: ${differing} pixels differ`);
  return differing === 0;
}

async function typeName(page, key, name) {
  await page.keyboard.press(key);
  await page.keyboard.type(name, { delay: 20 });
  await page.keyboard.press('Enter');
}

const folderFile = (page, name) => page.evaluate((path) => {
  try {
    return Array.from(FS.readFile(path));
  } catch {
    return null;
  }
}, `/vex/${name}`);

try {
  const page = await browser.newPage();
  run.reportErrors(page);
  await page.setViewport({ width: 900, height: 700 });  // the screen at scale 1
  await run.allowDownloads(page);

  await openProgram(page, site + 'vexdraw.html');
  const reference = pngPixels(join(source, 'editor/testdata/vexdraw_start.png'));
  check(await showsPicture(page, reference, 'web_first'),
        'vexdraw first screen is the reference image');

  await drag(page, 'left', 230, 240, 300, 232);
  await drag(page, 'left', 300, 240, 300, 150);
  await drag(page, 'right', 300, 150, 200, 150);
  await moveTo(page, 600, 390);
  const drawn = await settledPixels(page);
  check(drawn[3 * (232 * 640 + 260)] === 0 && drawn[3 * (232 * 640 + 260) + 2] === 170,
        'the first drag drew a blue line');

  const shape = await run.saveAs(page, 'e', 'shape.bin');
  const bank = await run.saveAs(page, 'F2', 'bank.g80');
  check(shape !== null && bank !== null, 'e and F2 offered shape.bin and bank.g80 as downloads');

  // Ctrl + drag moves the first line's end point (304, 232) to (352, 280), snapped to (360, 280),
  // as on the desktop, and selects it; Tab and Shift+Tab then step the selection, and the focus
  // stays on the screen.
  await page.keyboard.down('Control');
  await drag(page, 'left', 300, 232, 352, 280);
  await page.keyboard.up('Control');
  const moved = await run.saveAs(page, 'F2', 'moved.g80');
  const movedStart = '4\r\n224\r\n232\r\n0\r\n360\r\n280\r\n1\r\n304\r\n144\r\n';
  check(moved?.toString().startsWith(movedStart),
        `a Ctrl drag on the page moved the point (${moved?.toString().slice(0, 40)})`);
  await moveTo(page, 600, 390);
  await page.keyboard.press('Tab');  // from the moved point 1 to 2, 3, and back to 2
  await page.keyboard.press('Tab');
  await page.keyboard.down('Shift');
  await page.keyboard.press('Tab');
  await page.keyboard.up('Shift');
  const selected = await settledPixels(page);
  const white = (x, y) => selected.subarray(3 * (y * 640 + x), 3 * (y * 640 + x) + 3).join() ===
                         '255,255,255';
  const focused = await page.evaluate(() => document.activeElement?.id);
  check(white(301, 141) && white(307, 147) && focused === 'screen',
        `Tab and Shift+Tab stay on the page's screen (${focused}) and select point 2 (its square)`);

  await page.reload();
  await page.waitForFunction(() => window.Module?.page?.figures.firstFrameMs !== null);
  const keptBank = await folderFile(page, 'bank.g80');
  check(bank !== null && keptBank !== null && Buffer.from(keptBank).equals(bank),
        'bank.g80 is in the folder after a reload');
  check((await folderFile(page, 'vexfont.g80')) !== null, 'the example bank is in the folder');

  const upload = join(work, 'upload.g80');
  writeFileSync(upload, readFileSync(join(source, 'examples/vexfont.g80')));
  const input = await page.$('#upload');
  await input.uploadFile(upload);
  await page.waitForFunction(() => FS.analyzePath('/vex/upload.g80').exists, { timeout: 5000 });
  // The bank after the reload is unchanged, so the upload loads at once, as a drop does.
  await page.waitForFunction(() => document.title.startsWith('vexdraw - upload.g80 - shape 0'),
                             { timeout: 5000 }).catch(() => {});
  check((await page.title()).startsWith('vexdraw - upload.g80 - shape 0'),
        `an uploaded bank loads into the editor (${await page.title()})`);
  writeFileSync(upload, 'not the same file\r\n');
  await input.uploadFile(upload);
  await page.waitForFunction(() => FS.analyzePath('/vex/upload-2.g80').exists, { timeout: 5000 });
  const first = await folderFile(page, 'upload.g80');
  check(Buffer.from(first).equals(readFileSync(join(source, 'examples/vexfont.g80'))),
        'an upload of another file of the same name kept the first one');
  await page.waitForFunction(
      () => document.title.startsWith('vexdraw - upload-2.g80 (not a bank) -'), { timeout: 5000 })
      .catch(() => {});
  check((await page.title()).startsWith('vexdraw - upload-2.g80 (not a bank) - shape 0'),
        `an uploaded file that is not a bank is not the bank's file (${await page.title()})`);

  await dropFile(page, 'dropped.bin', [0x75, 0x29, 0xff, 0x03]);
  await page.waitForFunction(() => FS.analyzePath('/vex/dropped.bin').exists, { timeout: 5000 });
  check((await folderFile(page, 'dropped.bin')).join() === '117,41,255,3',
        'a file dropped on the page lands in the folder');

  // Neither the uploaded text nor the dropped ROM bytes is a bank: the title names the file as
  // not one, and a save asks for a name.
  await page.waitForFunction(() => document.title.startsWith('vexdraw - dropped.bin (not a bank) -'),
                             { timeout: 5000 }).catch(() => {});
  check((await page.title()).startsWith('vexdraw - dropped.bin (not a bank) - shape 0'),
        `a dropped file that is not a bank is not the bank's file (${await page.title()})`);

  // Ctrl+S: without a file of its own the bank is saved as F2 saves it; the next Ctrl+S goes to
  // that file without a prompt. Both are downloads, and the browser's own save never opens.
  const dialogs = [];
  page.on('dialog', (dialog) => {
    dialogs.push(dialog.type());
    dialog.dismiss();
  });
  await page.evaluate(() => {
    window.ctrlSEvents = [];
    window.addEventListener('keydown', (event) => {
      if (event.ctrlKey && event.key.toLowerCase() === 's')
        window.ctrlSEvents.push(event.defaultPrevented);
    });
  });
  const ctrlS = async () => {
    await page.keyboard.down('Control');
    await page.keyboard.press('s');
    await page.keyboard.up('Control');
  };
  await ctrlS();
  await page.keyboard.type('mine.g80', { delay: 20 });
  await page.keyboard.press('Enter');
  const mine = await waitDownload('mine.g80');
  await page.keyboard.press('x');
  await drag(page, 'left', 230, 240, 300, 200);
  await moveTo(page, 600, 390);
  await page.waitForFunction(() => document.title.startsWith('vexdraw - mine.g80* - shape 0'),
                             { timeout: 5000 }).catch(() => {});
  check((await page.title()).startsWith('vexdraw - mine.g80* - shape 0'),
        `the bank is named after the Ctrl+S that asked, and a line changes it (${await page.title()})`);
  rmSync(join(downloads, 'mine.g80'));
  await ctrlS();
  const again = await waitDownload('mine.g80');
  await page.waitForFunction(() => document.title.startsWith('vexdraw - mine.g80 - shape 0'),
                             { timeout: 5000 }).catch(() => {});
  const mineInFolder = await folderFile(page, 'mine.g80');
  check(mine !== null && again !== null && !again.equals(mine) && mineInFolder !== null &&
            Buffer.from(mineInFolder).equals(again),
        'Ctrl+S saved the changed bank in the folder and offered it as a download');
  check((await page.title()).startsWith('vexdraw - mine.g80 - shape 0'),
        `Ctrl+S takes the * off the title (${await page.title()})`);
  const prevented = await page.evaluate(() => window.ctrlSEvents);
  check(prevented.length === 2 && prevented.every((kept) => kept),
        `Ctrl+S is kept from the browser (${prevented})`);
  const pageSaves = readdirSync(downloads).filter((name) => /\.(html?|mhtml)$/.test(name));
  check(dialogs.length === 0 && pageSaves.length === 0,
        `no browser dialog and no saved page (${dialogs} ${pageSaves})`);

  // The other configurations' pages start too: vexdraw16 on its reference image, vexview10 with
  // its own title.
  const draw16 = await browser.newPage();
  await draw16.setViewport({ width: 900, height: 700 });
  await openProgram(draw16, site + 'vexdraw16.html');
  check(await showsPicture(draw16, pngPixels(join(source, 'editor/testdata/vexdraw16_start.png')),
                           'web_first16'),
        'vexdraw16 first screen is its reference image');
  await draw16.close();
  const view10 = await browser.newPage();
  await openProgram(view10, site + 'vexview10.html');
  await view10.waitForFunction(() => document.title.startsWith('vexview10 - addr'),
                               { timeout: 5000 }).catch(() => {});
  check((await view10.title()).startsWith('vexview10 - addr'),
        `vexview10 starts (${await view10.title()})`);
  await view10.close();

  const view = await browser.newPage();
  run.reportErrors(view);
  await view.setViewport({ width: 900, height: 700 });
  await openProgram(view, site + 'vexview.html');
  await typeName(view, 'F1', 'vexfont.bin');

  await desktopRun;
  check(await showsPicture(view, pngPixels(join(desktop, 'view.png')), 'web_view'),
        'vexview shows the example ROM as the desktop build does');
  check((await view.title()).startsWith('vexview - vexfont.bin - addr'),
        `the page's title is the program's window title (${await view.title()})`);
  const zoomBefore = await view.title();
  await view.mouse.move(...await at(view, 300, 300));
  await view.mouse.wheel({ deltaY: -100 });  // away from the user: zoom in
  await view.waitForFunction((before) => document.title !== before, { timeout: 5000 },
                             zoomBefore).catch(() => {});
  const zoom = Number((await view.title()).replace(/.* zoom /, ''));
  check(zoom > 1,
        `the wheel turned away zooms in (${zoomBefore} -> ${await view.title()})`);

  // Keys the programs do not know stay the browser's; the others are kept from it.
  const kept = await view.evaluate(() => ['F11', 'Home', 'ArrowUp'].map((key) => {
    const event = new KeyboardEvent('keydown', { key, cancelable: true });
    window.dispatchEvent(event);
    return event.defaultPrevented;
  }));
  check(kept.join() === 'false,false,true', `F11 and Home left to the browser, Up taken (${kept})`);
  await view.keyboard.press('F9');
  const started = await browser.newPage();
  await openProgram(started, site + 'vexview.html?file=vexfont.bin');
  await started.waitForFunction(() => document.title.includes('vexfont.bin'), { timeout: 5000 })
      .catch(() => {});
  check((await started.title()).startsWith('vexview - vexfont.bin'),
        `?file= starts the program with that file (${await started.title()})`);

  // In a larger window the screen is shown at scale 2, centred, each pixel a 2x2 block of its
  // colour (no smoothing).
  await started.setViewport({ width: 1400, height: 1100 });
  await sleep(300);
  const box = await started.evaluate(() => {
    const r = document.getElementById('screen').getBoundingClientRect();
    return { x: r.left, y: r.top, width: r.width, height: r.height, pageWidth: innerWidth };
  });
  check(box.width === 1280 && box.height === 960 && box.x === (box.pageWidth - 1280) / 2,
        `scale 2, centred (${JSON.stringify(box)})`);
  const logical = await settledPixels(started);
  const shotFile = join(work, 'scale2.png');
  await started.screenshot({
    path: shotFile, clip: { x: box.x, y: box.y, width: box.width, height: box.height } });
  const shot = pngPixels(shotFile);
  let blocksDiffering = 0;
  for (let y = 0; y < 960; ++y) {
    for (let x = 0; x < 1280; ++x) {
      const at = 3 * (y * 1280 + x), from = 3 * ((y >> 1) * 640 + (x >> 1));
      if (shot[at] !== logical[from] || shot[at + 1] !== logical[from + 1] ||
          shot[at + 2] !== logical[from + 2])
        ++blocksDiffering;
    }
  }
  check(shot.length === 1280 * 960 * 3 && blocksDiffering === 0,
        `the screenshot at scale 2 is the screen's pixels doubled (${blocksDiffering} differ)`);
  await view.waitForFunction(() => document.body.classList.contains('ended'), { timeout: 5000 });
  check((await view.$eval('#status', (status) => status.textContent)) ===
            'vexview has ended. Reload the page to start it again.',
        'F9 ends vexview, and the page says so without its status');
  check(differingPixels(reference, pngPixels(join(desktop, 'first.png'))) === 0,
        'the desktop build\'s first screen is the reference image too');
  writePng(join(work, 'web_drawn.png'), drawn);
  check(differingPixels(drawn, pngPixels(join(desktop, 'drawn.png'))) === 0,
        'the drags drew what they draw on the desktop');
  check(shape?.equals(readFileSync(join(desktop, 'shape.bin'))),
        'the e export is byte-identical with the desktop\'s');
  check(bank?.equals(readFileSync(join(desktop, 'bank.g80'))),
        'the F2 save is byte-identical with the desktop\'s');
} finally {
  await run.close();
}
run.finish('web pages ok');
