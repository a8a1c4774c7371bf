// A static file server for the web build, for ./run web and the browser tests: serves the files
// of one folder on 127.0.0.1 (nothing else on the machine sees it), with the content types that
// the pages need. Only files whose real path lies inside the folder's real path are served, so a
// symbolic link out of the folder is a 404. Usage: node web/serve.mjs FOLDER [PORT]; port 0 picks
// a free one. Prints "serving http://127.0.0.1:PORT/" once it listens.
import { constants, createReadStream, realpathSync, statSync } from 'node:fs';
import { realpath, stat } from 'node:fs/promises';
import { createServer } from 'node:http';
import { extname, join, relative, sep } from 'node:path';
import { pipeline } from 'node:stream';
import { pathToFileURL } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
  '.css': 'text/css', '.wasm': 'application/wasm', '.png': 'image/png',
};

// The file a request names, or null when the path is not one (a bad %-escape, a request target
// that is no URL) and the answer is 400.
function requestedFile(root, url) {
  let path;
  try {
    path = decodeURIComponent(new URL(url, 'http://host').pathname);
  } catch {
    return null;
  }
  return join(root, path.endsWith('/') ? path + 'index.html' : path);
}

function isInside(root, path) {
  const inside = relative(root, path);
  return inside !== '' && inside !== '..' && !inside.startsWith('..' + sep);
}

// The real path of the file to serve, with every link followed, or null (a 404) when there is no
// such file or it lies outside the served folder. `root` is the folder's own real path.
async function servedFile(root, file) {
  try {
    const real = await realpath(file);
    return isInside(root, real) && (await stat(real)).isFile() ? real : null;
  } catch {
    return null;  // no such file, or a link to none
  }
}

function headers(file) {
  return {
    'Content-Type': types[extname(file)] ?? 'application/octet-stream',
    'Cache-Control': 'no-cache',
  };
}

function notFound(response) {
  response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
}

// Streams the file as `name`; one that cannot be opened any more (removed since the check) is a
// 404, and one whose read fails midway ends the response early: either way the server goes on.
// The file is closed however the response ends, also when the client goes away before the end
// (a page reloaded while its .wasm still loads), so abandoned downloads leave no descriptor open.
function send(file, name, response) {
  // Not through a link made in its place since the check.
  const stream = createReadStream(file, { flags: constants.O_RDONLY | constants.O_NOFOLLOW });
  response.once('close', () => stream.destroy());  // the client left before the file opened
  stream.once('error', () => {
    if (!response.headersSent) notFound(response);
  });
  stream.once('open', () => {
    response.writeHead(200, headers(name));
    pipeline(stream, response, () => {});  // a failure destroys both: the response ends early
  });
}

async function answer(root, request, response) {
  const name = requestedFile(root, request.url);
  if (request.method !== 'GET' && request.method !== 'HEAD') {
    response.writeHead(405).end();
    return;
  }
  if (name === null) {
    response.writeHead(400, { 'Content-Type': 'text/plain' }).end('bad request\n');
    return;
  }
  const file = await servedFile(root, name);
  if (file === null) notFound(response);
  else if (request.method === 'HEAD') response.writeHead(200, headers(name)).end();
  else send(file, name, response);
}

// Serves `folder`, which must exist (realpathSync throws otherwise).
export function serve(folder, port = 0) {
  const root = realpathSync(folder);
  const server = createServer((request, response) => {
    answer(root, request, response);
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve(server));
  });
}

// Run as a program (also from a path with spaces or through a link), not imported.
if (process.argv[1] && import.meta.url === pathToFileURL(realpathSync(process.argv[1])).href) {
  const [folder, port] = process.argv.slice(2);
  if (!folder) {
    console.error('usage: node web/serve.mjs FOLDER [PORT]');
    process.exit(2);
  }
  const number = Number(port ?? 8080);
  if (!Number.isInteger(number) || number < 0 || number > 65535) {
    console.error(`serve.mjs: not a port number: ${port}`);
    process.exit(2);
  }
  let isFolder;
  try {
    isFolder = statSync(folder).isDirectory();
  } catch (error) {
    const reason = error.code === 'ENOENT' ? 'no such folder' : error.message;
    console.error(`serve.mjs: cannot serve ${folder}: ${reason}`);
    process.exit(1);
  }
  if (!isFolder) {
    console.error(`serve.mjs: cannot serve ${folder}: not a folder`);
    process.exit(1);
  }
  try {
    const server = await serve(folder, number);
    console.log(`serving http://127.0.0.1:${server.address().port}/`);
  } catch (error) {
    console.error(`serve.mjs: cannot serve on 127.0.0.1:${number}: ${error.message}` +
                  (error.code === 'EADDRINUSE' ? ' (set PORT to another port)' : ''));
    process.exit(1);
  }
}
