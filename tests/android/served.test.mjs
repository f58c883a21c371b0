// The real game served as the app serves it: headless chromium opens https://wulin.invalid/,
// which its resolver sends to a small JVM server (ServeApk) answering every request through
// the app's own AssetRouter from the APK's assets. The page reaches the title, takes taps,
// keeps its saved progress in its origin's storage across browser launches, and gets nothing
// but the web build.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, execFileSync } from 'node:child_process';
import { randomBytes } from 'node:crypto';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { createInterface } from 'node:readline';
import {
  dump, launch, object, openGame, readStoryIntoHub, startControl, tapCanvas, tapToStart, until,
} from '../web/support/browser.mjs';
import { apk, testClasses } from './support/paths.mjs';

const origin = 'https://wulin.invalid';

const scratch = mkdtempSync(path.join(tmpdir(), 'wulin-android-'));
let server;
let chromiumArgs;

before(async () => {
  // A key for this run only, its password never written down.
  const password = randomBytes(12).toString('hex');
  const keystore = path.join(scratch, 'serve.p12');
  execFileSync('keytool', ['-genkeypair', '-keystore', keystore, '-storetype', 'PKCS12', '-storepass', password,
    '-alias', 'serve', '-keyalg', 'EC', '-groupname', 'secp256r1', '-validity', '2', '-dname', 'CN=wulin.invalid',
    '-ext', 'san=dns:wulin.invalid'], { stdio: 'ignore' });
  server = spawn('java', ['-cp', testClasses, 'wulin.android.ServeApk', apk, keystore, password],
    { stdio: ['pipe', 'pipe', 'inherit'] });
  const [line] = await Promise.race([
    new Promise((resolve) => createInterface({ input: server.stdout }).once('line', (l) => resolve([l]))),
    new Promise((_, reject) => server.once('exit', (code) => reject(new Error(`ServeApk exited with ${code}`)))),
  ]);
  const [, port, spki] = line.match(/^serving (\d+) (\S+)$/);
  chromiumArgs = [`--host-resolver-rules=MAP wulin.invalid 127.0.0.1:${port}`,
    `--ignore-certificate-errors-spki-list=${spki}`, '--disable-quic', '--disable-gpu', '--disable-component-update'];
});
after(() => {
  server?.stdin.end();
  rmSync(scratch, { recursive: true, force: true });
});

async function withBrowser(profile, body) {
  const browser = await launch(profile, chromiumArgs);
  try {
    return await body(browser);
  } finally {
    await browser.close();
  }
}

const freshProfile = () => mkdtempSync(path.join(scratch, 'profile-'));

