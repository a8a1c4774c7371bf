// The web pages and SVG drawings in headless Chromium: a drawing dropped on vexdraw's page, and
// one given through the Upload button, become the current shape as vexsvg converts it (the bank
// saved with F2 is the bank the desktop vexsvg writes of the drawing, for two arcs too), without
// a question; 't' then shows the shape's records, Page Down is kept from the browser, and 'h'
// closes the table leaving the screen as it was; a drawing that vexsvg refuses (too many
// elements) leaves the shape and the page runs on; vexview's page refuses a drawing and loads
// nothing of it.
// Environment: VEX_WEB (the built pages), VEX_BIN (the desktop programs), VEX_SOURCE.
import { execFileSync } from 'node:child_process';
import { copyFileSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { canvasPixels, dropFile, openProgram, settledPixels, sleep, startRun }
  from './page_run.mjs';

const source = process.env.VEX_SOURCE;
const run = await startRun('web-drawing');
const { work, check, browser, site } = run;
try {
  copyFileSync(join(source, 'examples/ship.svg'), join(work, 'ship.svg'));
  execFileSync(join(process.env.VEX_BIN, 'vexsvg'), ['ship.svg', 'expected.g80'], { cwd: work });
  const expected = readFileSync(join(work, 'expected.g80'));

  const page = await browser.newPage();
  run.reportErrors(page);
  await page.setViewport({ width: 900, height: 700 });
  await run.allowDownloads(page);
  await openProgram(page, site + 'vexdraw.html');

  await dropFile(page, 'ship.svg', readFileSync(join(work, 'ship.svg')));
  await page.waitForFunction(() => document.title.startsWith('vexdraw* - shape 0'),
                             { timeout: 10000 }).catch(() => {});
  check((await page.title()).startsWith('vexdraw* - shape 0'),
        `a dropped drawing changed the current shape (${await page.title()})`);
  const dropped = await run.saveAs(page, 'F2', 'dropped.g80');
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
  const uploaded = await run.saveAs(page, 'F2', 'uploaded.g80');
  const shape1 = expected.toString().split('\r\n');
  const bank1 = uploaded?.toString().split('\r\n') ?? [];
  // The uploaded bank holds vexsvg's shape 0 as its shape 1: its block follows shape 0's, which
  // is a bare start point (four lines) in both.
  const shapeLines = 1 + 3 * Number(shape1[0]);
  check(bank1.slice(4, 4 + shapeLines).join() === shape1.slice(0, shapeLines).join(),
        'an uploaded drawing becomes the current shape as vexsvg converts it');
  check(!(await page.evaluate(() => document.body.textContent)).includes('Save changes'),
        'no question came before the drawing');

  const before = await settledPixels(page);
  await page.keyboard.press('t');
  const table = await settledPixels(page);
  check(!table.equals(before), "'t' shows the records");
  const kept = await page.evaluate(() => {
    const event = new KeyboardEvent('keydown', { key: 'PageDown', cancelable: true });
    window.dispatchEvent(event);
    return event.defaultPrevented;
  });
  check(kept, 'Page Down is kept from the browser');
  const second = await settledPixels(page);
  check(!second.equals(table), 'Page Down shows the next page of the table');
  await page.keyboard.press('h');
  check((await settledPixels(page)).equals(before), "'h' closed the table and did nothing else");

  // A drawing that vexsvg refuses by unwinding its conversion (more elements than it draws): the
  // page says why and runs on; a key later the screen and the shape are as they were.
  const titleBefore = await page.title();
  await dropFile(page, 'too_many_elements.svg',
                 readFileSync(join(source, 'tests/browser/web_vexsvg/too_many_elements.svg')));
  let refusal = await canvasPixels(page);
  for (let tries = 0; tries < 50 && refusal.equals(before); ++tries) {
    await sleep(200);
    refusal = await canvasPixels(page);
  }
  refusal = await settledPixels(page);
  check(!refusal.equals(before), 'the page says why it refuses a drawing of too many elements');
  await page.keyboard.press('Space');
  check((await settledPixels(page)).equals(before) && await page.title() === titleBefore,
        `the refused drawing left the screen and the shape as they were (${await page.title()})`);

  // The drawing of two arcs whose points the page once placed otherwise than the desktop.
  const arcsPage = await browser.newPage();
  run.reportErrors(arcsPage);
  await arcsPage.setViewport({ width: 900, height: 700 });
  await run.allowDownloads(arcsPage);
  await openProgram(arcsPage, site + 'vexdraw.html');
  copyFileSync(join(source, 'tests/browser/web_vexsvg/half_ellipse_arcs.svg'),
               join(work, 'arcs.svg'));
  execFileSync(join(process.env.VEX_BIN, 'vexsvg'), ['arcs.svg', 'arcs-expected.g80'],
               { cwd: work });
  await dropFile(arcsPage, 'arcs.svg', readFileSync(join(work, 'arcs.svg')));
  await arcsPage.waitForFunction(() => document.title.startsWith('vexdraw* - shape 0'),
                                 { timeout: 10000 }).catch(() => {});
  const arcs = await run.saveAs(arcsPage, 'F2', 'arcs.g80');
  check(arcs?.equals(readFileSync(join(work, 'arcs-expected.g80'))),
        'the drawing of two arcs makes the bank vexsvg writes');

  const view = await browser.newPage();
  run.reportErrors(view);
  await openProgram(view, site + 'vexview.html');
  await view.waitForFunction(() => document.title.startsWith('vexview - addr'), { timeout: 5000 });
  const title = await view.title();
  await dropFile(view, 'ship.svg', readFileSync(join(work, 'ship.svg')));
  await view.waitForFunction(() => FS.analyzePath('/vex/ship.svg').exists, { timeout: 5000 });
  await sleep(500);
  check(await view.title() === title && !title.includes('ship'),
        `vexview refuses the drawing (${await view.title()})`);
} finally {
  await run.close();
}
run.finish('web drawing ok');
