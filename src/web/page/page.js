// The page around the game: checks what the browser can do, loads the game's files with a
// progress bar, starts the game, holds it still under "tap to start" (the tap also lets
// sound play) and while the page is hidden, and says plainly what went wrong when
// something does. version.js (written by the build) names the files and their sizes.
'use strict';

(function () {
  const build = self.wulinBuild;
  const el = (id) => document.getElementById(id);
  const lastErrors = [];
  let started = false;  // the player has tapped "tap to start"
  let running = false;  // the game's frame loop exists
  let silenced = false;  // the Android app lost the audio focus (a call)

  function show(id, on) { el(id).hidden = !on; }

  function problem(text, action, onAction) {
    show('loading', false);
    show('start', false);
    show('problem', true);
    el('problem-text').textContent = text;
    const button = el('problem-action');
    button.hidden = !action;
    if (action) {
      button.textContent = action;
      button.onclick = onAction;
    }
  }

  let noticeTimer = 0;
  let saveFailureShown = false;
  function notice(text) {
    el('notice').textContent = text;
    show('notice', true);
    clearTimeout(noticeTimer);
    noticeTimer = setTimeout(() => show('notice', false), 8000);
  }

  function missingFeature() {
    const wasm = typeof WebAssembly === 'object' &&
      WebAssembly.validate(new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0]));
    if (!wasm) return 'WebAssembly';
    const probe = document.createElement('canvas');
    if (!(probe.getContext('webgl2') || probe.getContext('webgl'))) return 'WebGL';
    return null;
  }

  // Each file's bytes, with the bar showing the share of all of them loaded so far.
  const loaded = {};
  function progress() {
    const total = Object.values(build.files).reduce((a, b) => a + b, 0);
    const done = Object.values(loaded).reduce((a, b) => a + b, 0);
    const share = Math.min(1, done / total);
    el('bar').firstElementChild.style.width = (share * 100).toFixed(1) + '%';
    el('status').textContent = '正在加载…… ' + Math.floor(share * 100) + '%';
  }

  async function fetchFile(name) {
    let response;
    try {
      response = await fetch(name);
    } catch (e) {
      throw new Error(name + '（网络错误）');
    }
    if (!response.ok) throw new Error(name + '（服务器回答 ' + response.status + '）');
    const reader = response.body.getReader();
    const parts = [];
    loaded[name] = 0;
    for (;;) {
      const { done, value } = await reader.read().catch(() => {
        throw new Error(name + '（传输中断）');
      });
      if (done) break;
      parts.push(value);
      loaded[name] += value.length;
      progress();
    }
    const bytes = new Uint8Array(loaded[name]);
    let at = 0;
    for (const p of parts) {
      bytes.set(p, at);
      at += p.length;
    }
    return bytes;
  }

  function loadScript(src) {
    return new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = src;
      script.onload = resolve;
      script.onerror = () => reject(new Error(src + '（无法载入）'));
      document.body.appendChild(script);
    });
  }

  // The page's address may carry a command line for the game: ?args=--scene%20Game%20--autoplay
  function gameArguments() {
    const args = new URLSearchParams(location.search).get('args');
    return args ? args.trim().split(/\s+/) : [];
  }

  function hold(held) {
    if (running) Module._wulin_hold(held ? 1 : 0);
  }

  // The strips of the game's frame that the screen's notch and gesture bar cover, in CSS
  // pixels, as the #safe probe measures the --wulin-safe-* variables; the game keeps its HUD
  // and controls out of them.
  function passSafeArea() {
    if (!running) return;
    const probe = getComputedStyle(el('safe'));
    const frame = el('canvas').getBoundingClientRect();
    const top = Math.max(0, parseFloat(probe.paddingTop) - frame.top);
    const bottom = Math.max(0, parseFloat(probe.paddingBottom) - (innerHeight - frame.bottom));
    Module._wulin_safe_area(top, bottom);
  }
  addEventListener('resize', passSafeArea);

  // For an app that carries the page and knows its window's insets better than the browser
  // (an Android WebView reports none): wulinSafeArea({ top: 32, bottom: 24 }) in CSS pixels
  // from the edges of the page's viewport; wulinSafeArea(null) goes back to the browser's own.
  self.wulinSafeArea = (insets) => {
    const root = document.documentElement.style;
    for (const edge of ['top', 'bottom']) {
      if (insets && Number.isFinite(insets[edge])) root.setProperty('--wulin-safe-' + edge, insets[edge] + 'px');
      else root.removeProperty('--wulin-safe-' + edge);
    }
    passSafeArea();
  };

  function audioContext() {
    return Module.SDL2 && Module.SDL2.audioContext;
  }

  function begin() {
    if (started) return;
    started = true;
    show('start', false);
    const audio = audioContext();
    if (audio && audio.state !== 'running' && !silenced) audio.resume();
    el('canvas').focus();
    hold(false);
  }

  const Module = (self.Module = {
    arguments: gameArguments(),
    canvas: el('canvas'),
    print: (line) => console.log(line),
    printErr: (line) => {
      console.warn(line);
      lastErrors.push(line);
      if (lastErrors.length > 3) lastErrors.shift();
    },
    wulinPage: {
      ready() {
        running = true;
        // performance.now() counts from the start of the page's navigation.
        const ms = Math.round(performance.now());
        console.log('wulin: ready, the first frame drawn ' + ms + ' ms after the page began loading');
        show('loading', false);
        passSafeArea();
        if (!started) {
          hold(true);
          show('start', true);
        }
      },
      ended(status) {
        running = false;
        if (status === 0) console.log('wulin: the run is over');
        else problem('游戏出错了：' + (lastErrors.join(' ') || '退出码 ' + status), '重新开始', () => location.reload());
      },
      storageRefused(why) {
        console.warn('wulin: no lasting storage: ' + why);
        notice('浏览器不允许本页保存数据（也许是无痕模式），这一次的进度不会被保存。');
      },
      // Every failed copy is logged; the player is told of the first one only.
      saveFailed(why) {
        console.warn('wulin: saving to IndexedDB failed: ' + why);
        if (saveFailureShown) return;
        saveFailureShown = true;
        notice('浏览器没能存下进度（也许存储空间已满）。游戏照常进行，但关掉页面后，新的进度可能丢失。');
      },
    },
  });

  // Under the start cover, a tap (or a key on a desktop) starts; it does not reach the game.
  const cover = el('start');
  cover.addEventListener('pointerdown', (e) => e.preventDefault());
  cover.addEventListener('pointerup', begin);
  addEventListener('keydown', (e) => {
    if (!el('start').hidden && (e.key === 'Enter' || e.key === ' ')) begin();
  });

  // Hidden, the game pauses as on a lost focus, stands still and falls silent, and what it
  // saved is copied once more.
  document.addEventListener('visibilitychange', () => {
    const audio = audioContext();
    if (document.hidden) {
      if (running) Module._wulin_hide();
      if (audio) audio.suspend();
      if (Module.wulinStorage) Module.wulinStorage.persist();
    } else if (started) {
      hold(false);
      if (audio && !silenced) audio.resume();
    }
  });

  // What the Android app (android/) asks of the page: its back key does what Escape does and
  // learns whether the game kept it (else the app leaves); losing the audio focus silences
  // the game until the focus comes back.
  self.wulinApp = {
    back: () => running && started && Module._wulin_back() === 1,
    silence(on) {
      silenced = on;
      const audio = audioContext();
      if (!audio) return;
      // SDL lets a first touch of the canvas resume the sound: silenced, it stays silent.
      audio.onstatechange = () => silenced && audio.state === 'running' && audio.suspend();
      if (on) audio.suspend();
      else if (started && !document.hidden) audio.resume();
    },
  };
  addEventListener('pagehide', () => Module.wulinStorage && Module.wulinStorage.persist());
  addEventListener('contextmenu', (e) => e.preventDefault());
  addEventListener('gesturestart', (e) => e.preventDefault());  // pinch zoom on iOS
  document.addEventListener('touchmove', (e) => e.preventDefault(), { passive: false });

  async function load() {
    show('problem', false);
    show('loading', true);
    try {
      const [wasm, data] = await Promise.all([fetchFile(build.wasm), fetchFile(build.data)]);
      Module.wasmBinary = wasm;
      Module.getPreloadedPackage = () => data.buffer;
      await loadScript(build.script);
    } catch (e) {
      problem('加载失败：' + e.message, '重试', load);
    }
  }

  // One tab at a time plays, as one game at a time runs on a desktop's data folder: two would
  // each copy their own progress over the other's. The tab holding the saved progress keeps a
  // Web Lock for as long as it lives (the browser lets go of it when the tab closes or dies).
  // Pages not served securely have no Web Locks: there the holder answers a newcomer on a
  // BroadcastChannel, and of two tabs asking at once the one with the smaller number wins.
  function claimSavedProgress() {
    const name = 'wulin-saved-progress';
    if (navigator.locks) {
      return new Promise((resolve) => navigator.locks.request(name, { ifAvailable: true }, (lock) => {
        resolve(lock !== null);
        return lock ? new Promise(() => {}) : undefined;
      }));
    }
    if (!self.BroadcastChannel) return Promise.resolve(true);
    const channel = new BroadcastChannel(name);
    const me = Math.random();
    let taken = false;
    channel.onmessage = (e) => {
      if (e.data.held || (e.data.asking !== undefined && e.data.asking < me)) taken = true;
    };
    channel.postMessage({ asking: me });
    return new Promise((resolve) => setTimeout(() => {
      if (taken) {
        channel.close();
        return resolve(false);
      }
      channel.onmessage = (e) => {
        if (e.data.asking !== undefined) channel.postMessage({ held: true });
      };
      resolve(true);
    }, 300));
  }

  async function start() {
    if (await claimSavedProgress()) {
      load();
      // Registered once the files are asked for, so that the first load fetches them itself.
      if ('serviceWorker' in navigator && isSecureContext) {
        navigator.serviceWorker.register('sw.js').catch((e) => console.warn('wulin: no offline copy: ' + e));
      }
      return;
    }
    problem('《武林》已经在这个浏览器的另一个标签页里运行。同一时间只能开一个，以免两边的进度互相覆盖：请先关掉那一个，再点“重试”。',
      '重试', start);
  }

  const missing = missingFeature();
  if (missing) {
    problem('这个浏览器不支持 ' + missing + '，无法运行《武林》。请换用新版的 Chrome、Safari、Firefox 或 Edge。');
  } else {
    start();
  }
})();
