'use strict';
// The game's page: starts the game with its saves in the browser's lasting storage, starts
// its sound on the first touch, keeps one tab the owner of the saves, hands kept photos to
// the tablet, and installs the offline copy (sw.js).
//
// The published page takes nothing from its address. The test page (test.html, made by the
// build beside it but never published) sets window.vetTestPage first; only then does the page
// read ?script=, ?store=fresh, ?report= and the command-line keys from its address.
(function () {
  const testPage = window.vetTestPage === true;
  const params = testPage ? new URLSearchParams(location.search) : new URLSearchParams();
  const hide = (id) => { document.getElementById(id).style.display = 'none'; };
  const show = (id) => { hide('loading'); document.getElementById(id).style.display = 'flex'; };

  // The page's own notices, from the game's string table (page-texts.js), in the language
  // the game would pick from the browser's: the first of the preferred languages it speaks
  // (any Portuguese as Brazilian, any Chinese as Chinese), English when none matches. The
  // language a player chose in the game lives in its store, which opens only with the game.
  const pageTexts = window.vetPageTexts || {};
  function pageLanguage() {
    const codes = Object.keys(pageTexts);
    const preferred = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language];
    for (const locale of preferred) {
      const primary = String(locale || '').split(/[-_.@]/)[0].toLowerCase();
      const code = primary === 'pt' ? 'pt-BR' : codes.find((c) => c.toLowerCase() === primary);
      if (code && pageTexts[code]) return code;
    }
    return 'en';
  }
  const pageLang = pageLanguage();
  const words = pageTexts[pageLang] || {};
  for (const e of document.querySelectorAll('[data-text]')) e.textContent = words[e.dataset.text] || '';
  document.documentElement.lang = pageLang;
  if (words.title) document.title = words.title;

  function webglAvailable() {
    try {
      const c = document.createElement('canvas');
      return !!(c.getContext('webgl2') || c.getContext('webgl'));
    } catch (e) { return false; }
  }
  if (typeof WebAssembly !== 'object' || !webglAvailable()) { show('unsupported'); return; }

  // Sound may only start from a finger lifted, a click or a key: a touch's start does not carry
  // the permission. Every audio context the game makes is resumed on each of these, since a
  // tablet may suspend it again (a call, another app's sound).
  let savesOwned = true;  // false once another tab has taken the saves from this one
  const audioContexts = [];
  for (const name of ['AudioContext', 'webkitAudioContext']) {
    const Real = window[name];
    if (typeof Real !== 'function') continue;
    window[name] = class extends Real {
      constructor(...args) { super(...args); audioContexts.push(this); }
    };
  }
  const resumeSound = () => {
    if (!savesOwned) return;
    for (const c of audioContexts) if (c.state === 'suspended') c.resume().catch(() => {});
  };
  for (const ev of ['touchend', 'pointerup', 'click', 'keydown'])
    window.addEventListener(ev, resumeSound, { capture: true, passive: true });

  // Test runs post their log and screenshots back to the page's own server.
  const reportTo = params.get('report');
  const report = (kind, name, body) => {
    if (!reportTo) return Promise.resolve();
    return fetch(reportTo + '/' + kind + '/' + encodeURIComponent(name), { method: 'POST', body }).catch(() => {});
  };
  let pending = [];
  let flushTimer = 0;
  // How long a player waits: from the page's start to the first frame and to the main menu.
  let menuTimed = false;
  const timing = (what) => logLine('page: ' + what + ' at ' + Math.round(performance.now()) + ' ms');
  const logLine = (line) => {
    console.log(line);
    if (!menuTimed && line.endsWith('scene: MainScene')) { menuTimed = true; timing('main menu'); }
    if (!reportTo) return;
    pending.push(line);
    if (!flushTimer) flushTimer = setTimeout(() => { flushTimer = 0; const b = pending.join('\n') + '\n';
                                                     pending = []; report('log', 'game', b); }, 200);
  };

  let storageWarned = false;
  window.vetStorageFailed = function () {
    if (storageWarned) return;
    storageWarned = true;
    const t = document.getElementById('toast');
    t.style.display = 'block';
    setTimeout(() => { t.style.display = 'none'; }, 6000);
  };

  // A kept photo goes where a tablet keeps pictures: its share sheet ("Save image", the
  // gallery, a message) where the browser has one for files, else a download of the PNG.
  function offerPhoto(path, name) {
    let bytes;
    try { bytes = FS.readFile(path); } catch (e) { return false; }
    const blob = new Blob([bytes], { type: 'image/png' });
    const download = () => {
      const a = document.createElement('a');
      a.href = URL.createObjectURL(blob);
      a.download = name;
      document.body.appendChild(a);
      a.click();
      a.remove();
      setTimeout(() => URL.revokeObjectURL(a.href), 60000);
    };
    try {
      const file = new File([blob], name, { type: 'image/png' });
      if (navigator.canShare && navigator.canShare({ files: [file] })) {
        // Closing the sheet is the player's choice; any other failure still keeps the photo.
        navigator.share({ files: [file] }).catch((e) => { if (!e || e.name !== 'AbortError') download(); });
        return true;
      }
    } catch (e) { /* no sharing of files here */ }
    download();
    return true;
  }

  let saving = false, saveAgain = false;
  let frameTimes = params.has('frametimes') ? [] : null, frameStart = 0;
  async function start(args, scriptText, scriptName) {
    window.Module = {
      canvas: document.getElementById('canvas'),
      arguments: args,
      print: logLine,
      printErr: logLine,
      preRun: [function () {
        FS.mkdir('/save');
        FS.mount(IDBFS, {}, '/save');
        Module.addRunDependency('saves');
        FS.syncfs(true, function (err) {
          if (err) window.vetStorageFailed();
          if (params.get('store') === 'fresh') {
            for (const f of FS.readdir('/save')) if (f !== '.' && f !== '..') FS.unlink('/save/' + f);
          }
          Module.removeRunDependency('saves');
        });
        if (scriptText !== null) FS.writeFile(scriptName, scriptText);
      }],
      onRuntimeInitialized: function () { hide('loading'); },
      postRun: [function () {
        requestAnimationFrame(() => requestAnimationFrame(() => {
          const c = document.getElementById('canvas');
          timing('first frame');
          logLine('page: canvas ' + c.width + 'x' + c.height + ' for ' + innerWidth + 'x' + innerHeight +
                  ' at ' + devicePixelRatio + 'x');
        }));
      }],
      // Called by the game after every change of its saves: one copy to the browser's
      // storage at a time, and one more when changes came in meanwhile. A tab that has lost
      // the saves to another one writes nothing more.
      vetSavesChanged: function () {
        if (!savesOwned) return;
        if (saving) { saveAgain = true; return; }
        saving = true;
        FS.syncfs(false, function (err) {
          saving = false;
          if (err) window.vetStorageFailed();
          if (saveAgain) { saveAgain = false; Module.vetSavesChanged(); }
        });
      },
      // Called by the game when it has written a screenshot into its file system.
      vetScreenshot: function (path) {
        console.log('vet-shot ' + path.split('/').pop());
        report('shot', path.split('/').pop(), FS.readFile(path));
      },
      vetOfferPhoto: offerPhoto,
      // A test run with ?frametimes: how long each frame of the game takes in this browser.
      preMainLoop: frameTimes ? function () { frameStart = performance.now(); } : undefined,
      postMainLoop: frameTimes ? function () { frameTimes.push(performance.now() - frameStart); } : undefined,
      // Called by the game at the end of a run, after its log.
      vetFinished: function () {
        if (saving || saveAgain) { setTimeout(Module.vetFinished, 50); return; }
        if (frameTimes && frameTimes.length) {
          const t = frameTimes.slice().sort((a, b) => a - b);
          const at = (q) => t[Math.min(t.length - 1, Math.floor(q * t.length))].toFixed(2);
          logLine('page: ' + t.length + ' frames: median ' + at(0.5) + ' ms, 95th ' + at(0.95) +
                  ' ms, worst ' + t[t.length - 1].toFixed(2) + ' ms');
          frameTimes = null;
        }
        if (flushTimer) { clearTimeout(flushTimer); flushTimer = 0; }
        const b = pending.join('\n') + '\n'; pending = [];
        report('log', 'game', b).then(() => report('done', 'game', ''));
        console.log('vet-finished');
      },
    };
    const s = document.createElement('script');
    s.src = 'vetclinic.js';
    s.onerror = () => show('unsupported');
    document.body.appendChild(s);
  }

  async function prepare() {
    // A script run: its "# args:" line and the page's own parameters become the command line.
    const args = ['--store', '/save/settings.db'];
    let scriptText = null, scriptName = '/script.txt';
    const script = params.get('script');
    if (script) {
      const r = await fetch(script);
      scriptText = await r.text();
      const first = scriptText.split('\n')[0];
      if (first.startsWith('# args:')) {
        // Words, with double-quoted groups kept together ("--clock \"2026-12-31 20:00:00\"").
        const words = first.slice(7).match(/"[^"]*"|'[^']*'|\S+/g) || [];
        for (const w of words) args.push(w.replace(/^["']|["']$/g, ''));
      }
      args.push('--script', scriptName);
    }
    for (const key of ['seed', 'seconds', 'channel', 'age', 'clock']) {
      if (params.has(key)) args.push('--' + key, params.get(key));
    }
    return { args, scriptText, scriptName };
  }

  function run() {
    prepare().then(({ args, scriptText, scriptName }) => start(args, scriptText, scriptName))
             .catch(() => show('unsupported'));
  }

  // One tab owns the saves: a second tab says so instead of writing over the first one's
  // stars, and starts by itself once the first is closed. Nothing here needs a secure context
  // (a tablet on a home network is served over plain http): the owner holds a lease in
  // localStorage that it renews every second, and answers a new tab on a BroadcastChannel,
  // which reaches it even while its timers are slowed in the background.
  const LEASE_KEY = 'vetclinic-saves-owner';
  const LEASE_MS = 4000, RENEW_MS = 1000, ASK_MS = 300, SETTLE_MS = 150;
  const me = Math.random().toString(36).slice(2) + '-' + Date.now().toString(36);
  const readLease = () => {
    try { return JSON.parse(localStorage.getItem(LEASE_KEY) || 'null'); } catch (e) { return null; }
  };
  const heldByOther = (lease) => lease && lease.id !== me && lease.until > Date.now();
  const writeLease = () => {
    try { localStorage.setItem(LEASE_KEY, JSON.stringify({ id: me, until: Date.now() + LEASE_MS })); } catch (e) { /* no localStorage: the channel alone guards */ }
  };
  const channel = typeof BroadcastChannel === 'function' ? new BroadcastChannel('vetclinic-saves') : null;
  let owner = false, answered = false;
  if (channel) {
    channel.onmessage = (e) => {
      if (e.data === 'who-owns' && owner && savesOwned) channel.postMessage('owned');
      else if (e.data === 'owned') answered = true;
    };
  }
  const wait = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

  async function tryToOwn() {
    if (heldByOther(readLease())) return false;
    answered = false;
    if (channel) channel.postMessage('who-owns');
    await wait(ASK_MS);
    if (answered || heldByOther(readLease())) return false;
    writeLease();
    // Two tabs opened at once both write: the one whose lease stands after a moment owns.
    await wait(SETTLE_MS);
    const lease = readLease();
    return !lease || lease.id === me;
  }

  function keepOwning() {
    const renew = () => {
      if (!savesOwned) return;
      if (heldByOther(readLease())) {
        // Another tab took the saves while this one slept: stop writing, fall silent, say so.
        savesOwned = false;
        for (const c of audioContexts) c.suspend().catch(() => {});
        show('other-tab');
        return;
      }
      writeLease();
    };
    setInterval(renew, RENEW_MS);
    document.addEventListener('visibilitychange', () => { if (!document.hidden) renew(); });
    window.addEventListener('pageshow', renew);
    window.addEventListener('pagehide', () => {
      const lease = readLease();
      if (savesOwned && lease && lease.id === me) {
        try { localStorage.removeItem(LEASE_KEY); } catch (e) { /* it runs out by itself */ }
      }
    });
  }

  async function claimAndRun() {
    let told = false;
    while (!(await tryToOwn())) {
      if (!told) { show('other-tab'); told = true; }
      await wait(RENEW_MS);
    }
    owner = true;
    keepOwning();
    if (told) { hide('other-tab'); document.getElementById('loading').style.display = 'flex'; }
    run();
  }
  claimAndRun();

  // The offline copy: a service worker keeps every file of this version (browsers allow it
  // on https and on localhost only; elsewhere the game still plays, online).
  if ('serviceWorker' in navigator) {
    window.addEventListener('load', () => { navigator.serviceWorker.register('sw.js').catch(() => {}); });
  }
})();
