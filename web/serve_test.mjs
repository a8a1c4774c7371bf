// The static server of ./run web against requests that once ended it: bad %-escapes, a request
// target that is no URL, a file that the server finds but can no longer open. The real server
// runs as a child process on 127.0.0.1; each request gets its status, and after each the server
// still answers a good request. Run as root, the server runs as the user nobody, so that a file
// of mode 0000 is one it can see but not open (as a file removed between the look and the read).
// Usage: node web/serve_test.mjs
import { spawn } from 'node:child_process';
import { chmodSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { connect } from 'node:net';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const bounded = 10000;  // ms for the server to start and for each answer
const server = join(dirname(fileURLToPath(import.meta.url)), 'serve.mjs');
const folder = mkdtempSync(join(tmpdir(), 'vex-serve-'));
chmodSync(folder, 0o755);
writeFileSync(join(folder, 'index.html'), '<p>start</p>\n');
writeFileSync(join(folder, 'closed.js'), 'unreadable\n');
chmodSync(join(folder, 'closed.js'), 0o000);

const failures = [];
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
}

function startServer() {
  const asNobody = process.getuid() === 0 ? ['setpriv', '--reuid=nobody', '--regid=nogroup',
                                             '--clear-groups'] : [];
  const [program, ...args] = [...asNobody, process.execPath, server, folder, '0'];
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
// one, or none comes in time).
function statusOf(port, requestLine) {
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
    });
    socket.on('end', done);
    socket.on('error', done);
    socket.write(`${requestLine}\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n`);
  });
}

// A server of its own for each case, so that each shows whatever the others do.
async function expectAnswerAndGoOn(requestLine, expected) {
  const { child, port } = await startServer();
  let ended = false;
  child.once('exit', () => {
    ended = true;
  });
  try {
    const status = await statusOf(port, requestLine);
    check(status === expected, `${requestLine}: ${status} (expected ${expected})`);
    const after = await statusOf(port, 'GET / HTTP/1.1');
    check(after === 200 && !ended, `the server answers a good request after it: ${after}`);
  } finally {
    child.kill();
  }
}

const cases = [
  ['GET /% HTTP/1.1', 400],
  ['GET /%zz HTTP/1.1', 400],
  ['GET /%E0%A4%A HTTP/1.1', 400],
  ['GET http://[ HTTP/1.1', 400],
  ['GET /closed.js HTTP/1.1', 404],
  ['GET /missing.js HTTP/1.1', 404],
  ['GET /../../etc/passwd HTTP/1.1', 404],
];
try {
  for (const [requestLine, expected] of cases) await expectAnswerAndGoOn(requestLine, expected);
} finally {
  rmSync(folder, { recursive: true, force: true });
}
if (failures.length > 0) {
  console.log(`${failures.length} failed`);
  process.exit(1);
}
