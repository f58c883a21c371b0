// The game's page in a real browser (headless chromium, a phone-sized touch screen): it loads
// and draws the title, answers fingers, keeps the saved progress across browser launches,
// and says plainly what is wrong when it cannot run.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import {
  canvasPoint, dump, launch, object, openGame, readStoryIntoHub, startControl, startSite, tapCanvas, tapToStart,
  until, waitForLine,
} from './support/browser.mjs';

let site;
const profiles = [];
function profile() {
  const dir = mkdtempSync(path.join(tmpdir(), 'wulin-browser-'));
  profiles.push(dir);
  return dir;
}

before(async () => {
  site = await startSite();
});
after(async () => {
  await site.close();
  profiles.forEach((d) => rmSync(d, { recursive: true, force: true }));
});

// Runs `body` with a fresh browser that is closed however the test ends.
async function withBrowser(body, dir = profile()) {
  const browser = await launch(dir);
  try {
    return await body(browser);
  } finally {
    await browser.close();
  }
}

// Distinct colours and the share of the most common one in a screenshot of the game's canvas,
// measured by the page itself.
async function pictureStats(page) {
  const png = await (await page.$('#canvas')).screenshot({ encoding: 'base64' });
  return page.evaluate(async (data) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + data;
    await img.decode();
    const c = new OffscreenCanvas(img.width, img.height);
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const px = g.getImageData(0, 0, img.width, img.height).data;
    const counts = new Map();
    for (let i = 0; i < px.length; i += 4) {
      const key = (px[i] << 16) | (px[i + 1] << 8) | px[i + 2];
      counts.set(key, (counts.get(key) ?? 0) + 1);
    }
    return { colours: counts.size, commonest: Math.max(...counts.values()) / (px.length / 4) };
  }, png);
}


