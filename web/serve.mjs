// Serves the browser build on this machine only, for trying the game and for the browser test, as a
// host would: gzipped when the browser takes it, and answering "not modified" to a copy it has.
// Counts the bytes it sends, so the test can hold the first visit to its budget.
//   node web/serve.mjs [folder=build-web] [port=8080]
import { createHash } from "node:crypto";
import { createServer } from "node:http";
import { readFile } from "node:fs/promises";
import { extname, join, normalize, resolve, sep } from "node:path";
import { gzipSync } from "node:zlib";

const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".mjs": "text/javascript",
  ".wasm": "application/wasm", ".data": "application/octet-stream", ".json": "application/json",
  ".png": "image/png",
};

export function serve(folder, port = 0) {
  const root = resolve(folder);
  let sent = 0;
  const packed = new Map();  // a file's gzipped bytes by its tag
  const server = createServer(async (request, response) => {
    let path = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
    if (path.endsWith("/")) path += "index.html";
    const file = normalize(join(root, path));
    // Nothing outside the served folder, whatever the path says.
    if (file !== root && !file.startsWith(root + sep)) {
      response.writeHead(403).end();
      return;
    }
    let body;
    try {
      body = await readFile(file);
    } catch {
      response.writeHead(404).end();
      return;
    }
    const tag = `"${createHash("sha1").update(body).digest("hex")}"`;
    const headers = { "Content-Type": types[extname(file)] ?? "application/octet-stream", "Cache-Control": "no-cache", ETag: tag };
    if (request.headers["if-none-match"] === tag) {
      response.writeHead(304, headers).end();
      return;
    }
    if (/\bgzip\b/.test(request.headers["accept-encoding"] ?? "")) {
      if (!packed.has(tag)) packed.set(tag, gzipSync(body, { level: 9 }));
      body = packed.get(tag);
      headers["Content-Encoding"] = "gzip";
    }
    sent += body.length;
    response.writeHead(200, headers);
    response.end(body);
  });
  server.bytesSent = () => sent;
  return new Promise((done) => server.listen(port, "127.0.0.1", () => done(server)));
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const server = await serve(process.argv[2] ?? "build-web", Number(process.argv[3] ?? 8080));
  console.log(`The game is at http://127.0.0.1:${server.address().port}/`);
}
