/** Runs `task` in the browser's idle time, at most `timeoutMs` late; after `fallbackMs` where idle callbacks are missing. */
export function whenIdle(task: () => void, timeoutMs = 1000, fallbackMs = 0): void {
  const idle = (globalThis as { requestIdleCallback?: (cb: () => void, options: { timeout: number }) => number })
    .requestIdleCallback;
  if (typeof idle === 'function') idle(task, { timeout: timeoutMs });
  else setTimeout(task, fallbackMs);
}
