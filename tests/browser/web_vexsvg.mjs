// The page's conversion of SVG drawings against the desktop's: vexsvg built by the web build from
// the objects the editor's page runs (VEX_WEB_VEXSVG, node/vexsvg.js, run by node) and the desktop
// vexsvg (VEX_BIN) convert every SVG file of the sources (vexsvg's fuzz corpus, the examples, the
// browser tests' drawings and web_vexsvg/, drawings whose numbers and arcs once came out
// differently, and any other) alike: the same bank, byte for byte, the same report and warnings
// and the same status, with the defaults, with --scale and with --outline (whose numbers the
// page's own number writing prints).
// Environment: VEX_BIN (the desktop programs), VEX_WEB_VEXSVG, VEX_SOURCE.
import { spawnSync } from 'node:child_process';
import { copyFileSync, existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync }
  from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, join } from 'node:path';

const source = process.env.VEX_SOURCE;
const desktop = join(process.env.VEX_BIN, 'vexsvg');
const web = process.env.VEX_WEB_VEXSVG;
// Every .svg file of the sources, but for the build folders and the npm packages.
const skipped = new Set(['.git', 'build', 'node_modules', 'scratch']);
function svgFiles(folder) {
  return readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
    const path = join(folder, entry.name);
    if (entry.isDirectory()) return skipped.has(entry.name) ? [] : svgFiles(path);
    return entry.isFile() && entry.name.endsWith('.svg') ? [path] : [];
  });
}
const fixtures = svgFiles(source).sort();
const runs = [[], ['--scale', '1.7'], ['--outline']];

// One conversion in its own folder: what it printed, its status and the bank it wrote.
function convert(command, work, fixture, options) {
  mkdirSync(work);
  const name = basename(fixture);
  copyFileSync(fixture, join(work, name));
  const outline = options.includes('--outline');
  const result = spawnSync(command[0], [...command.slice(1), ...options, name,
                                        ...(outline ? [] : ['out.g80'])],
                           { cwd: work, encoding: 'latin1', timeout: 120000,
                             maxBuffer: 1 << 28 });
  const bank = join(work, 'out.g80');
  return { status: result.status, stdout: result.stdout, stderr: result.stderr,
           bank: existsSync(bank) ? readFileSync(bank).toString('latin1') : null };
}

// A's text around where it first differs from B's.
function excerpt(a, b) {
  if (typeof a !== 'string' || typeof b !== 'string') return JSON.stringify(a);
  let at = 0;
  while (at < a.length && a[at] === b[at]) ++at;
  return JSON.stringify(a.slice(Math.max(0, at - 60), at + 60));
}

const top = mkdtempSync(join(tmpdir(), 'vex-web-vexsvg-'));
let passed = 0, failed = 0, runNumber = 0;
try {
  for (const fixture of fixtures) {
    for (const options of runs) {
      const what = `${fixture.slice(source.length + 1)} ${options.join(' ')}`.trim();
      const ours = convert([desktop], join(top, `${++runNumber}-desktop`), fixture, options);
      const page = convert([process.execPath, web], join(top, `${runNumber}-web`), fixture,
                           options);
      const differing = ['status', 'stdout', 'stderr', 'bank'].filter((k) => ours[k] !== page[k]);
      if (ours.status === null) differing.push('the desktop run ended');
      if (differing.length === 0) {
        ++passed;
        continue;
      }
      ++failed;
      console.log(`FAIL ${what}: ${differing.join(', ')} differ`);
      for (const key of differing.filter((k) => k !== 'bank')) {
        console.log(`  desktop ${key}: ${excerpt(ours[key], page[key])}`);
        console.log(`  page    ${key}: ${excerpt(page[key], ours[key])}`);
      }
    }
  }
} finally {
  rmSync(top, { recursive: true, force: true });
}
console.log(`${fixtures.length} drawings, ${runs.length} conversions each`);
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 && passed > 0 ? 0 : 1);
