// The web build's number conversions (libcxx_compat.h on Emscripten's C library, run by node:
// VEX_WEB_CASES, node/libcxx_compat_cases.js) against the desktop library's (VEX_CASES, the same
// cases through libstdc++): every line the same, every from_chars, to_chars and bit_cast case of
// web/libcxx_compat_cases.h.
// Environment: VEX_CASES, VEX_WEB_CASES.
import { spawnSync } from 'node:child_process';
import { closeSync, mkdtempSync, openSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

// Each program's output goes to a file, not a pipe: the web build writes its standard output
// with node's writeSync, which loses what a full pipe does not take at once (EAGAIN) when the
// reader falls behind, as on a loaded machine.
const folder = mkdtempSync(join(tmpdir(), 'vex-compat-'));
const run = (command) => {
  const name = join(folder, 'out.txt');
  const out = openSync(name, 'w');
  const result = spawnSync(command[0], command.slice(1), {
    encoding: 'latin1',
    stdio: ['ignore', out, 'pipe'],
  });
  closeSync(out);
  if (result.status !== 0) {
    console.log(`FAIL ${command.join(' ')}: status ${result.status} ${result.signal ?? ''}`);
    console.log(result.stderr);
    process.exit(1);
  }
  return readFileSync(name, 'latin1').split('\n');
};
const desktop = run([process.env.VEX_CASES]);
const web = run([process.execPath, process.env.VEX_WEB_CASES]);
let failed = 0;
for (let i = 0; i < Math.max(desktop.length, web.length); ++i) {
  if (desktop[i] === web[i]) continue;
  ++failed;
  console.log(`FAIL line ${i + 1}\n  desktop: ${desktop[i]}\n  web:     ${web[i]}`);
}
rmSync(folder, { recursive: true, force: true });
const cases = desktop.filter((line) => line !== '').length;
console.log(`${cases} cases, ${failed} differ`);
process.exit(failed === 0 && cases > 0 ? 0 : 1);
