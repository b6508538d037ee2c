// Starts the module: checks for WebGL 2, shows the loading bar, loads the game's font, passes
// the query flags (?autoplay=1&levels=N&seed=S, hashevery=N) as the command line, and turns the
// browser's back gesture into the game's back key. Registers, where the origin allows it, the
// service worker that keeps the build for starting offline.
(function () {
  const status = document.getElementById('status');
  const message = document.getElementById('message');
  const fill = document.getElementById('fill');

  function fail(text) {
    message.textContent = text;
    document.getElementById('bar').style.display = 'none';
    status.style.display = 'block';
  }

  if (!document.createElement('canvas').getContext('webgl2')) {
    fail('Stackway needs WebGL 2, which this browser does not offer.');
    return;
  }

  const query = new URLSearchParams(location.search);
  const args = [];
  if (query.get('autoplay') === '1') args.push('--autoplay');
  const flags = {levels: '--levels', seed: '--seed', hashevery: '--hash-every'};
  for (const [name, flag] of Object.entries(flags)) {
    if (query.has(name)) args.push(flag, query.get(name));
  }

  let total = 0;
  window.Module = {
    canvas: document.getElementById('canvas'),
    arguments: args,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    setStatus: (text) => {
      const m = text.match(/\((\d+(?:\.\d+)?)\/(\d+)\)/);
      if (m) fill.style.width = (100 * m[1] / m[2]) + '%';
    },
    monitorRunDependencies: (left) => {
      total = Math.max(total, left);
      if (left === 0) status.style.display = 'none';
    },
    onAbort: (what) => fail('Stackway stopped: ' + what),
  };

  // The back gesture pops the entry pushed here; the game sees Escape and a new entry is pushed.
  history.pushState({ stackway: true }, '');
  window.addEventListener('popstate', () => {
    if (Module._stackway_back) Module._stackway_back();
    history.pushState({ stackway: true }, '');
  });

  // Only secure origins (https, localhost) have service workers; elsewhere (a plain http address
  // of the network) the game runs all the same, from the network.
  if (window.isSecureContext && 'serviceWorker' in navigator) {
    navigator.serviceWorker.register('service-worker.js')
        .catch((e) => console.warn('service worker: ' + e.message));
  }

  // Each run of text is drawn once and kept: the faces must be loaded before the first is drawn.
  // Without them (a failed load) the text is set in the browser's sans-serif.
  Promise.all(['500 16px Quicksand', 'bold 16px Quicksand'].map((f) => document.fonts.load(f)))
      .catch((e) => console.warn('fonts: ' + e.message))
      .finally(() => {
        const script = document.createElement('script');
        script.src = 'stackway.js';
        document.body.appendChild(script);
      });
})();
