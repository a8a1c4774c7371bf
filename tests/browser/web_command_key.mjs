// The Command (Meta) key stands for Ctrl on the pages, as macOS users expect (there Ctrl + click
// opens the context menu): in headless Chromium, vexdraw's page takes Meta + drag as the pick and
// move of a point, Meta + right click as its deletion, and Meta+Z, Meta+Y, Meta+Shift+Z and
// Meta+S as undo, redo and the save in place, each kept from the browser.
// Environment: VEX_WEB (the built pages).
import { rmSync } from 'node:fs';
import { join } from 'node:path';
import { drag, moveTo, openProgram, sleep, startRun } from './page_run.mjs';

const run = await startRun('web-command-key');
const { downloads, check, browser, site, waitDownload } = run;

// KEY pressed with the Command key (and Shift) held.
async function command(page, key, shift = false) {
  await page.keyboard.down('Meta');
  if (shift) await page.keyboard.down('Shift');
  await page.keyboard.press(key);
  if (shift) await page.keyboard.up('Shift');
  await page.keyboard.up('Meta');
  await sleep(200);
}

try {
  const page = await browser.newPage();
  run.reportErrors(page);
  await page.setViewport({ width: 900, height: 700 });
  await run.allowDownloads(page);
  await openProgram(page, site + 'vexdraw.html');
  await page.evaluate(() => {
    window.commandKeys = [];
    window.addEventListener('keydown', (event) => {
      if (event.metaKey && event.key.length === 1) window.commandKeys.push(event.defaultPrevented);
    });
  });

  await drag(page, 'left', 230, 240, 300, 232);
  await drag(page, 'left', 300, 240, 300, 150);
  await drag(page, 'right', 300, 150, 200, 150);
  await moveTo(page, 600, 390);
  const drawn = await run.saveAs(page, 'F2', 'drawn.g80');

  // Meta + drag moves the first line's end point (304, 232) to (352, 280), snapped to (360, 280),
  // as Ctrl + drag does.
  await page.keyboard.down('Meta');
  await drag(page, 'left', 300, 232, 352, 280);
  await page.keyboard.up('Meta');
  await moveTo(page, 600, 390);
  const moved = await run.saveAs(page, 'F2', 'moved.g80');
  const movedStart = '4\r\n224\r\n232\r\n0\r\n360\r\n280\r\n1\r\n304\r\n144\r\n';
  check(moved?.toString().startsWith(movedStart),
        `a Meta drag moved the point (${moved?.toString().slice(0, 40)})`);

  await command(page, 'z');
  const undone = await run.saveAs(page, 'F2', 'undone.g80');
  check(drawn !== null && undone?.equals(drawn), 'Meta+Z undid the move');
  await command(page, 'y');
  const redone = await run.saveAs(page, 'F2', 'redone.g80');
  check(moved !== null && redone?.equals(moved), 'Meta+Y redid it');
  await command(page, 'z');
  await command(page, 'Z', true);
  const again = await run.saveAs(page, 'F2', 'again.g80');
  check(moved !== null && again?.equals(moved), 'Meta+Shift+Z redid it too');

  // Meta + right click on the last point (304, 144) deletes it.
  await page.keyboard.down('Meta');
  await moveTo(page, 304, 144);
  await page.mouse.down({ button: 'right' });
  await sleep(200);
  await page.mouse.up({ button: 'right' });
  await page.keyboard.up('Meta');
  await sleep(300);
  await moveTo(page, 600, 390);
  const deleted = await run.saveAs(page, 'F2', 'deleted.g80');
  check(deleted?.toString().startsWith('3\r\n224\r\n232\r\n0\r\n360\r\n280\r\n1\r\n'),
        `a Meta right click deleted the point (${deleted?.toString().slice(0, 30)})`);

  // Meta+S saves the changed bank into its file without a prompt.
  await command(page, 'z');
  rmSync(join(downloads, 'deleted.g80'));
  await command(page, 's');
  const saved = await waitDownload('deleted.g80');
  check(moved !== null && saved?.equals(moved), 'Meta+S saved the bank in place');
  const kept = await page.evaluate(() => window.commandKeys);
  check(kept.length === 6 && kept.every((prevented) => prevented),
        `Meta+Z, Meta+Y, Meta+Shift+Z and Meta+S are kept from the browser (${kept})`);
} finally {
  await run.close();
}
run.finish('web command key ok');
