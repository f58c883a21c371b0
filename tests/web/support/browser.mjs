// The browser under test: Debian's chromium found on PATH, headless, with software WebGL, a
// phone-sized touch screen, and the page served from build-web/ on a free local port.
import { execFileSync } from 'node:child_process';
import puppeteer from 'puppeteer-core';
import { serve } from '../../../scripts/serve-web.mjs';
import { webBuild } from './paths.mjs';

export const phone = { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

export function chromiumPath() {
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {}
  }
  throw new Error('no chromium on PATH (scripts/setup.sh --web installs it)');
}

/// Serves the build; resolves to { url, close }.
export async function startSite() {
  const server = await serve(webBuild, { port: 0 });
  return { url: `http://127.0.0.1:${server.address().port}/`, close: () => new Promise((r) => server.close(r)) };
}

/// A browser with its profile in `profileDir` (so that a second launch finds what the first
/// saved), and chromium's `extraArgs`.
export function launch(profileDir, extraArgs = []) {
  const args = ['--enable-unsafe-swiftshader', '--use-angle=swiftshader',
    '--disable-background-timer-throttling', '--disable-renderer-backgrounding', ...extraArgs];
  // Chromium's sandbox cannot start as root (CI runs so); anyone else keeps it.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: chromiumPath(), headless: true, userDataDir: profileDir, args,
    defaultViewport: phone });
}

/// Opens the game's page; resolves once its ready line is logged, with the page and its log.
/// `prepare(page)` runs before the page loads (to add scripts of the test's own).
export async function openGame(browser, url, { timeout = 30_000, prepare } = {}) {
  const page = await browser.newPage();
  if (prepare) await prepare(page);
  const log = [];
  page.on('console', (m) => log.push(m.text()));
  page.on('pageerror', (e) => log.push('page error: ' + e.message));
  const ready = waitForLine(page, log, /^wulin: ready/, timeout);
  await page.goto(url);
  await ready;
  return { page, log };
}

/// Resolves when a console line matching `pattern` has been seen (also one seen before).
export function waitForLine(page, log, pattern, timeout = 30_000) {
  return new Promise((resolve, reject) => {
    const found = log.find((l) => pattern.test(l));
    if (found) return resolve(found);
    const timer = setTimeout(() => {
      page.off('console', listen);
      reject(new Error(`no console line ${pattern} within ${timeout} ms; the log:\n${log.join('\n')}`));
    }, timeout);
    function listen(m) {
      if (pattern.test(m.text())) {
        clearTimeout(timer);
        page.off('console', listen);
        resolve(m.text());
      }
    }
    page.on('console', listen);
  });
}

/// The game's state as the headless runner's dump shows it.
export async function dump(page) {
  return JSON.parse(await page.evaluate(() => Module.UTF8ToString(Module._wulin_dump())));
}

/// The page point (CSS pixels) of a point of the scenes' 720 x 1280 layout. The canvas is as
/// tall as the screen's shape asks (1280 to 1680): a point keeps its place from the centre, or
/// from the top or the bottom edge for what is anchored there (`edge` 'top' or 'bottom').
export async function canvasPoint(page, x, y, edge = 'centre') {
  const r = await page.evaluate(() => {
    const b = document.getElementById('canvas').getBoundingClientRect();
    return { left: b.left, top: b.top, width: b.width, height: b.height };
  });
  const scale = r.width / 720, height = r.height / scale;
  const shift = edge === 'top' ? 0 : edge === 'bottom' ? height - 1280 : (height - 1280) / 2;
  return { x: r.left + x * scale, y: r.top + (y + shift) * scale };
}

/// Polls the dump until `holds(dump)`; resolves to that dump.
export async function until(page, holds, what, timeout = 15_000) {
  const end = Date.now() + timeout;
  let last;
  while (Date.now() < end) {
    last = await dump(page);
    if (holds(last)) return last;
    await new Promise((r) => setTimeout(r, 50));
  }
  throw new Error(`the game never showed ${what} (scene ${last?.scene}, frame ${last?.frame})`);
}

/// The dump's object at `path`, or undefined.
export const object = (d, path) => d.objects.find((o) => o.path === path);

/// Taps the "tap to start" cover away, so that later touches reach the game.
export async function tapToStart(page) {
  await page.waitForSelector('#start:not([hidden])');
  const box = await (await page.$('#start')).boundingBox();
  await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
  await page.waitForSelector('#start', { hidden: true });
}

/// Taps a point of the scenes' layout (see canvasPoint) with one finger.
export async function tapCanvas(page, x, y, edge) {
  const p = await canvasPoint(page, x, y, edge);
  await page.touchscreen.tap(p.x, p.y);
}

/// The title's 开始游戏, in canvas pixels.
export const startControl = [360, 1000];
const kLastStoryPage = 11;

/// From "tap to start" on the title through every page of the story into the hub, until what
/// that saved is in lasting storage.
export async function readStoryIntoHub(page) {
  await tapToStart(page);
  await tapCanvas(page, ...startControl);
  await until(page, (s) => object(s, 'canvas/ui_cg')?.active, 'the story panel');
  for (let i = 0; i <= kLastStoryPage; ++i) {
    await tapCanvas(page, 360, 640);
    await until(page, (s) => s.scene === 'Main' || object(s, 'Logo').components.Logo.cg_index === i + 1,
      `story page ${i + 2}`);
  }
  await until(page, (s) => s.scene === 'Main', 'the hub after the story');
  await page.waitForFunction(() => Module.wulinStorage.lasting && !Module.wulinStorage.busy);
}
