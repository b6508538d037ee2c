// The web build in headless Chromium, software WebGL 2, touch. Run by scripts/test web, which
// serves build/web and passes the bot's lines from the same module headless under node (720 x
// 1280) in STACKWAY_NODE_LINES, and its state hashes up to the last of those in
// STACKWAY_NODE_HASHES. The bot plans its touches in the interface's frame, so on a phone's
// screen it plays the game it plays headless.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {test} from 'node:test';
import puppeteer from 'puppeteer-core';

const base = process.env.STACKWAY_WEB_URL;
const shots = process.env.STACKWAY_WEB_SHOTS;

async function open(query, lines, viewport) {
  const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
  });
  const page = await browser.newPage();
  await page.setViewport(viewport);
  page.on('console', (m) => lines.push(m.text()));
  page.on('pageerror', (e) => lines.push('pageerror: ' + e.message));
  await page.goto(base + query);
  return {browser, page};
}

function until(lines, done, seconds) {
  return new Promise((resolve, reject) => {
    const start = Date.now();
    const timer = setInterval(() => {
      if (lines.some(done)) {
        clearInterval(timer);
        resolve();
      } else if (Date.now() - start > seconds * 1000) {
        clearInterval(timer);
        reject(new Error('timed out; the page said:\n' + lines.slice(-20).join('\n')));
      }
    }, 200);
  });
}

// Distinct colours of a screenshot (ImageMagick): a blank canvas has one or two.
function colours(path) {
  return Number(execFileSync('identify', ['-format', '%k', path]).toString());
}

const headlessScreen =
    {width: 720, height: 1280, deviceScaleFactor: 1, isMobile: true, hasTouch: true};

const phone = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};

test('the bot plays on a phone\'s screen the game it plays headless: its lines and hashes', async () => {
  const lines = [];
  const {browser, page} = await open('?autoplay=1&levels=3&seed=1&hashevery=60', lines, phone);
  try {
    await until(lines, (l) => l.startsWith('level=1 '), 300);
    const shot = shots + '/level.png';
    await page.screenshot({path: shot});
    assert.ok(colours(shot) > 50, 'the level draws (' + colours(shot) + ' colours)');
    await until(lines, (l) => l === 'autoplay: done', 600);
    const played = lines.filter((l) => l.startsWith('level='));
    assert.deepEqual(played, process.env.STACKWAY_NODE_LINES.trim().split('\n'));
    const last = lines.indexOf(played[played.length - 1]);
    const hashes = lines.slice(0, last).filter((l) => l.startsWith('frame='));
    assert.deepEqual(hashes, process.env.STACKWAY_NODE_HASHES.trim().split('\n'));
    assert.ok(!lines.some((l) => l.startsWith('pageerror:')), lines.join('\n'));
  } finally {
    await browser.close();
  }
});

test('progress survives a reload: the store comes back from the browser\'s storage', async () => {
  const lines = [];
  const {browser, page} = await open('?autoplay=1&levels=1&seed=1', lines, headlessScreen);
  try {
    await until(lines, (l) => l === 'autoplay: done', 300);
    const first = lines.find((l) => l.startsWith('level='));
    assert.match(first, /^level=1 result=won coins=\d+ /);
    const coins = Number(first.match(/coins=(\d+)/)[1]);
    assert.ok(coins > 0, first);
    lines.length = 0;
    await page.reload();
    await until(lines, (l) => l === 'autoplay: done', 300);
    assert.ok(lines.includes('prefs: restored /data/prefs.sqlite3 from the browser\'s storage'),
              lines.join('\n'));
    // The reloaded page goes on from the level won before, with the coins won before.
    const second = lines.find((l) => l.startsWith('level='));
    assert.match(second, /^level=2 /);
    assert.ok(Number(second.match(/coins=(\d+)/)[1]) > coins, first + '\n' + second);
    assert.ok(!lines.some((l) => l.startsWith('pageerror:') || l.startsWith('error:')),
              lines.join('\n'));
  } finally {
    await browser.close();
  }
});
