// The page in headless Chromium (software WebGL 2 through SwiftShader): the time to the first
// frame over several fresh loads, and the frames drawn per second while the bot plays level 1.
// Usage, from the top folder after `scripts/build web` and `npm ci` in tests/web:
//   node bench/web-page.mjs [loads]
// The first frame: performance.now() (from the start of the navigation) at the end of the first
// requestAnimationFrame callback that runs after the module's main has started, which is the main
// loop's first iteration, the first frame drawn. Each load is a new browser with an empty profile
// (no HTTP cache, no service worker).
import {spawn} from 'node:child_process';
import {createRequire} from 'node:module';
import net from 'node:net';

const require = createRequire(new URL('../tests/web/package.json', import.meta.url));
const puppeteer = require('puppeteer-core');
const loads = Number(process.argv[2] || 7);

const port = await new Promise((resolve) => {
  const s = net.createServer().listen(0, '127.0.0.1', () => {
    const p = s.address().port;
    s.close(() => resolve(p));
  });
});
const server = spawn('python3', ['scripts/web-serve.py', '127.0.0.1', String(port), 'build/web'],
                     {stdio: 'ignore'});
const base = `http://127.0.0.1:${port}/`;

// Counts the frames: wraps requestAnimationFrame before the page's own scripts run.
function countFrames() {
  const raf = window.requestAnimationFrame.bind(window);
  window.stackwayFrames = [];
  window.requestAnimationFrame = (callback) => raf((time) => {
    callback(time);
    if (window.Module && window.Module.calledRun) window.stackwayFrames.push(performance.now());
  });
}

async function load(query, until) {
  const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
  });
  try {
    const page = await browser.newPage();
    await page.setViewport(
        {width: 720, height: 1280, deviceScaleFactor: 1, isMobile: true, hasTouch: true});
    const lines = [];
    page.on('console', (m) => lines.push(m.text()));
    await page.evaluateOnNewDocument(countFrames);
    await page.goto(base + query);
    return await until(page, lines);
  } finally {
    await browser.close();
  }
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

async function waitFor(test, seconds) {
  const start = Date.now();
  while (!(await test())) {
    if (Date.now() - start > seconds * 1000) throw new Error('timed out');
    await new Promise((r) => setTimeout(r, 100));
  }
}

try {
  await waitFor(() => fetch(base).then(() => true, () => false), 10);
  const firsts = [];
  for (let i = 0; i < loads; ++i) {
    firsts.push(await load('', async (page) => {
      await page.waitForFunction(() => window.stackwayFrames.length > 0, {timeout: 120000});
      return page.evaluate(() => window.stackwayFrames[0]);
    }));
  }
  console.log('first frame, ms: ' + firsts.map((t) => t.toFixed(0)).join(' ') +
              '; median ' + median(firsts).toFixed(0));

  const rates = [];
  for (let i = 0; i < 3; ++i) {
    rates.push(await load('?autoplay=1&levels=1&seed=1', async (page, lines) => {
      await waitFor(async () => lines.some((l) => l.startsWith('level=1 ')), 300);
      const frames = await page.evaluate(() => window.stackwayFrames);
      return 1000 * (frames.length - 1) / (frames[frames.length - 1] - frames[0]);
    }));
  }
  console.log('level 1 with the bot, frames per second: ' +
              rates.map((r) => r.toFixed(1)).join(' ') + '; median ' + median(rates).toFixed(1));
} finally {
  server.kill();
}