describe('the page in a phone browser', () => {
  test('loads, logs its ready line and shows the title', () => withBrowser(async (browser) => {
    const { page, log } = await openGame(browser, site.url);
    assert.ok(log.some((l) => /^wulin: ready, the first frame drawn \d+ ms/.test(l)));
    const d = await dump(page);
    assert.equal(d.scene, 'Title');
    assert.ok(object(d, 'canvas/btn_menu').active_in_hierarchy, 'the start control is on the title');
    const shot = await pictureStats(page);
    assert.ok(shot.colours > 200, `a drawn title has many colours, not ${shot.colours}`);
    assert.ok(shot.commonest < 0.9, `one colour covers ${Math.round(shot.commonest * 100)}% of the canvas`);
  }));

  // Making a texture the target costs a wait for the GPU process on every switch, most of a
  // frame's time: the battle draws straight into the page's canvas.
  test('a battle is drawn straight into the canvas, through no framebuffer of its own', () =>
    withBrowser(async (browser) => {
      const countSwitches = () => {
        window.wulinTargetSwitches = 0;
        for (const type of [WebGLRenderingContext, WebGL2RenderingContext]) {
          const bind = type.prototype.bindFramebuffer;
          type.prototype.bindFramebuffer = function (target, framebuffer) {
            if (framebuffer) ++window.wulinTargetSwitches;
            return bind.call(this, target, framebuffer);
          };
        }
      };
      const { page } = await openGame(browser, site.url + '?args=--scene%20Game%20--autoplay',
                                      { prepare: (p) => p.evaluateOnNewDocument(countSwitches) });
      await tapToStart(page);
      const from = (await dump(page)).frame;
      await until(page, (d) => d.frame > from + 60, 'a second of the battle');
      assert.equal(await page.evaluate(() => window.wulinTargetSwitches), 0);
      const shot = await pictureStats(page);
      assert.ok(shot.colours > 200, `a drawn battle has many colours, not ${shot.colours}`);
    }));

  test('touches start the game, let its sound play and page through the story', () => withBrowser(async (browser) => {
    const { page } = await openGame(browser, site.url);
    const sound = () => page.evaluate(() => Module.SDL2.audioContext.state);
    assert.equal(await sound(), 'suspended', 'a page may not play sound before it is touched');
    await tapToStart(page);
    await page.waitForFunction(() => Module.SDL2.audioContext.state === 'running');
    assert.ok(object(await dump(page), 'audio/as_bg').components.AudioSource.playing, 'the title music plays');
    await tapCanvas(page, ...startControl);
    let d = await until(page, (s) => object(s, 'canvas/ui_cg')?.active, 'the story panel');
    assert.equal(object(d, 'Logo').components.Logo.cg_index, 0);
    const firstPage = object(d, 'canvas/ui_cg/txt').text;
    await tapCanvas(page, 360, 640);
    d = await until(page, (s) => object(s, 'Logo').components.Logo.cg_index === 1, 'the second story page');
    assert.notEqual(object(d, 'canvas/ui_cg/txt').text, firstPage);
  }));

  test('two fingers at once: one drags the joystick while the other presses a control', () =>
    withBrowser(async (browser) => {
      const { page } = await openGame(browser, site.url + '?args=--scene%20Game');
      await tapToStart(page);
      await tapCanvas(page, 360, 970);  // the first battle's tutorial panel: close
      await until(page, (s) => s.time_scale === 1, 'the battle running');
      const cdp = await page.createCDPSession();
      const at = async (x, y, id, edge) => ({ ...(await canvasPoint(page, x, y, edge)), id });
      const stick = await at(360, 1100, 1), pushed = await at(460, 1100, 1), settings = await at(660, 50, 2, 'top');
      const touch = (type, touchPoints) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
      await touch('touchStart', [stick]);
      await touch('touchMove', [pushed]);
      await until(page, (s) => object(s, 'canvas/ui_layer/joystick').components.Joystick.axis_x > 0.5,
        'the joystick pushed right');
      // A start lists every finger down, an end the fingers lifted.
      await touch('touchStart', [pushed, settings]);
      await touch('touchEnd', [settings]);
      const d = await until(page, (s) => s.objects.some((o) => o.path.includes('set_layer')), 'the settings panel');
      assert.ok(object(d, 'canvas/ui_layer/joystick').components.Joystick.is_dragged, 'the first finger still holds it');
      await touch('touchEnd', [pushed]);
    }));

  test('a tall phone gets the whole screen, and the HUD keeps out of the notch the page reports', () =>
    withBrowser(async (browser) => {
      const { page } = await openGame(browser, site.url + '?args=--scene%20Game');
      await tapToStart(page);
      const frame = await page.evaluate(() => {
        const b = document.getElementById('canvas').getBoundingClientRect();
        return { left: b.left, top: b.top, width: b.width, height: b.height, viewport: [innerWidth, innerHeight] };
      });
      assert.deepEqual([frame.left, frame.top, frame.width, frame.height], [0, 0, ...frame.viewport], 'no bars');
      await tapCanvas(page, 360, 970);  // the first battle's tutorial panel: close
      await until(page, (s) => s.time_scale === 1, 'the battle running');
      // A 47-pixel notch: the settings control moves below it, where this tap finds it.
      await page.evaluate(() => wulinSafeArea({ top: 47, bottom: 34 }));
      await tapCanvas(page, 660, 50 + (47 * 720) / frame.width, 'top');
      await until(page, (s) => s.objects.some((o) => o.path.endsWith('/set_layer')), 'the settings panel');
    }));

  test('the page neither scrolls, zooms nor opens a context menu', () => withBrowser(async (browser) => {
    const { page } = await openGame(browser, site.url);
    const cdp = await page.createCDPSession();
    const from = await canvasPoint(page, 360, 300), to = await canvasPoint(page, 360, 1200);
    await cdp.send('Input.synthesizeScrollGesture', { x: from.x, y: from.y, yDistance: to.y - from.y });
    await cdp.send('Input.synthesizePinchGesture', { x: from.x, y: from.y, scaleFactor: 2 });
    const state = await page.evaluate(() => ({
      scrolled: scrollY + document.scrollingElement.scrollTop,
      zoom: visualViewport.scale,
      menu: document.getElementById('canvas').dispatchEvent(new MouseEvent('contextmenu', { bubbles: true, cancelable: true })),
    }));
    assert.deepEqual(state, { scrolled: 0, zoom: 1, menu: false });
  }));

  test('once loaded, it loads and plays again with the network gone', () => withBrowser(async (browser) => {
    const { page, log } = await openGame(browser, site.url);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    await page.setOfflineMode(true);
    log.length = 0;
    const ready = waitForLine(page, log, /^wulin: ready/);
    await page.reload();
    await ready;
    assert.equal((await dump(page)).scene, 'Title');
  }));

  test('a hidden page holds the battle still; shown again, it waits under the settings panel', () =>
    withBrowser(async (browser) => {
      const { page } = await openGame(browser, site.url + '?args=--scene%20Game');
      await tapToStart(page);
      await tapCanvas(page, 360, 970);  // the first battle's tutorial panel: close
      await until(page, (s) => s.time_scale === 1, 'the battle running');
      const setHidden = (hidden) => page.evaluate((h) => {
        Object.defineProperty(document, 'hidden', { value: h, configurable: true });
        document.dispatchEvent(new Event('visibilitychange'));
      }, hidden);
      await setHidden(true);
      const held = (await dump(page)).frame;
      await new Promise((r) => setTimeout(r, 400));
      assert.equal((await dump(page)).frame, held);
      await setHidden(false);
      const d = await until(page, (s) => s.frame > held + 5, 'frames running again');
      assert.ok(d.objects.some((o) => o.path.endsWith('/set_layer')), 'the settings panel is up');
      assert.equal(d.time_scale, 0);
    }));

  test('a back key the page hears closes the topmost panel, else opens the settings panel', () =>
    withBrowser(async (browser) => {
      const { page } = await openGame(browser, site.url + '?args=--scene%20Game');
      await tapToStart(page);
      // A key acts on the frame on screen: what the last key opened must have been drawn.
      const back = async () => {
        const now = (await dump(page)).frame;
        await until(page, (s) => s.frame > now + 1, 'the next frame drawn');
        return page.evaluate(() => Module._wulin_back());
      };
      const settings = (s) => s.objects.some((o) => o.path.endsWith('/set_layer'));
      await until(page, (s) => s.time_scale === 0, 'the first battle\'s tutorial panel');
      await back();
      await until(page, (s) => s.time_scale === 1, 'the tutorial closed, the battle running');
      await back();
      await until(page, (s) => s.time_scale === 0 && settings(s), 'the settings panel');
      await back();
      await until(page, (s) => s.time_scale === 1 && !settings(s), 'the settings panel closed');
    }));
});