describe('the game served through the app\'s routing', () => {
  test('reaches the title on its secure origin and takes a tap', () => withBrowser(freshProfile(), async (browser) => {
    const { page } = await openGame(browser, origin + '/');
    assert.deepEqual(await page.evaluate(() => [location.origin, isSecureContext]), [origin, true]);
    assert.equal((await dump(page)).scene, 'Title');
    await tapToStart(page);
    await tapCanvas(page, ...startControl);
    await until(page, (s) => object(s, 'canvas/ui_cg')?.active, 'the story panel');
  }));

  test('the saved progress is found again after the browser restarts with the same profile', async () => {
    const profile = freshProfile();
    await withBrowser(profile, async (browser) => {
      await readStoryIntoHub((await openGame(browser, origin + '/')).page);
    });
    await withBrowser(profile, async (browser) => {
      const { page } = await openGame(browser, origin + '/');
      assert.equal((await dump(page)).globals['Logo.cg_state'], 1, 'the story is remembered as read');
    });
  });

  test('the back key is the game\'s Escape, kept in a battle and let go on the title', () =>
    withBrowser(freshProfile(), async (browser) => {
      const back = (page) => page.evaluate(() => wulinApp.back());
      const battle = (await openGame(browser, origin + '/?args=--scene%20Game')).page;
      assert.equal(await back(battle), false, 'not yet started: the app may leave');
      await tapToStart(battle);
      await until(battle, (s) => object(s, 'canvas/ui_teach')?.active, 'the tutorial panel');
      assert.equal(await back(battle), true);
      await until(battle, (s) => s.time_scale === 1, 'the tutorial closed, the battle running');
      assert.equal(await back(battle), true);
      await until(battle, (s) => s.time_scale === 0 && s.objects.some((o) => o.path.endsWith('/set_layer')),
        'the settings panel');
      // One tab plays at a time: the battle's tab goes, and the browser lets go of its hold on
      // the saved progress a moment later (seen from a document of the same origin: a 404
      // would be the browser's own error page, of no origin).
      await battle.close();
      const probe = await browser.newPage();
      await probe.goto(origin + '/icon-192.png');
      await probe.waitForFunction(async () => (await navigator.locks.query()).held.length === 0);
      await probe.close();
      const title = (await openGame(browser, origin + '/')).page;
      await tapToStart(title);
      assert.equal(await back(title), false);
      assert.equal((await dump(title)).scene, 'Title');
    }));

  test('a lost audio focus silences the game until it comes back', () => withBrowser(freshProfile(), async (browser) => {
    const { page } = await openGame(browser, origin + '/');
    await tapToStart(page);
    const sound = () => page.evaluate(() => Module.SDL2.audioContext.state);
    await page.waitForFunction(() => Module.SDL2.audioContext.state === 'running');
    await page.evaluate(() => wulinApp.silence(true));
    await page.waitForFunction(() => Module.SDL2.audioContext.state === 'suspended');
    await tapCanvas(page, 360, 1000);  // a touch does not bring the sound back
    assert.equal(await sound(), 'suspended');
    await page.evaluate(() => wulinApp.silence(false));
    await page.waitForFunction(() => Module.SDL2.audioContext.state === 'running');
  }));

  test('the window insets the app gives keep the HUD out of the notch', () =>
    withBrowser(freshProfile(), async (browser) => {
      // What the Activity tells the page on a phone of density 2 with a 94-pixel notch and a
      // 68-pixel gesture area (47 and 34 CSS pixels), worked out by the app's own Java.
      const script = execFileSync('java', ['-cp', testClasses, 'wulin.android.PrintSafeArea', '2', '94', '68'],
        { encoding: 'utf8' }).trim();
      const blank = await browser.newPage();
      assert.equal(await blank.evaluate(script), false, 'harmless on a page not loaded yet');
      const { page } = await openGame(browser, origin + '/?args=--scene%20Game');
      await tapToStart(page);
      await tapCanvas(page, 360, 970);  // the first battle's tutorial panel: close
      await until(page, (s) => s.time_scale === 1, 'the battle running');
      await page.evaluate(script);
      const strips = await page.evaluate(() => ['top', 'bottom'].map((edge) =>
        getComputedStyle(document.documentElement).getPropertyValue('--wulin-safe-' + edge).trim()));
      assert.deepEqual(strips, ['47px', '34px']);
      // The settings control (80 canvas pixels, its centre 50 from the top without a notch)
      // has come down out of the notch: a tap where it was finds nothing, one where it is now
      // opens the settings panel.
      const perCss = await page.evaluate(() => 720 / document.getElementById('canvas').getBoundingClientRect().width);
      const settings = (s) => s.objects.some((o) => o.path.endsWith('/set_layer'));
      await tapCanvas(page, 660, 50, 'top');
      const frame = (await dump(page)).frame;
      assert.equal(settings(await until(page, (s) => s.frame > frame + 10, 'ten frames more')), false);
      await tapCanvas(page, 660, 50 + 47 * perCss, 'top');
      await until(page, settings, 'the settings panel');
    }));

  test('the page gets the web build and nothing else of the APK', () => withBrowser(freshProfile(), async (browser) => {
    const { page } = await openGame(browser, origin + '/');
    const statuses = await page.evaluate(async (paths) => {
      const out = {};
      for (const p of paths) out[p] = (await fetch(p)).status;
      return out;
    }, ['/wulin-web.wasm', '/version.js?x=1', '/classes.dex', '/AndroidManifest.xml', '/res/xml/backup_rules.xml',
      '/%2e%2e%2fclasses.dex', '/assets/web/index.html', '/.//index.html', '/index.html%00']);
    assert.deepEqual(statuses, {
      '/wulin-web.wasm': 200, '/version.js?x=1': 200, '/classes.dex': 404, '/AndroidManifest.xml': 404,
      '/res/xml/backup_rules.xml': 404, '/%2e%2e%2fclasses.dex': 404, '/assets/web/index.html': 404,
      '/.//index.html': 404, '/index.html%00': 404,
    });
    const wasm = await page.evaluate(async () => (await fetch('/wulin-web.wasm')).headers.get('content-type'));
    assert.equal(wasm, 'application/wasm');
  }));
});
