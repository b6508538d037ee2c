// What the browser tests share beyond touch (phone.mjs): a headless Chromium with software
// WebGL 2, a page whose console is kept, a server of their own that tells every answer, and the
// colours of a screenshot.
import {execFileSync, spawn} from 'node:child_process';
import net from 'node:net';
import puppeteer from 'puppeteer-core';

export const phone = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
export const headlessScreen =
    {width: 720, height: 1280, deviceScaleFactor: 1, isMobile: true, hasTouch: true};

// `env` is added to the browser's environment (FONTCONFIG_FILE: a phone with other fonts).
export function launch(args = [], env = {}) {
  return puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', ...args],
    env: {...process.env, ...env},
  });
}

// A new page of `browser` on `viewport` whose console lines (and uncaught errors, as
// "pageerror: ...") go to `lines`.
export async function openPage(browser, viewport, lines) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  page.on('console', (m) => lines.push(m.text()));
  page.on('pageerror', (e) => lines.push('pageerror: ' + e.message));
  return page;
}

// Distinct colours of a screenshot (ImageMagick): a blank canvas has one or two.
export function colours(path) {
  return Number(execFileSync('identify', ['-format', '%k', path]).toString());
}

// scripts/web-serve.py on a free port of 127.0.0.1 (a secure origin) serving build/web, its
// answers kept as {method, path, status, encoding, bytes}.
export async function serve() {
  const port = await new Promise((resolve) => {
    const s = net.createServer().listen(0, '127.0.0.1', () => {
      const p = s.address().port;
      s.close(() => resolve(p));
    });
  });
  const top = new URL('../../', import.meta.url).pathname;
  const server = spawn('python3', [top + 'scripts/web-serve.py', '127.0.0.1', String(port),
                                   top + 'build/web', '--log'], {stdio: ['ignore', 'pipe', 'inherit']});
  const answers = [];
  let partial = '';
  server.stdout.on('data', (chunk) => {
    const text = partial + chunk.toString();
    const complete = text.split('\n');
    partial = complete.pop();
    for (const line of complete) {
      const [method, path, status, encoding, bytes] = line.split(' ');
      answers.push({method, path, status: Number(status), encoding, bytes: Number(bytes)});
    }
  });
  const base = `http://127.0.0.1:${port}/`;
  for (const end = Date.now() + 10000; Date.now() < end;) {
    if (await fetch(base).then(() => true, () => false)) break;
    await new Promise((r) => setTimeout(r, 100));
  }
  answers.length = 0;
  return {base, answers, close: () => server.kill()};
}
