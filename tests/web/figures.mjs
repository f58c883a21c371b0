// The browser version's figures for the README, measured in headless chromium with software
// WebGL on a phone-sized screen, and the README's screenshots of the page: the title on that
// phone, and the title, the hub and a battle on a 1080 x 2340 phone (19.5:9, with a notch and
// a gesture bar) and a 1080 x 1920 one (16:9), beside the first screenshot, half size.
//   node tests/web/figures.mjs [SCREENSHOT.png]      (make web-figures)
// Page load: from the start of the page's loading to its first drawn title frame, fresh
// profile each time, the median of five. Sizes: the wasm, script and data as the server sends
// them, gzip-compressed. Battle: game frames a second over ten seconds of a level-1 battle
// played by the autoplay.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { dump, launch, openGame, startSite, tapToStart, until } from './support/browser.mjs';

const screenshot = process.argv[2];
const site = await startSite();
const profiles = [];
const freshBrowser = () => {
  const dir = mkdtempSync(path.join(tmpdir(), 'wulin-figures-'));
  profiles.push(dir);
  return launch(dir);
};

try {
  const loads = [];
  for (let i = 0; i < 5; ++i) {
    const browser = await freshBrowser();
    const { page, log } = await openGame(browser, site.url);
    loads.push(Number(log.find((l) => l.startsWith('wulin: ready')).match(/(\d+) ms/)[1]));
    if (i === 0 && screenshot) await page.screenshot({ path: screenshot });
    await browser.close();
  }
  loads.sort((a, b) => a - b);
  console.log(`page load to the first title frame: ${loads[2]} ms (median of ${loads.join(', ')})`);

  if (screenshot) await tallScreens(await freshBrowser(), path.dirname(screenshot));

  let total = 0;
  for (const file of ['wulin-web.wasm', 'wulin-web.js', 'wulin-web.data']) {
    const response = await fetch(site.url + file, { headers: { 'Accept-Encoding': 'gzip' } });
    const sent = Number(response.headers.get('content-length'));
    await response.arrayBuffer();
    total += sent;
    console.log(`${file}: ${(sent / 1e6).toFixed(2)} MB sent`);
  }
  console.log(`together: ${(total / 1e6).toFixed(2)} MB sent`);

  const browser = await freshBrowser();
  const { page } = await openGame(browser, site.url + '?args=--scene%20Game%20--autoplay');
  await tapToStart(page);
  await new Promise((r) => setTimeout(r, 2000));  // past the first notices, into the fight
  const measure = async () => ({ frame: (await dump(page)).frame, at: performance.now() });
  const from = await measure();
  await new Promise((r) => setTimeout(r, 10_000));
  const to = await measure();
  const d = await dump(page);
  const fps = ((to.frame - from.frame) * 1000) / (to.at - from.at);
  const enemies = d.objects.filter((o) => o.tag === 'enemy').length;
  console.log(`level-1 battle: ${fps.toFixed(1)} game frames a second (scene ${d.scene}, ${enemies} enemies on the field)`);
  await browser.close();
} finally {
  await site.close();
  profiles.forEach((dir) => rmSync(dir, { recursive: true, force: true }));
}

// Two phones, in CSS pixels at three device pixels each. The tall one has a notch and a
// gesture bar; the page is told of them as an app carrying it would, and they are drawn over
// the picture so that it shows what they cover.
async function tallScreens(browser, dir) {
  const phones = [
    { name: '2340', width: 360, height: 780, insets: { top: 36, bottom: 20 } },
    { name: '1920', width: 360, height: 640, insets: null },
  ];
  const screens = [
    { name: 'title', args: '', ready: async () => {} },
    { name: 'hub', args: '--scene Main', ready: async () => {} },
    { name: 'battle', args: '--scene Game --autoplay --seed 3',
      ready: (page) => until(page, (d) => d.frame > 540, 'nine seconds of the battle', 120_000) },
  ];
  for (const phone of phones) {
    for (const screen of screens) {
      const url = site.url + (screen.args ? '?args=' + encodeURIComponent(screen.args) : '');
      const { page } = await openGame(browser, url);
      await page.setViewport({ width: phone.width, height: phone.height, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
      if (phone.insets) await page.evaluate((i) => wulinSafeArea(i), phone.insets);
      await tapToStart(page);
      await screen.ready(page);
      await new Promise((r) => setTimeout(r, 800));
      if (phone.insets) await page.evaluate(drawNotch, phone.insets);
      const file = path.join(dir, `web-${screen.name}-${phone.name}.png`);
      await page.screenshot({ path: file, clip: { x: 0, y: 0, width: phone.width, height: phone.height, scale: 0.5 } });
      // Packed as the art is, where pngquant is installed (the setup script installs it).
      try {
        execFileSync('pngquant', ['--quality', '70-95', '--strip', '--force', '--output', file, file]);
      } catch {}
      console.log(`screenshot: ${file}`);
      await page.close();
    }
  }
  await browser.close();
}

function drawNotch({ top, bottom }) {
  const add = (css) => {
    const d = document.createElement('div');
    d.style.cssText = 'position:fixed;z-index:9;pointer-events:none;' + css;
    document.body.appendChild(d);
  };
  add(`top:0;left:0;right:0;height:${top}px;background:rgba(0,0,0,.35)`);
  add(`top:${top * 0.2}px;left:calc(50% - 11px);width:22px;height:22px;border-radius:50%;background:#000`);
  add(`bottom:0;left:0;right:0;height:${bottom}px;background:rgba(0,0,0,.35)`);
  add(`bottom:${bottom * 0.35}px;left:calc(50% - 54px);width:108px;height:5px;border-radius:3px;background:#eee`);
}
