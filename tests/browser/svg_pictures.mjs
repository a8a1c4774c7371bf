// vexsvg's banks against the browser's pictures, for what the outline test cannot sample (use
// instances, switch, what must not be drawn): each small SVG file in svg_pictures/ is converted
// with --scale 1 (user units onto editor pixels from the start point), the shape's lines are drawn
// 1 pixel wide on a canvas of the root's size, and Chromium's screenshot of the file (its
// language pinned to English, for systemLanguage) must agree with it: every dark pixel of either
// lies within 2 pixels of a dark pixel of the other. A file that draws nothing must be refused by
// vexsvg as drawing nothing, and Chromium's picture must be blank.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { launchBrowser } from './browser.mjs';
import { rootWindow } from './svg_window.mjs';

const vexsvg = process.env.VEXSVG;
if (!vexsvg) throw new Error('VEXSVG must name the vexsvg program');
const folder = join(dirname(fileURLToPath(import.meta.url)), 'svg_pictures');
const within = 2;
const start = [224, 232];  // where --scale 1 puts the root's user-space origin

// Our shape 0 as lines in root user units ([x1, y1, x2, y2]), or null when vexsvg refuses the
// file as drawing nothing.
function ourLines(file, work) {
  const bank = join(work, 'out.g80');
  try {
    execFileSync(vexsvg, ['--scale', '1', file, bank], { stdio: ['ignore', 'ignore', 'pipe'] });
  } catch (error) {
    const message = error.stderr.toString();
    if (message.includes('draws nothing')) return null;
    throw new Error(`vexsvg refused ${file}: ${message}`);
  }
  const numbers = readFileSync(bank, 'latin1').trim().split(/\s+/).map(Number);
  const lines = [];
  for (let k = 1; k < numbers[0]; ++k) {
    const [x0, y0] = [numbers[3 * k - 2], numbers[3 * k - 1]];
    const [x, y, colour] = [numbers[3 * k + 1], numbers[3 * k + 2], numbers[3 * k + 3]];
    if (colour !== 0) lines.push([x0 - start[0], y0 - start[1], x - start[0], y - start[1]]);
  }
  return lines;
}

// In the page: both pictures as dark-pixel masks, and the farthest a dark pixel of either lies
// from the other's (past `reach`, reach + 1 stands for "farther").
async function compare(screenshot, lines, width, height, reach) {
  const mask = (draw) => {
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    const context = canvas.getContext('2d');
    context.fillStyle = 'white';
    context.fillRect(0, 0, width, height);
    draw(context);
    const data = context.getImageData(0, 0, width, height).data;
    const dark = new Uint8Array(width * height);
    for (let i = 0; i < dark.length; ++i) dark[i] = data[4 * i] + data[4 * i + 1] + data[4 * i + 2] < 600;
    return dark;
  };
  const image = new Image();
  image.src = `data:image/png;base64,${screenshot}`;
  await image.decode();
  const theirs = mask((c) => c.drawImage(image, 0, 0));
  const ours = mask((c) => {
    c.strokeStyle = 'black';
    c.lineWidth = 1;
    for (const [x0, y0, x1, y1] of lines) {
      c.beginPath();
      c.moveTo(x0 + 0.5, y0 + 0.5);
      c.lineTo(x1 + 0.5, y1 + 0.5);
      c.stroke();
    }
  });
  const farthest = (from, to) => {
    let most = 0, at = null, any = 0;
    for (let y = 0; y < height; ++y)
      for (let x = 0; x < width; ++x) {
        if (!from[y * width + x]) continue;
        ++any;
        let best = reach + 1;
        for (let dy = -reach; dy <= reach; ++dy)
          for (let dx = -reach; dx <= reach; ++dx) {
            const u = x + dx, v = y + dy;
            if (u < 0 || v < 0 || u >= width || v >= height || !to[v * width + u]) continue;
            best = Math.min(best, Math.hypot(dx, dy));
          }
        if (best > most) { most = best; at = [x, y]; }
      }
    return { most, at, any };
  };
  return { theirs: farthest(theirs, ours), ours: farthest(ours, theirs) };
}

const work = mkdtempSync(join(tmpdir(), 'svg-pictures-'));
const browser = await launchBrowser(['--lang=en-US']);
let failures = 0;
try {
  const page = await browser.newPage();
  for (const name of readdirSync(folder).filter((n) => n.endsWith('.svg')).sort()) {
    const file = join(folder, name);
    const lines = ourLines(file, work);
    const size = rootWindow(file);
    await page.setViewport(size);
    await page.goto(pathToFileURL(file).href);
    const screenshot = await page.screenshot({ encoding: 'base64' });
    await page.goto('about:blank');
    const result = await page.evaluate(compare, screenshot, lines ?? [], size.width, size.height, within);
    const blank = lines === null;
    const ok = blank ? result.theirs.any === 0
                     : lines.length > 0 && result.theirs.any > 0 && result.theirs.most <= within &&
                       result.ours.most <= within;
    const where = (r) => (r.at ? ` at (${r.at[0]}, ${r.at[1]})` : '');
    console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}: ` +
                (blank ? `refused as drawing nothing; ${result.theirs.any} dark browser pixels`
                       : `${lines.length} lines; farthest browser pixel ${result.theirs.most.toFixed(2)}` +
                         `${where(result.theirs)}, farthest of ours ${result.ours.most.toFixed(2)}${where(result.ours)}`));
    if (!ok) ++failures;
  }
} finally {
  await browser.close();
  rmSync(work, { recursive: true, force: true });
}
if (failures > 0) {
  console.error(`${failures} files differ from the browser's pictures`);
  process.exit(1);
}
