// vexsvg's geometry against the browser's: for each small SVG file in svg_geometry/, the outline
// that vexsvg --outline gives (in the root's user units) and the outline Chromium computes for
// the same file (each drawn element's getPointAtLength, mapped through its transform into the
// root's user units) lie within 2 units of each other, both ways. The browser's window is the
// root's size (svg_window.mjs), which the viewport units refer to.
import { execFileSync } from 'node:child_process';
import { readdirSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { launchBrowser } from './browser.mjs';
import { rootWindow } from './svg_window.mjs';

const vexsvg = process.env.VEXSVG;
if (!vexsvg) throw new Error('VEXSVG must name the vexsvg program');
const folder = join(dirname(fileURLToPath(import.meta.url)), 'svg_geometry');
const within = 2;

// Our outline: one polyline per line of "M x y L x y ..." (lines naming a colour are skipped).
function ourOutline(file) {
  const text = execFileSync(vexsvg, ['--outline', '--tolerance', '0.1', file],
                            { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
  return text.split('\n').filter((line) => line.startsWith('M')).map((line) => {
    const numbers = line.replace(/[ML]/g, ' ').trim().split(/\s+/).map(Number);
    const points = [];
    for (let i = 0; i + 1 < numbers.length; i += 2) points.push([numbers[i], numbers[i + 1]]);
    return points;
  });
}

// In the page: samples every quarter of a root unit along each element that the browser draws.
function browserSamples() {
  const root = document.documentElement;
  const toRoot = root.getScreenCTM().inverse();
  const undrawn = 'defs, symbol, clipPath, mask, marker, pattern';
  const samples = [];
  for (const el of root.querySelectorAll('path, line, polyline, polygon, rect, circle, ellipse')) {
    if (el.closest(undrawn)) continue;
    let shown = true;
    for (let e = el; e && e !== document; e = e.parentNode)
      if (getComputedStyle(e).display === 'none') shown = false;
    const style = getComputedStyle(el);
    if (!shown || style.visibility !== 'visible') continue;
    const painted = style.stroke !== 'none' || (el.tagName !== 'line' && style.fill !== 'none');
    if (!painted) continue;
    // A rect of no width or height is not drawn, though its outline has a length.
    if (el.tagName === 'rect' && !(el.getBBox().width > 0 && el.getBBox().height > 0)) continue;
    const length = el.getTotalLength();
    if (!(length > 0)) continue;
    const m = toRoot.multiply(el.getScreenCTM());
    const stretch = Math.max(Math.hypot(m.a, m.b), Math.hypot(m.c, m.d));
    const steps = Math.min(40000, Math.ceil((length * stretch) / 0.25));
    for (let i = 0; i <= steps; ++i) {
      const p = el.getPointAtLength((length * i) / steps).matrixTransform(m);
      samples.push([p.x, p.y, el.outerHTML.slice(0, 60)]);
    }
  }
  return samples;
}

function toSegment(p, a, b) {
  const dx = b[0] - a[0], dy = b[1] - a[1];
  const l2 = dx * dx + dy * dy;
  const t = l2 > 0 ? Math.max(0, Math.min(1, ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / l2)) : 0;
  return Math.hypot(p[0] - a[0] - t * dx, p[1] - a[1] - t * dy);
}

function toOutline(p, outline) {
  let best = Infinity;
  for (const line of outline) {
    if (line.length === 1) best = Math.min(best, Math.hypot(p[0] - line[0][0], p[1] - line[0][1]));
    for (let i = 1; i < line.length; ++i) best = Math.min(best, toSegment(p, line[i - 1], line[i]));
  }
  return best;
}

const browser = await launchBrowser();
let failures = 0;
try {
  const page = await browser.newPage();
  for (const name of readdirSync(folder).filter((n) => n.endsWith('.svg')).sort()) {
    const file = join(folder, name);
    const ours = ourOutline(file);
    await page.setViewport(rootWindow(file));
    await page.goto(pathToFileURL(file).href);
    const theirs = await page.evaluate(browserSamples);
    let worstTheirs = 0, worstOurs = 0, at = '';
    for (const s of theirs) {
      const d = toOutline(s, ours);
      if (d > worstTheirs) { worstTheirs = d; at = `${s[2]} at (${s[0].toFixed(2)}, ${s[1].toFixed(2)})`; }
    }
    for (const line of ours)
      for (const p of line) {
        let best = Infinity;
        for (const s of theirs) best = Math.min(best, Math.hypot(p[0] - s[0], p[1] - s[1]));
        if (best > worstOurs) { worstOurs = best; if (best > within) at = `our point (${p[0]}, ${p[1]})`; }
      }
    const ok = theirs.length > 0 && ours.length > 0 && worstTheirs <= within && worstOurs <= within;
    console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}: ${theirs.length} browser samples, ${ours.length} ` +
                `subpaths; farthest browser sample ${worstTheirs.toFixed(3)}, farthest point ` +
                `of ours ${worstOurs.toFixed(3)}${ok ? '' : ` (${at})`}`);
    if (!ok) ++failures;
  }
} finally {
  await browser.close();
}
if (failures > 0) {
  console.error(`${failures} files differ from the browser's geometry`);
  process.exit(1);
}
