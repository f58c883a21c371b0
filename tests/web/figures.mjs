// The browser version's figures for the README, measured in headless chromium with software
// WebGL on a phone-sized screen, and the README's screenshot of the page.
//   node tests/web/figures.mjs [SCREENSHOT.png]      (make web-figures)
// Page load: from the start of the page's loading to its first drawn title frame, fresh
// profile each time, the median of five. Sizes: the wasm, script and data as the server sends
// them, gzip-compressed. Battle: game frames a second over ten seconds of a level-1 battle
// played by the autoplay.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { dump, launch, openGame, startSite, tapToStart } from './support/browser.mjs';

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