describe('saved progress', () => {
  test('the story read to its end is remembered after the browser is launched again', async () => {
    const dir = profile();
    await withBrowser(async (browser) => {
      const { page } = await openGame(browser, site.url);
      await readStoryIntoHub(page);
    }, dir);
    await withBrowser(async (browser) => {
      const { page } = await openGame(browser, site.url);
      assert.equal((await dump(page)).globals['Logo.cg_state'], 1);
      await tapToStart(page);
      await tapCanvas(page, ...startControl);
      await until(page, (s) => s.scene === 'Main', 'the hub, straight from the title');
    }, dir);
  });

  test('storage the browser refuses gives one notice and the game runs without it', () => withBrowser(async (browser) => {
    const page = await browser.newPage();
    await page.evaluateOnNewDocument(() => {
      IDBFactory.prototype.open = () => {
        throw new DOMException('refused', 'SecurityError');
      };
    });
    const log = [];
    page.on('console', (m) => log.push(m.text()));
    const ready = waitForLine(page, log, /^wulin: ready/);
    await page.goto(site.url);
    await ready;
    const notice = await page.$eval('#notice', (n) => (n.hidden ? '' : n.textContent));
    assert.match(notice, /不会被保存/);
    await tapToStart(page);
    await tapCanvas(page, ...startControl);
    await until(page, (s) => object(s, 'canvas/ui_cg')?.active, 'the story panel');
  }));
});

