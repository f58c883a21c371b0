// The WebAssembly headless runner under node plays exactly what the native binary plays:
// same seed, same dump, same log, and a saved store the native binary reads back the same.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { assetsDir, nativeBinary, webBuild } from './support/paths.mjs';

const runs = [
  { name: 'a level-1 battle played to its end panel', args: ['--scene', 'Game', '--autoplay', '--seed', '7'] },
  { name: 'the whole game over two battles from the title', args: ['--autoplay', '--battles', '2', '--seed', '3'] },
  { name: 'a scripted start from the title', args: ['--frames', '90', '--seed', '11'] },
];

function run(command, args) {
  const result = spawnSync(command, args, { encoding: 'utf8', timeout: 60_000 });
  assert.equal(result.status, 0, `${command} ${args.join(' ')} failed:\n${result.stderr}`);
  return result;
}

for (const { name, args } of runs) {
  test(`wasm and native agree: ${name}`, (t) => {
    const dirs = ['native', 'wasm'].map((which) => mkdtempSync(path.join(tmpdir(), `wulin-${which}-`)));
    t.after(() => dirs.forEach((d) => rmSync(d, { recursive: true, force: true })));
    const common = ['--headless', ...args, '--dump', '--assets', assetsDir];
    const native = run(nativeBinary, [...common, '--data-dir', dirs[0]]);
    const wasm = run(process.execPath, [path.join(webBuild, 'wulin.js'), ...common, '--data-dir', dirs[1]]);
    assert.ok(native.stdout.startsWith('{'), 'the native run printed no dump');
    assert.equal(wasm.stdout, native.stdout);
    assert.equal(wasm.stderr, native.stderr);
    const [nativePrefs, wasmPrefs] = dirs.map((d) => run(nativeBinary, ['prefs', 'list', '--data-dir', d]).stdout);
    assert.equal(wasmPrefs, nativePrefs);
  });
}
