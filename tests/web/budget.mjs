// A phone's budget, measured: the time the browser build takes for each frame of a level-1
// battle played by the autoplay, in headless chromium with software WebGL (SwiftShader) on a
// phone-sized screen, at its own speed and with the CPU slowed four and six times by the
// DevTools protocol's throttling, as a stand-in for an entry-level phone.
//   node tests/web/budget.mjs [RATE...]              (make web-budget; rates 1 4 6 by default)
// Each frame of the game runs in one animation callback of the page. For each rate, over ten
// seconds of the battle: game frames a second; the callbacks' main-thread CPU time (from
// chromium's own trace), median and 99th percentile; the game's own simulation and drawing
// as the page times them, without the autoplay's thinking (our test driver, not part of the
// game a player runs), median, 99th percentile and the share of frames within 16.7 ms, and
// the autoplay's median beside it; and the part of the callbacks' wall time spent waiting in
// WebGL for the GPU process, which here draws in software.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { dump, launch, openGame, startSite, tapToStart } from './support/browser.mjs';

const rates = process.argv.length > 2 ? process.argv.slice(2).map(Number) : [1, 4, 6];
const frameBudgetMs = 1000 / 60;
const seconds = 10;
const site = await startSite();
const profile = mkdtempSync(path.join(tmpdir(), 'wulin-budget-'));

// Adds up the time WebGL calls wait: the ones that return a value wait for the GPU process.
function timeWebGlWaits() {
  window.wulinGlWaitMs = 0;
  for (const type of [WebGLRenderingContext, WebGL2RenderingContext])
    for (const name of ['checkFramebufferStatus', 'getError', 'getParameter', 'readPixels', 'finish']) {
      const call = type.prototype[name];
      type.prototype[name] = function (...args) {
        const start = performance.now();
        try {
          return call.apply(this, args);
        } finally {
          window.wulinGlWaitMs += performance.now() - start;
        }
      };
    }
}

const at = (sorted, q) => sorted[Math.min(sorted.length - 1, Math.floor(q * (sorted.length - 1)))];
const ms = (v) => v.toFixed(2);

try {
  const browser = await launch(profile);
  console.log('CPU slowdown | game frames/s | callback CPU ms median, p99 | simulation + drawing ms median, p99 | ' +
              'simulation + drawing within 16.7 ms | autoplay ms median | waiting for the GPU');
  for (const rate of rates) {
    const { page } = await openGame(browser, site.url + '?args=--scene%20Game%20--autoplay',
                                    { prepare: (p) => p.evaluateOnNewDocument(timeWebGlWaits) });
    await tapToStart(page);
    await new Promise((r) => setTimeout(r, 2000));  // past the first notices, into the fight
    const cdp = await page.createCDPSession();
    await cdp.send('Emulation.setCPUThrottlingRate', { rate });
    await new Promise((r) => setTimeout(r, 1000));
    await page.evaluate(() => {
      window.wulinGlWaitMs = 0;
      Module._wulin_measure(1);
      Module._wulin_frame_costs();  // from here on
    });
    await page.tracing.start({ categories: ['devtools.timeline'] });
    const from = { frame: (await dump(page)).frame, at: performance.now() };
    await new Promise((r) => setTimeout(r, seconds * 1000));
    const to = { frame: (await dump(page)).frame, at: performance.now() };
    const trace = JSON.parse(Buffer.from(await page.tracing.stop()).toString('utf8'));
    const waited = await page.evaluate(() => window.wulinGlWaitMs);
    const costs = JSON.parse(await page.evaluate(() => Module.UTF8ToString(Module._wulin_frame_costs())));
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
    const frames = trace.traceEvents.filter((e) => e.name === 'FireAnimationFrame' && e.ph === 'X');
    const sorted = (v) => v.sort((a, b) => a - b);
    const cpu = sorted(frames.map((e) => (e.tdur ?? e.dur) / 1000));
    const game = sorted(costs.map(([, simulation, drawing]) => simulation + drawing));
    const player = sorted(costs.map(([listeners]) => listeners));
    const fps = ((to.frame - from.frame) * 1000) / (to.at - from.at);
    const within = game.filter((t) => t <= frameBudgetMs).length / game.length;
    const wallTotal = frames.reduce((sum, e) => sum + e.dur / 1000, 0);
    console.log(`${rate}x | ${fps.toFixed(1)} | ${ms(at(cpu, 0.5))}, ${ms(at(cpu, 0.99))} | ` +
                `${ms(at(game, 0.5))}, ${ms(at(game, 0.99))} | ${(100 * within).toFixed(1)} % of ${game.length} | ` +
                `${ms(at(player, 0.5))} | ${(100 * waited / wallTotal).toFixed(0)} % of the wall time`);
    await page.close();
  }
  await browser.close();
} finally {
  await site.close();
  rmSync(profile, { recursive: true, force: true });
}
