// Runs in the shell's isolated script world of the game's top frame: the only
// place where the native message handlers exist. Frames and pages of other
// origins never get this script, so they cannot reach the shell at all.
addEventListener('quenvale-bridge-request', (event) => {
  const request = event.detail;
  if (typeof request !== 'string') return;
  const answer = (reply) =>
    dispatchEvent(new CustomEvent('quenvale-bridge-reply', { detail: reply }));
  window.webkit.messageHandlers.quenvale.postMessage(request).then(answer, (failure) => {
    let id = null;
    try {
      id = JSON.parse(request).id;
    } catch {}
    answer(JSON.stringify({ id, err: String(failure) }));
  });
});

// Tells the shell which link the user clicked here, before the click's own
// navigation is decided: only such a navigation may hand an outside address
// to the system. Listening first, in the capture phase, it sees every click;
// a click a script made up is not trusted, and a frame's clicks never come
// here.
addEventListener(
  'click',
  (event) => {
    if (!event.isTrusted || event.button !== 0) return;
    const link = event
      .composedPath()
      .find((node) => (node instanceof HTMLAnchorElement || node instanceof HTMLAreaElement) && node.href);
    if (link) window.webkit.messageHandlers.quenvaleLinkClick.postMessage(link.href);
  },
  true,
);
