// The static server of ./run web, run for real as a child process on 127.0.0.1: requests that
// once ended it (bad %-escapes, a request target that is no URL, a file that the server finds but
// can no longer open), symbolic links out of the served folder, the folder named with a trailing
// slash or through a link, a folder that is none, and downloads that the client abandons under
// a low limit of open files. Each case gets its status, and after each the server still answers a good request.
// Run as root, the server runs as the user nobody, so that a file of mode 0000 is one it can see
// but not open (as a file removed between the look and the read). The server runs from a copy in
// the test's own temporary folder, which nobody can reach wherever the clone lies.
// Usage: node web/serve_test.mjs
import { spawn, spawnSync } from 'node:child_process';
import {
  chmodSync, copyFileSync, mkdirSync, mkdtempSync, rmSync, symlinkSync, writeFileSync,
} from 'node:fs';
import { connect } from 'node:net';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const bounded = 10000;  // ms for the server to start and for each answer
const work = mkdtempSync(join(tmpdir(), 'vex-serve-'));
chmodSync(work, 0o755);
const server = join(work, 'serve.mjs');
copyFileSync(join(dirname(fileURLToPath(import.meta.url)), 'serve.mjs'), server);
const folder = join(work, 'root');
const outside = join(work, 'outside');
mkdirSync(folder);
mkdirSync(outside);
writeFileSync(join(folder, 'index.html'), '<p>start</p>\n');
writeFileSync(join(folder, 'closed.js'), 'unreadable\n');
chmodSync(join(folder, 'closed.js'), 0o000);
writeFileSync(join(outside, 'secret.txt'), 'not to be served\n');
symlinkSync(join(outside, 'secret.txt'), join(folder, 'secret.txt'));
symlinkSync('../outside/secret.txt', join(folder, 'relative-secret.txt'));
symlinkSync(outside, join(folder, 'outside'));
symlinkSync('index.html', join(folder, 'alias.html'));  // a link that stays inside is served
symlinkSync(folder, join(work, 'root-link'));
// Larger than the socket buffers take at once, so that a download abandoned after its first
// bytes leaves the file open mid-read.
writeFileSync(join(folder, 'large.wasm'), Buffer.alloc(16 << 20, 0x5a));

const failures = [];
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
}

// Starts the server on `served`; with `openFiles`, under that limit of open files.
function startServer(served = folder, openFiles = null) {
  const asNobody = process.getuid() === 0 ? ['setpriv', '--reuid=nobody', '--regid=nogroup',
                                             '--clear-groups'] : [];
  const limited = openFiles ? ['sh', '-c', `ulimit -n ${openFiles} && exec "$@"`, 'sh'] : [];
  const [program, ...args] = [...limited, ...asNobody, process.execPath, server, served, '0'];
  const child = spawn(program, args, { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error('the server did not start')), bounded);
    let said = '';
    child.stdout.on('data', (data) => {
      said += data;
      const port = /serving http:\/\/127\.0\.0\.1:(\d+)\//.exec(said);
      if (port) {
        clearTimeout(timer);
        resolve({ child, port: Number(port[1]) });
      }
    });
    child.once('exit', () => reject(new Error(`the server ended before it listened: ${said}`)));
  });
}

// Sends one raw request and gives the status of the answer (0 when the connection ends without
// one, or none comes in time). With `abandon`, the client goes away at the first bytes.
function statusOf(port, requestLine, abandon = false) {
  return new Promise((resolve) => {
    const socket = connect(port, '127.0.0.1');
    let answer = '';
    const done = () => {
      socket.destroy();
      const status = /^HTTP\/1\.1 (\d{3})/.exec(answer);
      resolve(status ? Number(status[1]) : 0);
    };
    socket.setTimeout(bounded, done);
    socket.on('data', (data) => {
      answer += data;
      if (abandon) done();
    });
    socket.on('end', done);
    socket.on('error', done);
    socket.write(`${requestLine}\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n`);
  });
}

