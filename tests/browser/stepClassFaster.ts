// Runs the classroom's own frame step between the page's frames, as
// playDays' extra world steps do for the street: the class is a scene of the
// page with its own clock, and at a software renderer's pace its lessons
// alone would take minutes. The cards between the lessons still wait for
// the player.

import type { Page } from 'playwright-core';

/** The classroom's layer is the stage's child above everything else. */
const CLASS_ORDER = 99_999;
const EXTRA_EVERY_MS = 50;
/** Frames of the class's longest step run each time: 4 s of the class every 50 ms. */
const EXTRA_FRAMES = 40;
const FRAME_MS = 100;

/**
 * From now on, while a class is on the stage, its frame step (the one ticker
 * listener added since this call) runs extra frames; stops once the class
 * has come and gone. Resolves at once.
 */
export async function stepClassFaster(page: Page): Promise<void> {
  await page.evaluate(
    ([order, every, frames, frameMs]) => {
      type Listener = { _fn: ((ticker: unknown) => void) | null; _context: unknown; next: Listener | null };
      const app = (window as unknown as { app: { ticker: { _head: Listener }; stage: { children: Array<{ zIndex: number; visible: boolean }> } } }).app;
      const listeners = () => {
        const all: Listener[] = [];
        for (let l = app.ticker._head.next; l; l = l.next) all.push(l);
        return all;
      };
      const before = new Set(listeners());
      let seen = false;
      const timer = setInterval(() => {
        const on = app.stage.children.some((c) => c.zIndex === order && c.visible);
        if (!on) {
          if (seen) clearInterval(timer);
          return;
        }
        seen = true;
        const added = listeners().filter((l) => !before.has(l));
        // Only the class's own step is sped: any other new listener leaves the class at the page's pace.
        if (added.length !== 1) return;
        const [step] = added;
        for (let i = 0; i < frames && step._fn; i++) step._fn.call(step._context, { deltaMS: frameMs });
      }, every);
    },
    [CLASS_ORDER, EXTRA_EVERY_MS, EXTRA_FRAMES, FRAME_MS] as const,
  );
}
