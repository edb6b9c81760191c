interface PerfWindow {
  __perfDetail?: unknown;
  __sceneParts?: Record<string, number>;
}

/**
 * Times the sections of a scene frame for the developer: while the page's
 * `__perfDetail` is set, each section's milliseconds since the previous mark
 * add up in `__sceneParts`; otherwise a mark costs one property read.
 */
export class SectionTimer {
  private last = 0;
  private on = false;
  private readonly page: PerfWindow;
  private readonly now: () => number;

  constructor(page: PerfWindow = globalThis as PerfWindow, now: () => number = () => performance.now()) {
    this.page = page;
    this.now = now;
  }

  begin(): void {
    this.on = Boolean(this.page.__perfDetail);
    if (this.on) this.last = this.now();
  }

  mark(section: string): void {
    if (!this.on) return;
    const now = this.now();
    const parts = (this.page.__sceneParts ??= {});
    parts[section] = (parts[section] ?? 0) + (now - this.last);
    this.last = now;
  }
}
