// vexsvg's colours against the colours Chromium paints: each case of the table below is the stroke
// of a thick line in one SVG file (beside a style sheet with custom properties on :root). The
// colour that vexsvg --outline gives each line must be the opaque colour of what Chromium paints
// there, within 1 of each channel (2 for a colour with alpha, which the pictures give less
// exactly), and a line that Chromium paints not at all must give vexsvg no line. Chromium's colour
// comes from two screenshots, on white and on black: their difference gives the alpha, the one on
// black the colour times the alpha.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { launchBrowser } from './browser.mjs';

const vexsvg = process.env.VEXSVG;
if (!vexsvg) throw new Error('VEXSVG must name the vexsvg program');

// Each case: the line's stroke, and the attributes it is drawn with besides.
const cases = [
  ['#00ff0080'], ['#0f08'], ['#1e90ff'], ['#abc'], ['rgba(0,255,0,0.5)'], ['rgb(0 255 0 / 50%)'],
  ['RGB(10%, 20%, 30%)'], ['rgb(10% 20 30)'], ['rgb(300 -5 127.6)'], ['rgb(0, 0, 255, 25%)'],
  ['rgb(none 128 0)'], ['hsl(120,100%,50%)'], ['hsla(240deg, 100%, 50%, 0.6)'],
  ['hsl(0.5turn 100 25)'], ['hsl(30 50% 40% / 0.75)'], ['hsl(-120 100% 50%)'],
  ['hwb(60 20% 20%)'], ['hwb(200 60% 60%)'], ['hwb(1rad 10% 30% / 80%)'], ['lab(50 0 0)'],
  ['lab(60% 40 -30)'], ['lab(50 100 100)'], ['lab(80 -60 70 / 0.5)'], ['lch(70 40 120)'],
  ['lch(50% 100% 300deg)'], ['lch(90 120 30)'], ['oklab(0.6 0.1 -0.1)'], ['oklab(70% -40% 20%)'],
  ['oklch(0.7 0.3 30)'], ['oklch(0.5 0.1 250 / 60%)'], ['oklch(95% 0.05 90)'],
  ['color(srgb 0.5 0.2 1)'], ['color(srgb-linear 0.5 0.2 1)'], ['color(srgb 20% 120% -1 / 0.5)'],
  ['transparent'], ['rgba(255, 0, 0, 0)'], ['hsl(0 100% 50% / 0)'], ['crimson'],
  ['currentColor', 'color="oklch(0.6 0.2 150)"'], ['currentColor', 'color="rgb(0 0 0 / 0)"'],
  ['var(--main)'], ['var(--alias)'], ['var(--unset, hwb(300 0% 0%))'], ['var(--clear)'],
  ['var(--main)', 'style="--main: #ff8800"'], ['var(--local)', 'class="k"'],
  ['red', 'stroke-opacity="0"'], ['red', 'stroke-opacity="40%"'],
];
const style = ':root { --main: #00ff00; --alias: var(--main); --clear: rgb(0 0 255 / 0) } ' +
              '.k { --local: lab(40 50 -60) }';
const width = 60, pitch = 6;
const height = pitch * (cases.length + 1);
const lineY = (i) => pitch * (i + 1);

const svg = `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}">\n` +
            `<style>${style}</style>\n` +
            cases.map(([stroke, more = ''], i) =>
              `<line x1="10" y1="${lineY(i)}" x2="50" y2="${lineY(i)}" stroke-width="4" ` +
              `stroke="${stroke}" ${more}/>`).join('\n') + '\n</svg>\n';

// Our colour of each case's line, by the line's height; none where no line is drawn.
function ourColours(file) {
  const text = execFileSync(vexsvg, ['--outline', file],
                            { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
  const colours = new Map();
  let colour = null;
  for (const line of text.split('\n')) {
    if (line.startsWith('colour #')) colour = line.slice(8);
    if (!line.startsWith('M')) continue;
    const y = Number(line.split(/\s+/)[2]);
    colours.set(y, [0, 2, 4].map((k) => parseInt(colour.slice(k, k + 2), 16)));
  }
  return colours;
}

// In the page: the pixels of the centre of each line in the two screenshots.
async function pixels(onWhite, onBlack, points) {
  const read = async (png) => {
    const image = new Image();
    image.src = `data:image/png;base64,${png}`;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    return points.map(([x, y]) => Array.from(context.getImageData(x, y, 1, 1).data).slice(0, 3));
  };
  return { white: await read(onWhite), black: await read(onBlack) };
}

const work = mkdtempSync(join(tmpdir(), 'svg-colours-'));
const browser = await launchBrowser(['--force-color-profile=srgb']);
let failures = 0;
try {
  const file = join(work, 'colours.svg');
  writeFileSync(file, svg);
  const ours = ourColours(file);
  const page = await browser.newPage();
  await page.setViewport({ width, height });
  await page.goto(pathToFileURL(file).href);
  const onWhite = await page.screenshot({ encoding: 'base64' });
  await page.evaluate(() => { document.documentElement.style.background = 'black'; });
  const onBlack = await page.screenshot({ encoding: 'base64' });
  await page.goto('about:blank');
  const seen = await page.evaluate(pixels, onWhite, onBlack,
                                   cases.map((_, i) => [width / 2, lineY(i)]));
  cases.forEach(([stroke, more = ''], i) => {
    const white = seen.white[i], black = seen.black[i];
    const alpha = 1 - (white[0] - black[0] + white[1] - black[1] + white[2] - black[2]) / (3 * 255);
    const painted = alpha > 0.02;
    const theirs = painted ? black.map((c) => Math.min(255, Math.round(c / alpha))) : null;
    const mine = ours.get(lineY(i)) ?? null;
    const slack = alpha > 0.99 ? 1 : 2;
    const ok = painted ? mine !== null && mine.every((c, k) => Math.abs(c - theirs[k]) <= slack)
                       : mine === null;
    const show = (c) => (c ? `rgb(${c.join(', ')})` : 'nothing');
    console.log(`${ok ? 'ok  ' : 'FAIL'} stroke="${stroke}" ${more}: Chromium ${show(theirs)}` +
                `${painted && alpha <= 0.99 ? ` at alpha ${alpha.toFixed(2)}` : ''}, vexsvg ${show(mine)}`);
    if (!ok) ++failures;
  });
} finally {
  await browser.close();
  rmSync(work, { recursive: true, force: true });
}
if (failures > 0) {
  console.error(`${failures} of ${cases.length} colours differ from the browser's`);
  process.exit(1);
}
