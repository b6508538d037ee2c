// Names in scripts Quicksand lacks, on a phone whose own fonts have none of them (the browser's
// fonts kept to Quicksand and DejaVu): the page fetches a script's face only when a label needs
// it and draws the label again once it came; a Latin name fetches none.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, test} from 'node:test';

import {headlessScreen, launch, openPage, serve} from './browser.mjs';
import {controlAt, until} from './phone.mjs';

const shots = process.env.STACKWAY_WEB_SHOTS;
const scratch = mkdtempSync(join(tmpdir(), 'stackway-faces-'));
after(() => rmSync(scratch, {recursive: true, force: true}));

// A fontconfig that knows only the two Latin faces, with a cache of its own.
const fontconfig = join(scratch, 'fonts.conf');
writeFileSync(fontconfig, `<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/quicksand</dir>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>${scratch}/cache</cachedir>
</fontconfig>
`);

// The browser's storage as the game keeps it: a store holding only the player's name.
function storeNamed(name) {
  const file = join(scratch, 'prefs.sqlite3');
  rmSync(file, {force: true});
  execFileSync('sqlite3', [file, 'CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL);' +
                                 `INSERT INTO prefs VALUES ('name', '${name}');`]);
  return readFileSync(file).toString('base64');
}

// Opens the main menu with `name` stored and, once its script faces (if any) have come and a
// second has been drawn since, takes two pictures of the name field half a second apart;
// `blockFaces` answers the faces' requests with an error. Gives the faces the server sent and
// the pictures.
async function menuNamed(name, {blockFaces = false, faces = []} = {}) {
  const server = await serve();
  const browser = await launch([], {FONTCONFIG_FILE: fontconfig});
  const lines = [];
  try {
    const page = await openPage(browser, headlessScreen, lines);
    await page.evaluateOnNewDocument((kept) => {
      localStorage.setItem('stackway:/data/prefs.sqlite3', kept);
    }, storeNamed(name));
    if (blockFaces) {
      await page.setRequestInterception(true);
      page.on('request', (r) => (r.url().includes('/fonts/') ? r.abort() : r.continue()));
    }
    await page.goto(server.base + '?seed=1');
    await until('the main menu', () => lines.includes('scene: MainMenu'), 120, lines);
    const sent = () => server.answers.filter((a) => a.path.startsWith('/fonts/')).map((a) => a.path);
    if (!blockFaces)
      await until(faces.join(', ') || 'nothing', () => faces.every((f) => sent().includes(f)), 60, lines);
    const frames = () => page.evaluate(() => Module._stackway_frames());
    const now = await frames();
    await until('a second of frames', async () => (await frames()) > now + 60, 60, lines);
    const [x, y] = await controlAt(page, 'PlayerName', lines);
    const field = () => page.screenshot({clip: {x: x - 280, y: y - 40, width: 560, height: 80}});
    const picture = await field();
    const later = await frames();
    await until('half a second of frames', async () => (await frames()) > later + 30, 60, lines);
    const again = await field();
    assert.ok(!lines.some((l) => l.startsWith('pageerror:')), lines.join('\n'));
    return {sent: sent(), picture, again};
  } finally {
    await browser.close();
    server.close();
  }
}

test('a name in scripts the phone lacks fetches their faces, then draws in them', async (t) => {
  const name = '김민준 สมชาย प्रिया';
  const bold = ['/fonts/NanumSquareRoundB.ttf', '/fonts/NotoSansThai-Bold.ttf',
                '/fonts/NotoSansDevanagari-Bold.ttf'];
  const shown = await menuNamed(name, {faces: bold});
  const fallback = await menuNamed(name, {blockFaces: true});
  const latin = await menuNamed('Ann');
  if (shots) {
    writeFileSync(shots + '/name-in-its-faces.png', shown.picture);
    writeFileSync(shots + '/name-without-its-faces.png', fallback.picture);
  }

  await t.test('the bold faces of its three scripts come, and no other', () => {
    assert.deepEqual([...new Set(shown.sent)].sort(), [...bold].sort());
  });
  await t.test('the label is drawn again in them: not as it was without them', () => {
    assert.ok(fallback.picture.equals(fallback.again), 'the field holds still without them');
    assert.ok(shown.picture.equals(shown.again), 'and with them');
    assert.ok(!shown.picture.equals(fallback.picture));
  });
  await t.test('a Latin name fetches no face', () => {
    assert.deepEqual(latin.sent, []);
  });
});
