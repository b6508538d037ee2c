// What the browser tests that play by touch share: waiting on the page, and where a finger
// reaches a control (the page's Module hook, docs/web.md).

export const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Polls `check` until it gives something truthy; on a timeout the page's last lines say why.
export async function until(what, check, seconds, lines) {
  for (const start = Date.now(); Date.now() - start < seconds * 1000; await pause(100)) {
    const value = await check();
    if (value) return value;
  }
  throw new Error(`timed out waiting for ${what}; the page said:\n` + lines.slice(-20).join('\n'));
}

// Where a finger reaches the control on the object `name`, in the page's CSS pixels, once it
// stays put (panels ease in).
export async function controlAt(page, name, lines) {
  const at = () => page.evaluate((n) => Module.ccall('stackway_control_at', 'string', ['string'],
                                                     [n]), name);
  let last = '';
  const settled = await until(name + ' to settle on screen', async () => {
    const now = await at();
    const still = now !== '' && now === last;
    last = now;
    return still && now;
  }, 60, lines);
  const [left, top] = await page.evaluate(() => {
    const box = document.getElementById('canvas').getBoundingClientRect();
    return [box.left, box.top];
  });
  const [x, y] = settled.split(' ').map(Number);
  return [left + x, top + y];
}
