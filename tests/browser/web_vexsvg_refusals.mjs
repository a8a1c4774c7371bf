// vexsvg's refusals that unwind the conversion (a C++ exception that vexsvg catches), in the
// page's build: the editor's conversion of a dropped drawing (vexsvg::drawing_shape, from the
// objects the page runs, under node in at most 64 MiB: VEX_WEB_DRAWING_SHAPE,
// node/drawing_shape.js) says why it refuses a drawing and returns, as the desktop vexsvg
// (VEX_BIN) says it; a drawing that needs more memory than there is is refused as running out of
// memory. Without the catch, the web build's program ends in an uncaught exception instead.
// Environment: VEX_BIN, VEX_WEB_DRAWING_SHAPE.
import { spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const svg = (body) => '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">\n' +
  `${body}\n</svg>\n`;
// Ten copies of the element before through use, LEVELS times over.
function multiplied(first, levels) {
  let body = `<defs><g id="u0">${first}</g>\n`;
  for (let level = 1; level <= levels; ++level)
    body += `<g id="u${level}">${`<use href="#u${level - 1}"/>`.repeat(10)}</g>\n`;
  return svg(`${body}</defs><use href="#u${levels}"/>`);
}
// A chain of DEPTH uses, each of a group holding the one before.
function chained(depth) {
  let body = '<defs><line id="c0" x1="1" y1="1" x2="9" y2="9" stroke="red"/>\n';
  for (let level = 1; level <= depth; ++level)
    body += `<g id="c${level}"><use href="#c${level - 1}"/></g>\n`;
  return svg(`${body}</defs><use href="#c${depth}"/>`);
}
const line = '<line x1="1" y1="1" x2="9" y2="9" stroke="red"/>';
// Almost two million segments: within vexsvg's limits, in a file of 8 MB, and their points in far
// more than 64 MiB.
const manySegments = svg(`<path d="M 0 0${' l1 1'.repeat(1900000)}" stroke="lime" fill="none"/>`);

// name, drawing, what the page's conversion prints (null: what the desktop vexsvg prints)
const cases = [
  ['elements.svg', multiplied(line, 6), null],
  ['nesting.svg', chained(300), null],
  ['memory.svg', manySegments, 'vexsvg: out of memory converting memory.svg\n'],
];

const work = mkdtempSync(join(tmpdir(), 'vex-web-refusals-'));
let failed = 0;
try {
  for (const [name, drawing, given] of cases) {
    writeFileSync(join(work, name), drawing);
    const page = spawnSync(process.execPath, [process.env.VEX_WEB_DRAWING_SHAPE, name],
                           { cwd: work, encoding: 'utf8', maxBuffer: 1 << 24 });
    let expected = given;
    if (expected === null) {
      const desktop = spawnSync(join(process.env.VEX_BIN, 'vexsvg'), [name, 'out.g80'],
                                { cwd: work, encoding: 'utf8' });
      expected = desktop.status === 1 && desktop.stdout === '' ? desktop.stderr : null;
      if (expected === null || !expected.includes('nothing converted')) {
        console.log(`FAIL ${name}: the desktop vexsvg did not refuse it (status ` +
                    `${desktop.status}): ${desktop.stdout}${desktop.stderr}`);
        ++failed;
        continue;
      }
    }
    const ok = page.status === 1 && page.stdout === expected && page.stderr === '';
    console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}: ${JSON.stringify(expected)}`);
    if (!ok) {
      ++failed;
      console.log(`  the page's conversion: status ${page.status} signal ${page.signal}`);
      console.log(`  stdout: ${JSON.stringify(page.stdout.slice(0, 400))}`);
      console.log(`  stderr: ${JSON.stringify(page.stderr.slice(0, 400))}`);
    }
  }
} finally {
  rmSync(work, { recursive: true, force: true });
}
console.log(failed === 0 ? 'web vexsvg refusals ok' : `${failed} cases failed`);
process.exit(failed === 0 ? 0 : 1);
