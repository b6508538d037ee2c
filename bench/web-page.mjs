// The page in headless Chromium (software WebGL 2 through SwiftShader).
// Usage, from the top folder after `scripts/build web` and `npm ci` in tests/web:
//   node bench/web-page.mjs [loads] [folder]   the time to the first frame over several fresh
//                                               loads, and the frames drawn per second while the
//                                               bot plays level 1 (720 x 1280)
//   node bench/web-page.mjs phone [folder]      a phone's first visit on a secure origin over a
//                                               1 MB/s link with 165 ms latency (DevTools network
//                                               emulation): the first frame, and every request the
//                                               server answered until the service worker is
//                                               active; then level 1's frames per second at
//                                               390 x 844, device pixel ratio 3
// `folder` is the build to serve (build/web by default).
// The first frame: performance.now() (from the start of the navigation) at the end of the first
// requestAnimationFrame callback that runs after the module's main has started, which is the main
// loop's first iteration, the first frame drawn. Each load is a new browser with an empty profile
// (no HTTP cache, no service worker).
import {spawn} from 'node:child_process';
import {createRequire} from 'node:module';
import net from 'node:net';

const require = createRequire(new URL('../tests/web/package.json', import.meta.url));
const puppeteer = require('puppeteer-core');
const phoneRun = process.argv[2] === 'phone';
const loads = phoneRun ? 3 : Number(process.argv[2] || 7);
const folder = process.argv[3] || 'build/web';

const port = await new Promise((resolve) => {
  const s = net.createServer().listen(0, '127.0.0.1', () => {
    const p = s.address().port;
    s.close(() => resolve(p));
  });
});
const server = spawn('python3', ['scripts/web-serve.py', '127.0.0.1', String(port), folder, '--log'],
                     {stdio: ['ignore', 'pipe', 'inherit']});
let answers = [];
let partial = '';
server.stdout.on('data', (chunk) => {
  const lines = (partial + chunk.toString()).split('\n');
  partial = lines.pop();
  answers.push(...lines);
});
const base = `http://127.0.0.1:${port}/`;
// A name the browser maps to the server: a plain http address that is not secure, as a phone on
// the network has, so no service worker.
const plainBase = `http://stackway-phone.test:${port}/`;

// Counts the frames: wraps requestAnimationFrame before the page's own scripts run.
function countFrames() {
  const raf = window.requestAnimationFrame.bind(window);
  window.stackwayFrames = [];
  window.requestAnimationFrame = (callback) => raf((time) => {
    callback(time);
    if (window.Module && window.Module.calledRun) window.stackwayFrames.push(performance.now());
  });
}

const desktopScreen =
    {width: 720, height: 1280, deviceScaleFactor: 1, isMobile: true, hasTouch: true};
const phoneScreen = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
const slowLink = {download: 1e6, upload: 1e6, latency: 165};

async function load(query, viewport, link, until, at = base) {
  const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
           '--host-resolver-rules=MAP stackway-phone.test 127.0.0.1'],
  });
  // The service worker's own downloads go over the same slow link as the page's.
  if (link) {
    browser.on('targetcreated', async (target) => {
      if (target.type() !== 'service_worker') return;
      const session = await target.createCDPSession();
      await session.send('Network.enable');
      await session.send('Network.emulateNetworkConditions', {
        offline: false, latency: link.latency, downloadThroughput: link.download,
        uploadThroughput: link.upload});
    });
  }
  try {
    const page = await browser.newPage();
    await page.setViewport(viewport);
    if (link) await page.emulateNetworkConditions(link);
    const lines = [];
    page.on('console', (m) => lines.push(m.text()));
    await page.evaluateOnNewDocument(countFrames);
    await page.goto(at + query);
    return await until(page, lines);
  } finally {
    await browser.close();
  }
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const pause = (ms) => new Promise((r) => setTimeout(r, ms));

async function waitFor(test, seconds) {
  const start = Date.now();
  while (!(await test())) {
    if (Date.now() - start > seconds * 1000) throw new Error('timed out');
    await pause(100);
  }
}

const firstFrame = async (page) => {
  await page.waitForFunction(() => window.stackwayFrames.length > 0, {timeout: 300000});
  return page.evaluate(() => window.stackwayFrames[0]);
};

async function levelRate(viewport) {
  const rates = [];
  for (let i = 0; i < 3; ++i) {
    rates.push(await load('?autoplay=1&levels=1&seed=1', viewport, null, async (page, lines) => {
      await waitFor(async () => lines.some((l) => l.startsWith('level=1 ')), 600);
      const frames = await page.evaluate(() => window.stackwayFrames);
      return 1000 * (frames.length - 1) / (frames[frames.length - 1] - frames[0]);
    }));
  }
  return 'frames per second: ' + rates.map((r) => r.toFixed(1)).join(' ') + '; median ' +
         median(rates).toFixed(1);
}

// A first visit: the first frame, then every answer until the worker is active (on a secure
// origin) and the server has been quiet for 3 s (what the worker's install fetches comes after
// the page's own).
async function firstVisit(secure) {
  answers = [];
  const frame = await load('', phoneScreen, slowLink, async (page) => {
    const at = await firstFrame(page);
    if (secure) {
      await page.waitForFunction(
          async () => (await navigator.serviceWorker.getRegistration())?.active?.state === 'activated',
          {timeout: 300000});
    }
    for (let seen = -1; seen !== answers.length; await pause(3000)) seen = answers.length;
    return at;
  }, secure ? base : plainBase);
  const got = answers.map((a) => a.split(' ')).filter((a) => a[0] === 'GET');
  const bytes = got.reduce((sum, a) => sum + Number(a[4]), 0);
  const paths = got.filter((a) => a[2] === '200').map((a) => a[1]);
  const twice = [...new Set(paths.filter((p, i) => paths.indexOf(p) !== i))];
  return {frame, bytes, requests: got.length, twice, statuses: got.map((a) => a[2] + ' ' + a[1])};
}

try {
  await waitFor(() => fetch(base).then(() => true, () => false), 10);
  if (phoneRun) {
    for (const secure of [true, false]) {
      const visits = [];
      for (let i = 0; i < loads; ++i) visits.push(await firstVisit(secure));
      for (const v of visits) {
        console.log(`first visit (${secure ? 'secure, service worker' : 'plain http'}): first ` +
                    `frame ${v.frame.toFixed(0)} ms, ${v.requests} requests, ${v.bytes} bytes; ` +
                    `sent more than once: ${v.twice.join(' ') || 'none'}`);
      }
      console.log('answers of the last: ' + visits[visits.length - 1].statuses.join(', '));
    }
    console.log('level 1 with the bot at 390 x 844, device pixel ratio 3, ' +
                await levelRate(phoneScreen));
  } else {
    const firsts = [];
    for (let i = 0; i < loads; ++i) firsts.push(await load('', desktopScreen, null, firstFrame));
    console.log('first frame, ms: ' + firsts.map((t) => t.toFixed(0)).join(' ') + '; median ' +
                median(firsts).toFixed(0));
    console.log('level 1 with the bot, ' + await levelRate(desktopScreen));
  }
} finally {
  server.kill();
}
