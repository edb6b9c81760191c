// Brings a first-time game's prologue up to a moment through the world's own
// operations, inside the page and without its frames: the opening is
// skipped, every risky move is answered "go ahead" on its card, cut-scenes
// are finished and the day's close goes straight on to the next day. What
// prologue-days plays as a player would is passed here in a few seconds, so
// that a test can play what comes after it through the page.

import type { Page } from 'playwright-core';
import type { FlowWindow } from './stageControls';

/** The most world steps the forwarding takes: the prologue's two days several times over. */
const MOST_STEPS = 200_000;

interface PrologueWorld {
  day: number;
  hour: number;
  phase: string;
  intro: unknown;
  proAsk: unknown;
  cutscene: unknown;
  prologue: { collapsed: boolean } | null;
  update(dt: number): void;
  skipIntro(): void;
  confirmProBeat(reluctant?: boolean): void;
  finishCutscene(): void;
  startDay(): void;
}

/** Steps the page's world until its clock reaches `day` at `hour`; fails if the prologue ends or is gone first. */
export async function forwardPrologue(page: Page, day: number, hour: number): Promise<void> {
  const problem = await page.evaluate(
    ([untilDay, untilHour, most]) => {
      const sim = (window as unknown as FlowWindow).sim as unknown as PrologueWorld;
      for (let step = 0; step < most; step++) {
        if (!sim.prologue || sim.prologue.collapsed) return `the prologue ended on day ${sim.day} at ${sim.hour.toFixed(2)}`;
        if (sim.day > untilDay || (sim.day === untilDay && sim.hour >= untilHour)) return null;
        if (sim.intro) sim.skipIntro();
        if (sim.proAsk) {
          document.querySelector<HTMLElement>('#pro-ask-go')?.click();
          if (sim.proAsk) sim.confirmProBeat();
        }
        if (sim.cutscene) sim.finishCutscene();
        if (sim.phase === 'summary') sim.startDay();
        sim.update(1 / 60);
      }
      return `day ${untilDay} at ${untilHour} not reached in ${most} steps`;
    },
    [day, hour, MOST_STEPS] as const,
  );
  if (problem) throw new Error(problem);
}
