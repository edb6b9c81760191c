/** The page's used script heap in millions of bytes where the browser reports it (Chromium), else 0. */
export function heapMB(): number {
  const memory = (globalThis.performance as { memory?: { usedJSHeapSize?: number } } | undefined)?.memory;
  const used = memory?.usedJSHeapSize;
  return typeof used === 'number' && Number.isFinite(used) ? used / 1e6 : 0;
}
