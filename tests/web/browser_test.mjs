// The browser build played in a real browser: headless Chromium opens the page from the
// local server (scripts/serve-web.sh), and the test checks, as a player would see it,
//   1. on a desktop (mouse and keyboard): the game opens on its start-up screen, then the
//      menu, whose PLAY leads to the home screen of the map levels; that shows, laid out
//      as the desktop build draws it (its screenshot of the same scene, compared coarsely:
//      software and GPU drawing differ slightly); a click on PLAY and on level 1 starts the
//      level; the player moves right while the right arrow key is held; after a reload
//      the progress written before is still there;
//   2. on a phone in landscape: the canvas fills the screen with the 16:9 view and bars;
//      taps on the menu's PLAY and the home screen's PLAY open the level panel, a tap on
//      level 1 starts it; held upright, the page asks to turn it;
//   3. a browser without WebAssembly or storage gets a page that says so; one without
//      WebGL plays, drawing in software, and says that it may run slowly.
// It prints the time from page load to the home screen (through the start-up screen's 3 s
// and a press on the menu) and the sizes of the files.
//
//   node tests/web/browser_test.mjs --site build/web --reference home.png [--out DIR]
//
// Chromium is `chromium` on PATH unless CHROMIUM names another one.
import { spawn, execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';

const args = Object.fromEntries(
  process.argv.slice(2).reduce((pairs, a, i, all) => (a.startsWith('--') ? [...pairs, [a.slice(2), all[i + 1]]] : pairs), []));
if (!args.site || !args.reference) {
  console.error('usage: node browser_test.mjs --site DIR --reference HOME.png [--out DIR]');
  process.exit(2);
}
const repo = path.resolve(path.dirname(new URL(import.meta.url).pathname), '..', '..');
const outDir = path.resolve(args.out || fs.mkdtempSync(path.join(os.tmpdir(), 'tilerun-web-test-')));
fs.mkdirSync(outDir, { recursive: true });

let failures = 0;
let passes = 0;
function check(ok, what, detail = '') {
  if (ok) passes++;
  else failures++;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${detail ? ': ' + detail : ''}`);
  return ok;
}

// ---- the server and the browser ----

function startServer(site) {
  return new Promise((resolve, reject) => {
    const server = spawn('bash', [path.join(repo, 'scripts/serve-web.sh'), '--port', '0', '--quiet', '--dir', site],
      { stdio: ['ignore', 'pipe', 'inherit'] });
    let text = '';
    server.stdout.on('data', (chunk) => {
      text += chunk;
      const m = text.match(/http:\/\/127\.0\.0\.1:(\d+)\//);
      if (m) resolve({ server, url: m[0] });
    });
    server.on('exit', (code) => reject(new Error(`the server ended (${code}) before it listened: ${text}`)));
  });
}

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  try {
    return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
  } catch {
    throw new Error('no chromium on PATH (Debian: apt-get install chromium; or set CHROMIUM)');
  }
}

// A fresh profile each time; the network of the machine may be closed, so Chromium is
// kept from calling home. WebGL runs on SwiftShader, the software GPU.
// `phone`: a landscape phone screen (844 x 390 points, 2 pixels a point) with touch.
async function openBrowser(profile, phone = false) {
  const flags = ['--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-default-apps'];
  if (process.getuid?.() === 0) flags.push('--no-sandbox');
  return chromium.launchPersistentContext(profile, {
    executablePath: findChromium(), headless: true, args: flags,
    ...(phone ? { viewport: { width: 844, height: 390 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true }
      : { viewport: { width: 1280, height: 720 }, deviceScaleFactor: 1 }),
  });
}

const waitFor = (page, fn, arg, timeout = 60000) => page.waitForFunction(fn, arg, { timeout, polling: 50 });
const state = (page) => page.evaluate(() => window.tilerun.state());

// The centre of a UI element, in page pixels: the view sits inside the canvas (bars around
// it), and the canvas may have more pixels than the page shows.
async function centreOf(page, pathEnd) {
  const s = await state(page);
  const e = s.ui.find((u) => u.button && u.path.endsWith(pathEnd));
  if (!e) throw new Error(`no button ${pathEnd} on screen; buttons: ${s.ui.filter((u) => u.button).map((u) => u.path).join(', ')}`);
  const box = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    const r = c.getBoundingClientRect();
    return { left: r.left, top: r.top, scale: r.width / c.width };
  });
  return { x: box.left + (s.view.x + e.x + e.w / 2) * box.scale, y: box.top + (s.view.y + e.y + e.h / 2) * box.scale };
}

// ---- the layout comparison ----

// Mean colour of each 40 x 40 cell of both pictures (decoded by the browser), leaving out
// the cells that touch a masked rectangle. Returns the cells whose colours differ by more
// than `limit` (mean absolute difference of R, G and B, 0..255).
async function compareCells(page, shotPng, referencePng, masks, limit) {
  return page.evaluate(async ({ a, b, masks, limit }) => {
    async function pixels(base64) {
      const blob = await (await fetch('data:image/png;base64,' + base64)).blob();
      const bitmap = await createImageBitmap(blob);
      const c = new OffscreenCanvas(bitmap.width, bitmap.height);
      const g = c.getContext('2d');
      g.drawImage(bitmap, 0, 0);
      return { w: bitmap.width, h: bitmap.height, data: g.getImageData(0, 0, bitmap.width, bitmap.height).data };
    }
    const [pa, pb] = [await pixels(a), await pixels(b)];
    if (pa.w !== pb.w || pa.h !== pb.h) return { sizeMismatch: `${pa.w}x${pa.h} vs ${pb.w}x${pb.h}` };
    const cell = 40;
    const bad = [];
    let worst = 0;
    let compared = 0;
    for (let cy = 0; cy < pa.h; cy += cell) {
      for (let cx = 0; cx < pa.w; cx += cell) {
        const masked = masks.some((m) => cx < m.x + m.w && cx + cell > m.x && cy < m.y + m.h && cy + cell > m.y);
        if (masked) continue;
        const sum = [0, 0, 0, 0, 0, 0];
        let n = 0;
        for (let y = cy; y < Math.min(cy + cell, pa.h); y++) {
          for (let x = cx; x < Math.min(cx + cell, pa.w); x++) {
            const i = (y * pa.w + x) * 4;
            for (let k = 0; k < 3; k++) { sum[k] += pa.data[i + k]; sum[3 + k] += pb.data[i + k]; }
            n++;
          }
        }
        const diff = (Math.abs(sum[0] - sum[3]) + Math.abs(sum[1] - sum[4]) + Math.abs(sum[2] - sum[5])) / (3 * n);
        worst = Math.max(worst, diff);
        compared++;
        if (diff > limit) bad.push({ x: cx, y: cy, diff: Math.round(diff) });
      }
    }
    return { bad, worst: Math.round(worst * 10) / 10, compared };
  }, { a: shotPng.toString('base64'), b: referencePng.toString('base64'), masks, limit });
}

// ---- the checks ----

async function withPage(phone, run) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tilerun-chromium-'));
  const context = await openBrowser(profile, phone);
  try {
    const page = context.pages()[0] || await context.newPage();
    const said = [];
    page.on('console', (m) => said.push(m.text()));
    page.on('pageerror', (e) => said.push('page error: ' + e.message));
    await run(page, said, context);
  } finally {
    await context.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

// The game opens on its start-up screen, which leads to the menu by itself.
async function menuShows(page) {
  return waitFor(page, () => window.tilerun && window.tilerun.shown.MyHome !== undefined).then(() => true, () => false);
}

// From the page's start through the menu's PLAY (pressed with `press`) to the home screen.
async function homeShows(page, said, what, press = (p) => page.mouse.click(p.x, p.y)) {
  if (!await menuShows(page)) {
    check(false, what, `no menu within 60 s; the page said:\n${said.join('\n')}`);
    return false;
  }
  await press(await centreOf(page, 'MenuCanvas/Levels'));
  const shown = await waitFor(page, () => window.tilerun.shown.Home !== undefined)
    .then(() => true, () => false);
  const ms = shown ? await page.evaluate(() => window.tilerun.shown.Home) : 0;
  check(shown, what, shown ? `${Math.round(ms)} ms after the page began to load` : `not within 60 s; the page said:\n${said.join('\n')}`);
  return shown;
}

// From the home screen to level 1 running, with `press` (a click or a tap).
async function startLevelOne(page, press, how) {
  let p = await centreOf(page, 'HomeCanvas/Play');
  await press(p);
  const panelOpen = await waitFor(page, () => window.tilerun.state().report.panels.includes('HomeCanvas/LevelPanel'),
    null, 10000).then(() => true, () => false);
  check(panelOpen, `${how} on PLAY opens the level panel`, `panels: ${JSON.stringify((await state(page)).report.panels)}`);
  if (!panelOpen) return false;
  p = await centreOf(page, 'Grid/Level 1');
  if (process.env.WEB_TEST_DEBUG) console.log('level 1 at', p, JSON.stringify((await state(page)).view));
  await press(p);
  const started = await waitFor(page, () => {
    const s = window.tilerun.state();
    return s && s.report.scene === 'Game' && s.report.player && s.report.player.grounded;
  }, null, 60000).then(() => true, () => false);
  if (!started) fs.writeFileSync(path.join(outDir, 'level-1-not-started.png'), await page.screenshot());
  check(started, `${how} on level 1 starts it`, `scene ${(await state(page)).report.scene}`);
  return started;
}

async function desktop(url) {
  await withPage(false, async (page, said) => {
    await page.goto(url);
    if (!await homeShows(page, said, 'desktop: the home screen shows')) return;

    // The layout, against the desktop build's picture of the same scene. The ad banner is
    // left out: the window shows it once filled, headless runs never load one.
    const shot = await page.screenshot();
    fs.writeFileSync(path.join(outDir, 'home-browser.png'), shot);
    const home = await state(page);
    const masks = home.ui.filter((u) => u.path.startsWith('AdBanner') || u.path.startsWith('AdCard'))
      .map((u) => ({ x: home.view.x + u.x, y: home.view.y + u.y, w: u.w, h: u.h }));
    const cmp = await compareCells(page, shot, fs.readFileSync(args.reference), masks, 24);
    if (cmp.sizeMismatch) check(false, 'desktop: the home screen has the desktop layout', `sizes differ: ${cmp.sizeMismatch}`);
    else check(cmp.bad.length === 0, 'desktop: the home screen has the desktop layout',
      `${cmp.compared} cells of 40 px compared, the most different by ${cmp.worst} of 255` +
      (cmp.bad.length ? `; over 24: ${JSON.stringify(cmp.bad.slice(0, 10))}` : ''));

    // The sound switch (a write to the store), then the level.
    const click = (p) => page.mouse.click(p.x, p.y);
    await click(await centreOf(page, 'HomeCanvas/Sound'));
    // The stored "Sound" is 1 while the sound is off.
    const off = await waitFor(page, () => window.tilerun.state().report.progress.Sound === 1, null, 10000)
      .then(() => true, () => false);
    check(off, 'desktop: a click on the sound button switches it off');
    // The game's sound device is open and playing. (Browsers hold sound back until a first
    // gesture; headless Chromium lets it play at once, so only the device is checked.)
    const audio = await waitFor(page, () => window.Module.SDL2 && window.Module.SDL2.audioContext &&
      window.Module.SDL2.audioContext.state === 'running', null, 10000).then(() => true, () => false);
    check(audio, 'desktop: the sound device runs',
      await page.evaluate(() => window.Module.SDL2 && window.Module.SDL2.audioContext ? window.Module.SDL2.audioContext.state : 'no audio context'));
    if (!await startLevelOne(page, click, 'desktop: a click')) return;

    // The player runs right under the held key (until 1.5 units, or 20 s).
    const before = (await state(page)).report.player.position[0];
    await page.keyboard.down('ArrowRight');
    const moved = await waitFor(page, (x0) => window.tilerun.state().report.player.position[0] > x0 + 1.5, before, 20000)
      .then(() => true, () => false);
    await page.keyboard.up('ArrowRight');
    const after = (await state(page)).report.player.position[0];
    check(moved, 'desktop: the player moves right while the key is held', `x ${before.toFixed(2)} -> ${after.toFixed(2)}`);

    // What the store holds reaches IndexedDB; after a reload it is read back.
    await waitFor(page, () => window.Module.tilerunStorageIdle(), null, 10000).catch(() => {});
    const written = (await state(page)).report.progress;
    await page.reload();
    if (!await homeShows(page, said, 'desktop: the home screen shows after a reload')) return;
    const read = (await state(page)).report.progress;
    const lost = Object.keys(written).filter((k) => k !== 'RatePrompt.Launches' && read[k] !== written[k]);
    check(lost.length === 0 && written.Sound === 1 && written.CurrentLevel === 1,
      'desktop: the progress is still there after a reload', `before ${JSON.stringify(written)}, after ${JSON.stringify(read)}`);
    check(read['RatePrompt.Launches'] === written['RatePrompt.Launches'] + 1, 'desktop: the reload counts as the next launch');
  });
}

async function phone(url) {
  await withPage(true, async (page, said) => {
    await page.goto(url);
    if (!await homeShows(page, said, 'phone: the home screen shows', (p) => page.touchscreen.tap(p.x, p.y))) return;
    // The canvas fills the screen in device pixels; the view inside it is 16:9 with bars.
    const fit = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      const v = window.tilerun.state().view;
      return { canvas: [c.width, c.height], screen: [innerWidth * devicePixelRatio, innerHeight * devicePixelRatio], view: v };
    });
    const v = fit.view;
    check(fit.canvas[0] === fit.screen[0] && fit.canvas[1] === fit.screen[1] && Math.abs(v.w / v.h - 16 / 9) < 0.01 &&
      (v.x > 0 || v.y > 0) && v.x * 2 + v.w <= fit.canvas[0] + 1 && v.y * 2 + v.h <= fit.canvas[1] + 1,
      'phone: the canvas fills the screen and the view keeps 16:9 with bars', JSON.stringify(fit));
    if (!await startLevelOne(page, (p) => page.touchscreen.tap(p.x, p.y), 'phone: a tap')) return;
    // Held upright, the phone is asked to turn.
    await page.setViewportSize({ width: 390, height: 844 });
    const turn = await page.locator('#rotate').isVisible();
    check(turn, 'phone: held upright, the page asks to turn it to landscape');
  });
}

// Browsers that cannot run the game: each time a fresh profile with one thing taken
// away before the page's own scripts run.
async function refusals(url) {
  const cases = [
    { what: 'no WebAssembly', script: 'delete window.WebAssembly;', title: 'This browser cannot run Tilerun' },
    {
      what: 'no WebGL',
      script: `const get = HTMLCanvasElement.prototype.getContext;
        HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
          return /webgl/.test(kind) ? null : get.call(this, kind, ...rest); };`,
      plays: 'This browser has no WebGL',
    },
    {
      what: 'storage refused',
      script: `Object.defineProperty(window, 'indexedDB', { get() { throw new DOMException('access denied', 'SecurityError'); } });`,
      title: 'Your progress cannot be kept', playAnyway: true,
    },
  ];
  for (const c of cases) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tilerun-chromium-'));
    const context = await openBrowser(profile);
    try {
      await context.addInitScript(c.script);
      const page = context.pages()[0] || await context.newPage();
      await page.goto(url);
      if (c.plays) {
        const menu = await menuShows(page);
        const note = menu ? await page.locator('#note').textContent() : '';
        check(menu && note.startsWith(c.plays), `${c.what}: the game plays and the page says so`, note || '(no menu)');
        continue;
      }
      const title = page.locator('#problem-title');
      const shown = await title.waitFor({ state: 'visible', timeout: 60000 }).then(() => true, () => false);
      const text = shown ? (await title.textContent()) + ' / ' + (await page.locator('#problem-text').textContent()) : '(nothing)';
      check(shown && text.startsWith(c.title), `${c.what}: the page says so`, text);
      if (c.playAnyway && shown) {
        await page.locator('#problem-button').click();
        check(await menuShows(page), `${c.what}: "Play without saving" starts the game`);
      }
    } finally {
      await context.close();
      fs.rmSync(profile, { recursive: true, force: true });
    }
  }
}

const { server, url } = await startServer(path.resolve(args.site));
try {
  await desktop(url);
  await phone(url);
  await refusals(url);
} catch (e) {
  check(false, 'the browser test ran to its end', e.stack || String(e));
} finally {
  server.kill();
}

const size = (f) => fs.statSync(path.join(args.site, f)).size;
const mib = (n) => (n / 1048576).toFixed(2) + ' MiB';
console.log(`sizes: tilerun.wasm ${mib(size('tilerun.wasm'))}, tilerun.data (assets) ${mib(size('tilerun.data'))}, ` +
  `tilerun.js ${mib(size('tilerun.js'))}`);
console.log(`pictures in ${outDir}`);
console.log(`${passes} passed, ${failures} failed`);
process.exit(failures === 0 ? 0 : 1);
