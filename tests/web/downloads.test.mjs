// A phone's first visit on a secure origin over a slow link (1 MB/s, 165 ms latency: DevTools'
// network emulation): the loading label shows from the first paint, every download starts at
// once, the loading bar counts every byte (the wasm's too), and each file crosses the network
// once and compressed, the service worker's install included. The test's own server tells every
// answer it gave, the worker's as well as the page's.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {test} from 'node:test';

import {launch, openPage, phone, serve} from './browser.mjs';
import {until} from './phone.mjs';

const shots = process.env.STACKWAY_WEB_SHOTS;
const downloads = ['/stackway.js', '/stackway.wasm', '/stackway.data', '/Quicksand-Medium.ttf',
                   '/Quicksand-Bold.ttf'];

// Runs in the page before its scripts: keeps the loading bar's width each time it changes.
function watchBar() {
  window.barWidths = [];
  new MutationObserver((changes) => {
    for (const c of changes) {
      if (c.target.id === 'fill') barWidths.push([performance.now(), parseFloat(c.target.style.width)]);
    }
  }).observe(document, {attributes: true, subtree: true, attributeFilter: ['style']});
}

// Light pixels of a screenshot (ImageMagick): text in white on the page's dark colour.
function lightPixels(path) {
  const text = execFileSync('convert', [path, '-colorspace', 'Gray', '-threshold', '70%',
                                        '-format', '%[fx:mean*w*h]', 'info:']).toString();
  return Number(text);
}

test('a first visit on a slow link: every file once, compressed, all at once, every byte counted',
     async (t) => {
  const server = await serve();
  const browser = await launch();
  const lines = [];
  try {
    const page = await openPage(browser, phone, lines);
    await page.emulateNetworkConditions({download: 1e6, upload: 1e6, latency: 165});
    await page.evaluateOnNewDocument(watchBar);
    const events = [];
    const path = (url) => new URL(url).pathname;
    page.on('request', (r) => events.push(['sent', path(r.url())]));
    page.on('requestfinished', (r) => events.push(['done', path(r.url())]));
    await page.goto(server.base, {waitUntil: 'domcontentloaded'});
    const label = shots + '/loading-label.png';
    await (await page.$('#message')).screenshot({path: label});
    await until('the main menu', () => lines.includes('scene: MainMenu'), 300, lines);
    await page.waitForFunction(
        async () => (await navigator.serviceWorker.getRegistration())?.active?.state === 'activated',
        {timeout: 300000});

    await t.test('the loading label shows from the first paint, before the faces arrive', () => {
      assert.ok(lightPixels(label) > 50, 'letters in ' + label);
    });

    await t.test('every download starts before any of them ends', () => {
      const firstDone = events.findIndex(([e, p]) => e === 'done' && downloads.includes(p));
      for (const file of downloads) {
        const sent = events.findIndex(([e, p]) => e === 'sent' && p === file);
        assert.ok(sent >= 0 && sent < firstDone, file + ' started with the others: ' +
                  events.map((e) => e.join(' ')).join(', '));
      }
    });

    await t.test('the loading bar fills with every byte, the wasm\'s too', async () => {
      const {widths, ends} = await page.evaluate((files) => ({
        widths: window.barWidths,
        ends: files.map((f) => performance.getEntriesByName(new URL(f, location).href)[0].responseEnd),
      }), downloads);
      const full = widths.find(([, w]) => w >= 100);
      assert.ok(full, 'the bar fills: ' + JSON.stringify(widths.slice(-5)));
      // The two clocks are read a moment apart as the last bytes come in.
      assert.ok(full[0] >= Math.max(...ends) - 10, `full at ${full[0]} ms, the last download ` +
                                                     `ended at ${Math.max(...ends)} ms`);
      assert.ok(widths.filter(([, w]) => w > 0 && w < 100).length > 10, 'it fills as bytes come');
    });

    await t.test('each file crosses the network once, compressed where that helps', () => {
      const bodies = server.answers.filter((a) => a.method === 'GET' && a.status === 200);
      const paths = bodies.map((a) => a.path);
      assert.deepEqual(paths.filter((p, i) => paths.indexOf(p) !== i), [], 'sent twice');
      for (const file of [...downloads, '/', '/start.js', '/service-worker.js']) {
        const answer = bodies.find((a) => a.path === file);
        assert.equal(answer?.encoding, 'br', file + ': ' + JSON.stringify(answer));
      }
      assert.ok(!lines.some((l) => l.startsWith('pageerror:') || l.startsWith('error:')),
                lines.join('\n'));
    });
  } finally {
    await browser.close();
    server.close();
  }
});
