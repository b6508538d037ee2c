// The phone's services in headless Chromium on an emulated phone, played by touch: sound waits
// for the first touch and stops while the page is out of sight, the store link opens a window,
// vibrations reach navigator.vibrate only while the setting is on, and analytics lines land in
// the browser's storage (the last 1000) and on the console. The page's calls are watched by
// wrapping the browser's own functions before the page's scripts run.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import puppeteer from 'puppeteer-core';

import {controlAt, pause, until} from './phone.mjs';

const base = process.env.STACKWAY_WEB_URL;
const phone = {width: 390, height: 844, deviceScaleFactor: 1, isMobile: true, hasTouch: true};
const store = 'https://play.google.com/store/apps/details?id=com.quorvel.stackway';

// Runs in the page before its scripts: records what reaches the browser, and fills the
// analytics log to its bound with old lines, once.
function watch() {
  const seen = window.seen = {starts: [], vibrations: [], opened: []};
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function(...args) {
    seen.starts.push({loop: this.loop, state: this.context.state});
    return start.apply(this, args);
  };
  const vibrate = Navigator.prototype.vibrate;
  Navigator.prototype.vibrate = function(pattern) {
    seen.vibrations.push(pattern);
    return vibrate.call(this, pattern);
  };
  const open = window.open;
  window.open = (url, ...rest) => {
    seen.opened.push(url);
    return open.call(window, 'about:blank', ...rest);  // the test has no network
  };
  if (localStorage.getItem('stackway:analytics') === null) {
    const old = Array.from({length: 1000}, (_, i) => `{"t": 0, "event": "Old${i}"}`);
    localStorage.setItem('stackway:analytics', old.join('\n'));
  }
}

test('sound, the store link, vibration and analytics go through the browser', async (t) => {
  const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
  });
  const page = await browser.newPage();
  const lines = [];
  page.on('console', (m) => lines.push(m.text()));
  page.on('pageerror', (e) => lines.push('pageerror: ' + e.message));
  await page.setViewport(phone);
  await page.evaluateOnNewDocument(watch);
  const seen = () => page.evaluate(() => ({...window.seen, state: Module.swAudio.context.state}));
  const tap = async (control) => {
    await page.touchscreen.tap(...await controlAt(page, control, lines));
    await pause(300);  // the press is answered
  };
  const menu = async (load) => {
    lines.length = 0;
    await load();
    await until('the main menu', () => lines.includes('scene: MainMenu'), 60, lines);
  };
  // Plays level 1 from the main menu, the finger held on the road for five seconds; gives what
  // reached the browser meanwhile.
  const drive = async () => {
    await tap('Play');
    await until('level 1', () => lines.includes('scene: 0'), 60, lines);
    const before = await seen();
    await page.touchscreen.touchStart(195, 600);
    await pause(5000);
    await page.touchscreen.touchEnd();
    const after = await seen();
    return {
      sounds: after.starts.length - before.starts.length,
      vibrations: after.vibrations.slice(before.vibrations.length),
    };
  };
  try {
    await menu(() => page.goto(base + '?seed=1'));

    await t.test('sound waits for the first touch, which is heard, and stops out of sight',
                 async () => {
      const before = await seen();
      assert.equal(before.state, 'suspended');
      assert.ok(before.starts.length > 0 && before.starts.every((s) => s.loop),
                'only the music waits: ' + JSON.stringify(before.starts));
      await tap('Settings');
      const after = await until('a running context', async () => {
        const now = await seen();
        return now.state === 'running' && now;
      }, 10, lines);
      assert.ok(after.starts.slice(before.starts.length).some((s) => !s.loop),
                'the press plays its click: ' + JSON.stringify(after.starts));
      // Out of sight (as the browser tells a page it hides), the game is silent until seen again.
      const sight = (hidden) => page.evaluate((h) => {
        Object.defineProperty(document, 'hidden', {value: h, configurable: true});
        document.dispatchEvent(new Event('visibilitychange'));
      }, hidden);
      await sight(true);
      await until('silence', async () => (await seen()).state === 'suspended', 10, lines);
      await sight(false);
      await until('sound again', async () => (await seen()).state === 'running', 10, lines);
    });

    await t.test('the store link opens the store\'s page in a window', async () => {
      const opened = browser.waitForTarget((target) => target.opener() === page.target());
      await tap('RateUs');
      assert.deepEqual((await seen()).opened, [store]);
      await (await (await opened).page()).close();
      await page.bringToFront();
      assert.ok(!lines.some((l) => l.startsWith('pageerror:')), lines.join('\n'));
    });

    await t.test('vibrations reach the phone only while the setting is on', async () => {
      await tap('Vibrate');  // off
      await tap('CloseSettings');
      const off = await drive();
      assert.ok(off.sounds > 0, 'the car took bricks or bumped');
      assert.deepEqual(off.vibrations, []);
      await menu(() => page.reload());
      await tap('Settings');
      await tap('Vibrate');  // on again, kept across the reload
      await tap('CloseSettings');
      const on = await drive();
      assert.ok(on.vibrations.length > 0, 'the same drive with the setting on vibrates');
      assert.ok(on.vibrations.every((ms) => ms === 100), on.vibrations.join(' '));
    });

    await t.test('analytics lines land in the browser\'s storage (the last 1000) and the console',
                 async () => {
      const kept = (await page.evaluate(() => localStorage.getItem('stackway:analytics')))
                       .split('\n');
      const fresh = kept.filter((l) => !l.includes('"Old'));
      assert.equal(kept.length, 1000);
      assert.equal(kept[0], `{"t": 0, "event": "Old${fresh.length}"}`, 'the oldest went first');
      assert.match(fresh.at(-1), /^\{"t": \d+, "event": "Level1Start"\}$/);
      // The console of the page since the reload tells the lines it kept.
      const told = lines.filter((l) => l.startsWith('analytics: ')).map((l) => l.slice(11));
      assert.ok(told.length > 0);
      assert.deepEqual(told, fresh.slice(-told.length));
    });
  } finally {
    await browser.close();
  }
});
