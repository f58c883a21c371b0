#!/usr/bin/env node
// Serves the browser build as a web server would: the right types, gzip for clients that take
// it, revalidation so that a rebuild is seen at once.
//   node scripts/serve-web.mjs [DIR] [--host H] [--port P]   (default build-web, 127.0.0.1, 8080)
// The browser tests start it on a free port through serve().
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.json': 'application/json',
};
const compressible = new Set(['.html', '.js', '.wasm', '.data', '.webmanifest', '.svg', '.json']);

/// Starts serving `dir`; resolves to the server once it listens (its address() has the port).
export function serve(dir, { host = '127.0.0.1', port = 8080 } = {}) {
  const root = path.resolve(dir);
  const gzipped = new Map();  // path -> { mtime, body }
  const server = createServer(async (req, res) => {
    const url = new URL(req.url, 'http://localhost');
    let file = path.join(root, decodeURIComponent(url.pathname));
    if (file !== root && !file.startsWith(root + path.sep)) return end(res, 403);
    try {
      let info = await stat(file);
      if (info.isDirectory()) {
        file = path.join(file, 'index.html');
        info = await stat(file);
      }
      const ext = path.extname(file);
      const tag = `"${info.size}-${info.mtimeMs}"`;
      const headers = { 'Content-Type': types[ext] ?? 'application/octet-stream', 'Cache-Control': 'no-cache', ETag: tag };
      if (req.headers['if-none-match'] === tag) return end(res, 304, headers);
      let body = await readFile(file);
      if (compressible.has(ext) && /\bgzip\b/.test(req.headers['accept-encoding'] ?? '')) {
        let hit = gzipped.get(file);
        if (!hit || hit.mtime !== info.mtimeMs) gzipped.set(file, (hit = { mtime: info.mtimeMs, body: gzipSync(body) }));
        body = hit.body;
        headers['Content-Encoding'] = 'gzip';
        headers.Vary = 'Accept-Encoding';
      }
      headers['Content-Length'] = body.length;
      res.writeHead(200, headers);
      res.end(req.method === 'HEAD' ? undefined : body);
    } catch {
      end(res, 404);
    }
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve(server));
  });
}

function end(res, status, headers = {}) {
  res.writeHead(status, headers);
  res.end();
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  const option = (name, fallback) => {
    const i = args.indexOf(name);
    return i >= 0 ? args.splice(i, 2)[1] : fallback;
  };
  const host = option('--host', '127.0.0.1');
  const port = Number(option('--port', '8080'));
  const dir = args[0] ?? 'build-web';
  serve(dir, { host, port }).then((server) => {
    const { port: bound } = server.address();
    console.log(`serving ${dir} on http://${host}:${bound}/ (Ctrl+C stops)`);
  }, (e) => {
    console.error(`serve-web: ${e.message}`);
    process.exit(1);
  });
}
