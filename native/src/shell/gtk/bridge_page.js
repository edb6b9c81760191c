// Runs in the page's own script world, before the page's scripts, in the top
// frame of the game's origin only. It defines the page's bridge object; the
// requests travel as DOM events to the relay in the shell's isolated world,
// which alone can reach the native side.
(() => {
  const pending = new Map();
  let lastId = 0;

  addEventListener('quenvale-bridge-reply', (event) => {
    if (typeof event.detail !== 'string') return;
    const reply = JSON.parse(event.detail);
    const settle = pending.get(reply.id);
    if (settle === undefined) return;
    pending.delete(reply.id);
    settle(reply);
  });

  // Resolves with the command's JSON result; rejects with its error text.
  const invoke = (cmd, args = {}) =>
    new Promise((resolve, reject) => {
      const id = ++lastId;
      const detail = JSON.stringify({ id, cmd, args });
      pending.set(id, (reply) => ('err' in reply ? reject(reply.err) : resolve(reply.ok)));
      dispatchEvent(new CustomEvent('quenvale-bridge-request', { detail }));
    });

  Object.defineProperty(window, 'quenvaleShell', {
    value: Object.freeze({ invoke }),
    enumerable: false,
    writable: false,
    configurable: false,
  });
})();
