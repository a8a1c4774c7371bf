// A static file server for the web build, for ./run web and the browser tests: serves the files
// of one folder on 127.0.0.1 (nothing else on the machine sees it), with the content types that
// the pages need. Usage: node web/serve.mjs FOLDER [PORT]; port 0 picks a free one. Prints
// "serving http://127.0.0.1:PORT/" once it listens.
import { createReadStream, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize, sep } from 'node:path';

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
  return normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
}

function isServedFile(root, file) {
  try {
    return (file === root || file.startsWith(root + sep)) && statSync(file).isFile();
  } catch {
    return false;  // no such file: 404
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

// Streams the file; one that cannot be opened any more (removed since the check) is a 404, and
// one whose read fails midway ends the response early: either way the server goes on.
function send(file, response) {
  const stream = createReadStream(file);
  stream.once('open', () => {
    response.writeHead(200, headers(file));
    stream.pipe(response);
  });
  stream.on('error', () => {
    if (!response.headersSent) notFound(response);
    else response.destroy();
  });
}

export function serve(folder, port = 0) {
  const root = normalize(folder);
  const server = createServer((request, response) => {
    const file = requestedFile(root, request.url);
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(405).end();
    } else if (file === null) {
      response.writeHead(400, { 'Content-Type': 'text/plain' }).end('bad request\n');
    } else if (!isServedFile(root, file)) {
      notFound(response);
    } else if (request.method === 'HEAD') {
      response.writeHead(200, headers(file)).end();
    } else {
      send(file, response);
    }
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve(server));
  });
}

if (import.meta.url === `file://${process.argv[1]}`) {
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
  try {
    const server = await serve(folder, number);
    console.log(`serving http://127.0.0.1:${server.address().port}/`);
  } catch (error) {
    console.error(`serve.mjs: cannot serve on 127.0.0.1:${number}: ${error.message}` +
                  (error.code === 'EADDRINUSE' ? ' (set PORT to another port)' : ''));
    process.exit(1);
  }
}
