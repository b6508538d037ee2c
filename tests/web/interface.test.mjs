// The interface in headless Chromium on an emulated phone (390 x 844 CSS pixels at 3 device
// pixels each, touch, a notch and a home bar), opened as a phone on the network opens it: by a
// plain http name that is not localhost, so not a secure context. The main menu draws PLAY, a
// tap on it starts level 1, and a finger pressed and slid sideways, then held, turns the car to
// face that way. The page's console tells the scenes; Module hooks tell where a control is and the
// car's heading (docs/web.md).
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {test} from 'node:test';
import puppeteer from 'puppeteer-core';

import {controlAt as reach, pause, until} from './phone.mjs';

const served = new URL(process.env.STACKWAY_WEB_URL);
const shots = process.env.STACKWAY_WEB_SHOTS;
const phone = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
// A notch above and a home bar below, as such a phone has: the canvas keeps out of them.
const insets = {top: 47, topMax: 47, bottom: 34, bottomMax: 34, left: 0, right: 0};
// The browser resolves this name to the test's server; like a LAN address, it is not secure.
const networkName = 'stackway-phone.test';

// Device pixels of one row of a screenshot as [r, g, b] (ImageMagick).
function row(path, y, fromX, toX) {
  const text = execFileSync('convert', [path, '-crop', `${toX - fromX}x1+${fromX}+${y}`,
                                        '-depth', '8', 'txt:-']).toString();
  return [...text.matchAll(/\((\d+),(\d+),(\d+)/g)].map((m) => m.slice(1, 4).map(Number));
}

// Signed change of heading in degrees, the short way round.
function turn(from, to) {
  return ((to - from + 540) % 360) - 180;
}

test('a phone player on a plain http address sees the menu, taps PLAY and steers by dragging',
     async (t) => {
  const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
           `--host-resolver-rules=MAP ${networkName} ${served.hostname}`],
  });
  const page = await browser.newPage();
  const lines = [];
  page.on('console', (m) => lines.push(m.text()));
  page.on('pageerror', (e) => lines.push('pageerror: ' + e.message));
  await page.setViewport(phone);
  await (await page.createCDPSession()).send('Emulation.setSafeAreaInsetsOverride', {insets});
  const controlAt = (name) => reach(page, name, lines);
  const heading = () => page.evaluate(() => Module._stackway_player_heading());

  try {
    await page.goto(`http://${networkName}:${served.port}/`);
    await until('the main menu', () => lines.includes('scene: MainMenu'), 120, lines);
    const origin = await page.evaluate(() => ({
      secure: window.isSecureContext,
      isolated: window.crossOriginIsolated,
      worker: !!navigator.serviceWorker,
    }));
    assert.deepEqual(origin, {secure: false, isolated: false, worker: false},
                     'the page is opened as a phone on the network opens it');
    const canvas = await page.evaluate(() => {
      const box = document.getElementById('canvas').getBoundingClientRect();
      return [box.left, box.top, box.width, box.height];
    });
    assert.deepEqual(canvas, [0, insets.top, phone.width, phone.height - insets.top - insets.bottom],
                     'the canvas fills the screen inside the safe area');

    const [playX, playY] = await controlAt('Play');
    await t.test('the menu draws PLAY: a green button with white letters', async () => {
      const shot = shots + '/phone-menu.png';
      await page.screenshot({path: shot});
      const across = row(shot, Math.round(3 * playY), Math.round(3 * (playX - 90)),
                         Math.round(3 * (playX + 90)));
      assert.ok(across.some(([r, g, b]) => g > r + 60 && g > b + 60), 'green across PLAY');
      assert.ok(across.some((c) => c.every((v) => v > 220)), 'white letters across PLAY');
    });

    await t.test('a tap on PLAY starts level 1', async () => {
      await page.touchscreen.tap(playX, playY);
      // Levels are the scenes named by number, level 1 the first of them.
      const level = await until('a level', () => lines.find((l) => /^scene: \d+$/.test(l)), 120,
                                lines);
      assert.equal(level, 'scene: 0', lines.filter((l) => l.startsWith('scene: ')).join(', '));
      await until('the car on the road', async () => !isNaN(await heading()), 60, lines);
      await page.screenshot({path: shots + '/phone-level.png'});
    });

    // Each way a fresh press in the lower half, slid 60 px over 0.3 s as a thumb does, then held
    // until the car faces the way the finger went (or the wait runs out). The camera looks along
    // +z, so a slide right aims the car at 90 degrees and a slide left at 270. The aim is judged,
    // not the sign of the turn: from 90 a slide left is a half turn, which either way round makes.
    for (const [way, dx, aim] of [['right', 60, 90], ['left', -60, 270]]) {
      await t.test(`a drag to the ${way} turns the car to the ${way}`, async () => {
        const before = await heading();
        const [x, y] = [195, 640];
        await page.touchscreen.touchStart(x, y);
        for (let i = 1; i <= 6; ++i) {
          await pause(50);
          await page.touchscreen.touchMove(x + (dx * i) / 6, y);
        }
        const facing = (to) => Math.abs(turn(aim, to)) < 20;
        let after = before;
        for (const end = Date.now() + 30000; Date.now() < end && !facing(after); await pause(100))
          after = await heading();
        await page.touchscreen.touchEnd();
        assert.ok(facing(after), `heading ${before.toFixed(1)} -> ${after.toFixed(1)} for a ` +
                                 `drag of ${dx} px, aimed at ${aim}`);
      });
    }
    assert.ok(!lines.some((l) => l.startsWith('pageerror:') || l.startsWith('error:')),
              lines.join('\n'));
  } finally {
    await browser.close();
  }
});
