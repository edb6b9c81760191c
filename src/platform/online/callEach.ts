/**
 * Calls every listener with the value, in order. Each runs on its own: a
 * listener that throws is logged and the ones after it still run, so one
 * fault never hides a pause or an update from the others.
 */
export function callEach<T>(listeners: readonly ((value: T) => void)[], value: T, what: string): void {
  for (const listener of listeners.slice()) {
    try {
      listener(value);
    } catch (error) {
      console.error(`[${what}] một người nghe lỗi:`, error);
    }
  }
}
