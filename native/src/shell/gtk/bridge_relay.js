// Runs in the shell's isolated script world of the game's top frame: the only
// place where the native message handler exists. Frames and pages of other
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
