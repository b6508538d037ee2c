// The installed page without a network: after a first load the service worker holds the whole
// build, and the page loaded again with the network cut starts the game and plays a level.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import puppeteer from 'puppeteer-core';

const base = process.env.STACKWAY_WEB_URL;
const headlessScreen =
    {width: 720, height: 1280, deviceScaleFactor: 1, isMobile: true, hasTouch: true};

function lineSaid(lines, wanted, seconds) {
  return new Promise((resolve, reject) => {
    const start = Date.now();
    const timer = setInterval(() => {
      const line = lines.find(wanted);
      if (line !== undefined || Date.now() - start > seconds * 1000) {
        clearInterval(timer);
        if (line !== undefined) resolve(line);
        else reject(new Error('timed out; the page said:\n' + lines.slice(-20).join('\n')));
      }
    }, 200);
  });
}

test('after a first load the page starts and plays with the network cut', async () => {
  const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
  });
  try {
    const page = await browser.newPage();
    await page.setViewport(headlessScreen);
    const lines = [];
    page.on('console', (m) => lines.push(m.text()));
    page.on('pageerror', (e) => lines.push('pageerror: ' + e.message));
    await page.goto(base);
    await page.waitForFunction(
        async () => (await navigator.serviceWorker.getRegistration())?.active?.state === 'activated',
        {timeout: 120000});
    const cached = await page.evaluate(async () => {
      const names = (await caches.keys()).filter((n) => n.startsWith('stackway-'));
      const keys = await (await caches.open(names[0])).keys();
      return {names, paths: keys.map((r) => new URL(r.url).pathname)};
    });
    assert.equal(cached.names.length, 1, 'one cache of the build: ' + cached.names);
    for (const file of ['/', '/index.html', '/start.js', '/stackway.webmanifest', '/icon-192.png',
                        '/icon-512.png', '/Quicksand-Medium.ttf', '/Quicksand-Bold.ttf',
                        '/stackway.js', '/stackway.wasm', '/stackway.data']) {
      assert.ok(cached.paths.includes(file), file + ' is cached: ' + cached.paths.join(' '));
    }

    await page.setOfflineMode(true);
    const served = [];
    page.on('response', (r) => served.push(r));
    lines.length = 0;
    await page.goto(base + '?autoplay=1&levels=1&seed=1');
    const played = await lineSaid(lines, (l) => l.startsWith('level=1 '), 300);
    assert.equal(played, process.env.STACKWAY_NODE_LINES.trim().split('\n')[0]);
    const names = served.map((r) => new URL(r.url()).pathname);
    for (const file of ['/', '/stackway.wasm', '/stackway.data']) {
      assert.ok(names.includes(file), file + ' was asked for: ' + names.join(' '));
    }
    for (const r of served) {
      assert.ok(r.fromServiceWorker(), r.url() + ' came from the service worker');
    }
    assert.ok(!lines.some((l) => l.startsWith('pageerror:')), lines.join('\n'));
  } finally {
    await browser.close();
  }
});
