// The page where things go wrong: a lost WebGL context (a phone reclaiming the GPU) blanks the
// game until the browser gives it back, then it draws again and has played on meanwhile; a
// browser without OffscreenCanvas sets its text on a document canvas; and whatever stops the
// game before its first frame shows a message on the page instead of a blank screen.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {colours, headlessScreen, launch, openPage} from './browser.mjs';
import {controlAt, until} from './phone.mjs';

const base = process.env.STACKWAY_WEB_URL;
const shots = process.env.STACKWAY_WEB_SHOTS;

// A player's level, not the bot's: undrawn, the bot would race through its levels before the
// context is back.
test('a lost WebGL context comes back: the level goes on, undrawn, and draws again', async () => {
  const browser = await launch();
  const lines = [];
  try {
    const page = await openPage(browser, headlessScreen, lines);
    await page.goto(base + '?seed=1');
    await until('the main menu', () => lines.includes('scene: MainMenu'), 120, lines);
    await page.touchscreen.tap(...await controlAt(page, 'Play', lines));
    await until('level 1', () => lines.includes('scene: 0'), 120, lines);
    const loser = (call) => page.evaluate((c) => {
      const gl = document.getElementById('canvas').getContext('webgl2');
      window.loser = window.loser || gl.getExtension('WEBGL_lose_context');
      window.loser[c]();
    }, call);
    await loser('loseContext');
    await until('the loss told', () => lines.some((l) => l.includes('context was lost')), 60, lines);
    const lost = shots + '/context-lost.png';
    await page.screenshot({path: lost});
    assert.ok(colours(lost) <= 2, 'nothing drawn while lost (' + colours(lost) + ' colours)');
    const frames = () => page.evaluate(() => Module._stackway_frames());
    const undrawn = await frames();
    await until('frames while lost', async () => (await frames()) > undrawn + 30, 60, lines);
    await loser('restoreContext');
    await until('the context back', () => lines.some((l) => l.includes('context is back')), 60,
                lines);
    const back = shots + '/context-back.png';
    await until('the level drawn again', async () => {
      await page.screenshot({path: back});
      return colours(back) > 50;
    }, 60, lines);
    // The same level went on: it was neither left nor started again.
    assert.deepEqual(lines.filter((l) => l.startsWith('scene: ')), ['scene: MainMenu', 'scene: 0']);
    assert.ok(!lines.some((l) => l.startsWith('pageerror:') || l.startsWith('error:')),
              lines.join('\n'));
  } finally {
    await browser.close();
  }
});

test('without OffscreenCanvas the menu sets its text on a document canvas', async () => {
  const browser = await launch();
  const lines = [];
  try {
    const page = await openPage(browser, headlessScreen, lines);
    await page.evaluateOnNewDocument(() => { delete window.OffscreenCanvas; });
    await page.goto(base);
    await until('the main menu', () => lines.includes('scene: MainMenu'), 120, lines);
    const [x, y] = await controlAt(page, 'Play', lines);
    const shot = shots + '/no-offscreen-canvas.png';
    await page.screenshot({path: shot, clip: {x: x - 90, y: y - 20, width: 180, height: 40}});
    assert.ok(colours(shot) > 20, 'PLAY has its letters (' + colours(shot) + ' colours)');
    assert.ok(await page.evaluate(() => typeof OffscreenCanvas === 'undefined'));
    assert.ok(!lines.some((l) => l.startsWith('pageerror:') || l.startsWith('error:')),
              lines.join('\n'));
  } finally {
    await browser.close();
  }
});

// What stops the game before its first frame, as the page is made to meet it.
const failures = [
  {what: 'no WebGL 2', message: /needs WebGL 2/,
   before: () => {
     const get = HTMLCanvasElement.prototype.getContext;
     HTMLCanvasElement.prototype.getContext = function(kind, ...rest) {
       return kind === 'webgl2' ? null : get.call(this, kind, ...rest);
     };
   }},
  {what: 'the wasm cannot be downloaded', message: /could not .*stackway\.wasm: 404/,
   request: (r) => r.url().endsWith('/stackway.wasm')},
  {what: 'the wasm does not compile', message: /could not start: .*WebAssembly/i,
   before: () => {
     WebAssembly.instantiate = () => Promise.reject(new WebAssembly.CompileError('WebAssembly broken here'));
   }},
  {what: 'the game cannot make its WebGL context', message: /could not start: this browser has no WebGL 2/,
   before: () => {
     // The page's own check passes; the module's context is refused.
     let checked = false;
     const get = HTMLCanvasElement.prototype.getContext;
     HTMLCanvasElement.prototype.getContext = function(kind, ...rest) {
       if (kind !== 'webgl2') return get.call(this, kind, ...rest);
       if (checked) return null;
       checked = true;
       return get.call(this, kind, ...rest);
     };
   }},
];

for (const failure of failures) {
  test(`before the first frame, ${failure.what} shows a message`, async () => {
    const browser = await launch();
    const lines = [];
    try {
      const page = await openPage(browser, headlessScreen, lines);
      if (failure.before) await page.evaluateOnNewDocument(failure.before);
      if (failure.request) {
        await page.setRequestInterception(true);
        page.on('request', (r) => failure.request(r) ? r.respond({status: 404, body: ''}) : r.continue());
      }
      await page.goto(base);
      const shown = await until('a message', () => page.evaluate(() => {
        const status = document.getElementById('status');
        const text = document.getElementById('message').textContent;
        return status.style.display !== 'none' && !text.startsWith('Loading') && text;
      }), 120, lines);
      assert.match(shown, failure.message);
    } finally {
      await browser.close();
    }
  });
}