describe('saved progress across tabs and failed saves', () => {
  // The page before its script runs: `prepare` (if any) takes something away from the browser.
  async function goTo(browser, url, prepare) {
    const page = await browser.newPage();
    if (prepare) await page.evaluateOnNewDocument(prepare);
    const log = [];
    page.on('console', (m) => log.push(m.text()));
    await page.goto(url);
    return { page, log };
  }

  for (const { how, prepare } of [
    { how: 'Web Locks', prepare: null },
    { how: 'a BroadcastChannel where there are no Web Locks',
      prepare: () => Object.defineProperty(Navigator.prototype, 'locks', { get: () => undefined }) },
  ]) {
    test(`a second tab says the game runs in another, and starts once that one is closed (${how})`, () =>
      withBrowser(async (browser) => {
        const first = await goTo(browser, site.url, prepare);
        await waitForLine(first.page, first.log, /^wulin: ready/);
        const second = await goTo(browser, site.url, prepare);
        await second.page.waitForSelector('#problem:not([hidden])');
        assert.match(await second.page.$eval('#problem-text', (p) => p.textContent), /另一个标签页里运行/);
        assert.equal(await second.page.evaluate(() => typeof Module.wulinStorage), 'undefined', 'the game did not load');
        await first.page.close();
        // The browser lets go of a closed tab's lock a moment later.
        await second.page.waitForFunction(async () => !navigator.locks || (await navigator.locks.query()).held.length === 0);
        const ready = waitForLine(second.page, second.log, /^wulin: ready/);
        await second.page.click('#problem-action');
        await ready;
      }));
  }

  test('a save the browser refuses tells the player once, and --log-saves logs each commit', () =>
    withBrowser(async (browser) => {
      const { page, log } = await goTo(browser, site.url + '?args=--scene%20Game%20--log-saves', () => {
        IDBObjectStore.prototype.put = () => {
          throw new DOMException('refused', 'QuotaExceededError');
        };
      });
      await waitForLine(page, log, /^wulin: saving first_game=1$/);
      await waitForLine(page, log, /^wulin: saved$/);
      await waitForLine(page, log, /^wulin: saving to IndexedDB failed/);
      await page.waitForSelector('#notice:not([hidden])');
      assert.match(await page.$eval('#notice', (n) => n.textContent), /没能存下进度/);
      // The next refused copy is logged again but not shown again.
      await page.$eval('#notice', (n) => { n.hidden = true; });
      await page.evaluate(() => Module.wulinStorage.persist());
      await page.waitForFunction(() => !Module.wulinStorage.busy);
      await until(page, () => log.filter((l) => /saving to IndexedDB failed/.test(l)).length === 2, 'a second failed copy');
      assert.equal(await page.$eval('#notice', (n) => n.hidden), true);
    }));
});

describe('when the page cannot run', () => {
  test('a failed data load says which file failed and a retry loads it', () => withBrowser(async (browser) => {
    const page = await browser.newPage();
    await page.setRequestInterception(true);
    let refused = 0;
    page.on('request', (r) => {
      if (r.url().endsWith('wulin-web.data') && refused++ === 0) r.abort('connectionfailed');
      else r.continue();
    });
    const log = [];
    page.on('console', (m) => log.push(m.text()));
    await page.goto(site.url);
    await page.waitForSelector('#problem:not([hidden])');
    assert.match(await page.$eval('#problem-text', (p) => p.textContent), /加载失败：wulin-web\.data/);
    const ready = waitForLine(page, log, /^wulin: ready/);
    await page.click('#problem-action');
    await ready;
  }));

  for (const { missing, hide } of [
    { missing: 'WebAssembly', hide: () => delete globalThis.WebAssembly },
    { missing: 'WebGL', hide: () => {
      const real = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
        return /webgl/.test(kind) ? null : real.call(this, kind, ...rest);
      };
    } },
  ]) {
    test(`a browser without ${missing} gets a plain message`, () => withBrowser(async (browser) => {
      const page = await browser.newPage();
      await page.evaluateOnNewDocument(hide);
      await page.goto(site.url);
      await page.waitForSelector('#problem:not([hidden])');
      assert.match(await page.$eval('#problem-text', (p) => p.textContent), new RegExp(`不支持 ${missing}`));
    }));
  }
});
