import type { Suspend } from '../../platform/online';

/** While the page is paused, visible and focused, a resume is tried this often (some returns fire no event). */
export const RESUME_CHECK_MS = 800;

/** The boot state the pause reads and writes. */
export interface PauseState {
  pagePaused: boolean;
  suspended: boolean;
  lockLost: boolean;
}

export interface PauseHost {
  ticker: { start(): void; stop(): void };
  music: { pause(on: boolean): void };
  /** The unforced save of a page being hidden. */
  saveHidden(): void;
  /** A full-screen page (Books, Journal) is open: it keeps the ticker stopped itself. */
  pageOpen(): boolean;
  resetAccumulator(): void;
  hidden(): boolean;
  focused(): boolean;
}

/**
 * Nothing steps while the page is hidden or a maintenance pause is in force:
 * hiding saves and stops the ticker and the music; coming back starts them
 * from a clean accumulator, so the world does not jump.
 */
export class PagePause {
  constructor(
    private readonly state: PauseState,
    private readonly host: PauseHost,
  ) {}

  pause(): void {
    if (this.state.pagePaused) return;
    this.state.pagePaused = true;
    this.host.saveHidden();
    this.host.ticker.stop();
    this.host.music.pause(true);
  }

  resume(): void {
    const { state, host } = this;
    if (!state.pagePaused || host.hidden() || state.suspended) return;
    state.pagePaused = false;
    // The window that lost the game to another stays still behind its card.
    if (state.lockLost) return;
    host.resetAccumulator();
    if (!host.pageOpen()) host.ticker.start();
    host.music.pause(false);
  }

  /** Takes the maintenance notice in force (or none): a notice pauses the page, its end resumes it. */
  applySuspend(notice: Suspend | null): void {
    if (notice && !this.state.suspended) {
      this.state.suspended = true;
      this.pause();
    } else if (!notice && this.state.suspended) {
      this.state.suspended = false;
      this.resume();
    }
  }

  /** Pauses on pagehide and a hidden page; resumes on the ways back, and by a timer while visible and focused. */
  listen(target: Window = window): void {
    const doc = target.document;
    target.addEventListener('pagehide', () => this.pause());
    doc.addEventListener('visibilitychange', () => (this.host.hidden() ? this.pause() : this.resume()));
    const resume = () => this.resume();
    target.addEventListener('pointerdown', resume, { capture: true });
    for (const type of ['focus', 'pageshow']) target.addEventListener(type, resume);
    setInterval(() => {
      if (this.state.pagePaused && !this.host.hidden() && this.host.focused()) this.resume();
    }, RESUME_CHECK_MS);
  }
}
