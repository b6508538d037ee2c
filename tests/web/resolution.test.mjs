// The scene's resolution on a phone of device pixel ratio 3 in software WebGL 2: the canvas has
// every device pixel (the interface is drawn at the full ratio, so its text stays sharp), while the
// scene is drawn at 2 pixels per CSS pixel at most and lower while frames come slowly, down to 1.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {colours, launch, openPage, phone} from './browser.mjs';
import {until} from './phone.mjs';

const base = process.env.STACKWAY_WEB_URL;
const shots = process.env.STACKWAY_WEB_SHOTS;

test('at device pixel ratio 3 the scene is capped and lowered while slow, the interface is not',
     async () => {
  const browser = await launch();
  const lines = [];
  try {
    const page = await openPage(browser, phone, lines);
    await page.goto(base + '?autoplay=1&levels=1&seed=1');
    await until('level 1', () => lines.includes('scene: 0'), 300, lines);
    const canvas = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      return {pixels: [c.width, c.height], css: [c.clientWidth, c.clientHeight]};
    });
    assert.deepEqual(canvas.pixels, canvas.css.map((v) => 3 * v), 'the canvas has every device pixel');
    const scales = [];
    const scale = () => page.evaluate(() => Module._stackway_scene_scale());
    await until('the scene lowered while frames are slow', async () => {
      scales.push(await scale());
      return scales.at(-1) < 2;
    }, 120, lines);
    assert.ok(scales.every((s) => s >= 1 && s <= 2), 'between 1 and 2: ' + scales.join(' '));
    const shot = shots + '/phone-scene-scaled.png';
    await page.screenshot({path: shot});
    assert.ok(colours(shot) > 50, 'the level draws (' + colours(shot) + ' colours)');
    assert.ok(!lines.some((l) => l.startsWith('pageerror:') || l.startsWith('error:')),
              lines.join('\n'));
  } finally {
    await browser.close();
  }
});
