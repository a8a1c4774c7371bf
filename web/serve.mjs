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

export function serve(folder, port = 0) {
  const root = normalize(folder);
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://host').pathname);
    const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
    let size = -1;
    try {
      if (file === root || file.startsWith(root + sep)) size = statSync(file).isFile() ? 1 : -1;
    } catch {
      // no such file: 404 below
    }
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(405).end();
    } else if (size < 0) {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
    } else {
      response.writeHead(200, {
        'Content-Type': types[extname(file)] ?? 'application/octet-stream',
        'Cache-Control': 'no-cache',
      });
      if (request.method === 'HEAD') response.end();
      else createReadStream(file).pipe(response);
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