// Runs `act` against a server of its own (so that each case shows whatever the others do), then
// asks for a good page: it must come, from a server that is still running. A server that frees
// what the case held answers within `settle` ms; one that leaks never does.
async function expectToGoOn(what, act, { served = folder, openFiles = null, settle = 0 } = {}) {
  const { child, port } = await startServer(served, openFiles);
  let ended = false;
  child.once('exit', () => {
    ended = true;
  });
  try {
    await act(port);
    const until = Date.now() + settle;
    let after = await statusOf(port, 'GET / HTTP/1.1');
    while (after !== 200 && !ended && Date.now() < until) {
      await new Promise((resolve) => setTimeout(resolve, 100));
      after = await statusOf(port, 'GET / HTTP/1.1');
    }
    check(after === 200 && !ended, `the server answers a good request after ${what}: ${after}`);
  } finally {
    child.kill();
  }
}

function expectAnswer(requestLine, expected, served = folder) {
  return expectToGoOn(requestLine, async (port) => {
    const status = await statusOf(port, requestLine);
    check(status === expected, `${requestLine} of ${served}: ${status} (expected ${expected})`);
  }, { served });
}

const cases = [
  ['GET /% HTTP/1.1', 400],
  ['GET /%zz HTTP/1.1', 400],
  ['GET /%E0%A4%A HTTP/1.1', 400],
  ['GET http://[ HTTP/1.1', 400],
  ['GET /closed.js HTTP/1.1', 404],
  ['GET /missing.js HTTP/1.1', 404],
  ['GET /../../etc/passwd HTTP/1.1', 404],
  // Links out of the folder, to a file and to a folder, are not followed; one inside is.
  ['GET /secret.txt HTTP/1.1', 404],
  ['HEAD /secret.txt HTTP/1.1', 404],
  ['GET /relative-secret.txt HTTP/1.1', 404],
  ['GET /outside/secret.txt HTTP/1.1', 404],
  ['GET /alias.html HTTP/1.1', 200],
];
// The folder as named on the command line: with a trailing slash, or through a link.
const folderNames = [`${folder}/`, join(work, 'root-link'), `${join(work, 'root-link')}/`];

// Many more abandoned downloads than the server may hold files open: each must close its file.
const openFiles = 128;
const abandoned = 4 * openFiles;
async function abandonDownloads(port) {
  for (let batch = 0; batch < abandoned; batch += 16) {
    const downloads = Array.from({ length: 16 }, () =>
      statusOf(port, 'GET /large.wasm HTTP/1.1', true));
    const statuses = await Promise.all(downloads);
    if (batch === 0) check(statuses.every((status) => status === 200), 'the downloads begin');
  }
}

// A folder that is none: a clear message and status 1 before anything listens.
const notFolders = [
  [join(work, 'missing'), 'no such folder'],
  [join(folder, 'index.html'), 'not a folder'],
];
function expectRefused(name, reason) {
  const run = spawnSync(process.execPath, [server, name, '0'], { encoding: 'utf8',
                                                                  timeout: bounded });
  const expected = `serve.mjs: cannot serve ${name}: ${reason}\n`;
  check(run.status === 1 && run.stderr === expected && run.stdout === '',
        `serving ${name}: status ${run.status}, ${JSON.stringify(run.stderr)}`);
}

try {
  for (const [name, reason] of notFolders) expectRefused(name, reason);
  for (const [requestLine, expected] of cases) await expectAnswer(requestLine, expected);
  for (const name of folderNames) {
    await expectAnswer('GET / HTTP/1.1', 200, name);
    await expectAnswer('GET /secret.txt HTTP/1.1', 404, name);
  }
  await expectToGoOn(`${abandoned} abandoned downloads with at most ${openFiles} open files`,
                     abandonDownloads, { openFiles, settle: 5000 });
} finally {
  rmSync(work, { recursive: true, force: true });
}
if (failures.length > 0) {
  console.log(`${failures.length} failed`);
  process.exit(1);
}
