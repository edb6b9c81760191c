// Plays the real game page as a player would, for the browser tests that go
// through whole days: the questions and notices are answered, cut-scenes are
// watched (checked to be drawn) and skipped, cards are put away, and after
// every day's close the Books page's balance sheet is read before the next
// day starts. The world is stepped faster through the page's `sim` while
// nothing holds it; cut-scenes, questions and the close run at the page's pace.

import assert from 'node:assert/strict';
import type { Page } from 'playwright-core';
import { screenshotPath } from './screenshots';
import { bootLimitMs, stepLimitMs, type FlowWindow } from './stageControls';
import { STREET_CARD_ANSWERS } from './streetCardAnswers';

/**
 * The page runs extra world steps this often, for at most this long each
 * time. The frames of a software renderer are slow, so the bursts are long;
 * each step first checks that nothing holds the world, and what holds it (a
 * cut-scene, a question, the day's close) is set by the world itself.
 */
const FAST_EVERY_MS = 50;
const FAST_BUDGET_MS = 1_000;
/** How long the page's own loop is given to move the clock. */
const PLAYS_ON_SECONDS = 30;
/** How long a cut-scene the world started may take to appear. */
const CUT_SHOWN_WITHIN_MS = 10_000;

export interface Facts {
  day: number;
  hour: number;
  phase: string;
  prologue: boolean;
  intro: boolean;
  cut: { key: string; dur: number; shown: boolean } | null;
  panel: string | null;
  dialogs: string[];
}

type PlayWindow = FlowWindow & {
  /** False stops the extra steps, leaving the world to the page's own loop. */
  __playFast?: boolean;
  scene?: { hud: { modal: boolean; panel: unknown; panelKind: string | null; closePanel(): void; openBooks(tab: string): void } };
};

/** Page ids of the overlays the player answers on the way, in the order they are answered, each with the button pressed. */
const ANSWERS: ReadonlyArray<readonly [string, string]> = [
  ['#pro-ask', '#pro-ask-go'],
  ['#pro-bankrupt', '#pro-restart'],
  ['#pro-lesson', '#pro-lesson-ok'],
  ['#pro-share', '#pro-share-close'],
  ['#pro-cert', '#pro-cert-close'],
  ...STREET_CARD_ANSWERS,
];

export const shot = async (page: Page, name: string) => page.screenshot({ path: await screenshotPath(name), timeout: stepLimitMs });

/** Runs extra world steps between the frames while the game is free: nothing modal on the HUD, no pause menu, no page overlay. */
async function stepFaster(page: Page, untilDay = Infinity): Promise<void> {
  await page.evaluate(
    ([every, budget, overlays, lastDay]) => {
      const w = window as unknown as PlayWindow & { app: { stage: { children: Array<{ label?: string }> } } };
      const held = () => {
        const { sim, scene } = w;
        const world = sim as unknown as { phase: string; day: number } | undefined;
        return w.__playFast === false || !sim || !scene || sim.demo || world!.phase === 'summary' || world!.day >= lastDay || scene.hud.modal || w.app.stage.children.some((c) => c.label === 'pause-menu') || !!document.querySelector(overlays);
      };
      const stepping = setInterval(() => {
        if (((w.sim as unknown as { day: number } | undefined)?.day ?? 0) >= lastDay) return clearInterval(stepping);
        const start = performance.now();
        while (performance.now() - start < budget && !held()) (w.sim as unknown as { update(dt: number): void }).update(1 / 60);
      }, every);
    },
    [FAST_EVERY_MS, FAST_BUDGET_MS, ANSWERS.map(([overlay]) => overlay).join(','), untilDay] as const,
  );
}

function facts(page: Page): Promise<Facts> {
  return page.evaluate((overlays) => {
    const w = window as unknown as PlayWindow & { app: { stage: { children: Array<{ zIndex: number; visible: boolean }> } } };
    const sim = w.sim as unknown as {
      demo: boolean;
      day: number;
      hour: number;
      phase: string;
      prologue: unknown;
      intro: unknown;
      cutscene: { key?: string; dur: number } | null;
    };
    const cut = sim.cutscene;
    // The cut-scene player's layer is the stage's child above everything (z-order 9000).
    const layer = w.app.stage.children.find((c) => c.zIndex === 9000);
    return {
      day: sim.day,
      hour: sim.hour,
      phase: sim.phase,
      prologue: sim.prologue !== null,
      intro: sim.intro !== null,
      cut: cut ? { key: cut.key ?? '', dur: cut.dur, shown: !!layer?.visible } : null,
      panel: w.scene?.hud.panelKind ?? null,
      dialogs: overlays.filter((id) => document.querySelector(id) !== null),
    };
  }, ANSWERS.map(([overlay]) => overlay));
}

/** The balance sheet's two column totals, as the Books page shows them after a day's close. */
async function balanceSides(page: Page): Promise<[string, string]> {
  await page.evaluate(() => (window as unknown as PlayWindow).scene!.hud.openBooks('report'));
  await page.waitForSelector('#books-page .sheet-column', { timeout: stepLimitMs });
  const sides = await page.evaluate(() => {
    const columns = [...document.querySelectorAll('#books-page .sheet-column')];
    // In view for the picture taken next.
    columns[0]?.scrollIntoView({ block: 'center' });
    return columns.map((column) => column.querySelector('.muted')?.textContent ?? '');
  });
  return [sides[0] ?? '', sides[1] ?? ''];
}

/** Whether the cut-scene `key` is on screen within a few frames of the world starting it. */
async function cutShown(page: Page, key: string): Promise<boolean> {
  const end = Date.now() + CUT_SHOWN_WITHIN_MS;
  for (;;) {
    const { cut } = await facts(page);
    if (cut?.key !== key) return false;
    if (cut.shown) return true;
    if (Date.now() > end) return false;
    await page.waitForTimeout(200);
  }
}

export interface PlayOptions {
  /** Pictures are saved as build/screenshots/<prefix>-<what>.png. */
  prefix: string;
  /** Where the play stops; `log` holds what was done so far. */
  goal(now: Facts, log: readonly string[]): boolean;
  /** Saves and reloads the page in the middle of the first cut-scene, which must come back playing. */
  reloadInCut?: boolean;
  limitMs: number;
  /**
   * The extra steps stop for good once the world reaches this day, so the
   * goal is met at the page's own pace: a burst of extra steps can pass most
   * of a day between two looks.
   */
  fastUntilDay?: number;
}

export interface Played {
  log: string[];
  /** "Tài sản <a>, Nguồn vốn <b>" after each day's close, in order. */
  balances: string[];
  reloaded: boolean;
}

async function setPlayFast(page: Page, on: boolean): Promise<void> {
  await page.evaluate((fast) => ((window as unknown as PlayWindow).__playFast = fast), on);
}

export async function playDays(page: Page, options: PlayOptions): Promise<Played> {
  const { prefix } = options;
  const played: Played = { log: [], balances: [], reloaded: false };
  const { log, balances } = played;
  const cutsSeen = new Set<string>();
  const summariesSeen = new Set<string>();
  await stepFaster(page, options.fastUntilDay);
  const end = Date.now() + options.limitMs;
  for (;;) {
    const now = await facts(page);
    // The goal counts only over the plain street, so what follows sees a game that is free to play.
    if (options.goal(now, log) && !now.cut && now.panel === null && now.dialogs.length === 0) return played;
    assert.ok(Date.now() < end, `the play did not reach its goal: ${JSON.stringify(now)} after ${log.slice(-12).join(' · ')}`);
    if (now.dialogs.includes('#pro-bankrupt')) await shot(page, `${prefix}-bankrupt`);
    const answered = await answerDialog(page, now);
    if (answered) {
      log.push(answered);
      await page.waitForTimeout(200);
      continue;
    }
    if (now.cut) {
      if (!cutsSeen.has(now.cut.key)) {
        cutsSeen.add(now.cut.key);
        log.push(`cut ${now.cut.key}`);
        // The scene is drawn, not only held: its player shows it on its next frame, and a software renderer's frames are slow.
        assert.ok(await cutShown(page, now.cut.key), `the cut-scene ${now.cut.key} holds the world and is drawn`);
        if (options.reloadInCut && !played.reloaded) {
          await page.waitForTimeout(1_500);
          await shot(page, `${prefix}-cut`);
          // Saved in the middle of the scene and reloaded: the tab comes straight back into the game.
          played.reloaded = true;
          await page.evaluate(async () => {
            const w = window as unknown as FlowWindow;
            w.__saveNow?.();
            await w.__saveFlush?.();
          });
          await page.reload();
          await page.waitForFunction(() => (window as unknown as FlowWindow).sim?.demo === false, null, { timeout: bootLimitMs });
          await stepFaster(page, options.fastUntilDay);
          log.push('reloaded');
          await page.waitForTimeout(1_500);
          const back = await facts(page);
          assert.equal(back.cut?.key, now.cut.key, 'the reloaded game plays the saved cut-scene again');
          assert.ok(back.cut?.shown, 'the reloaded cut-scene is drawn');
          await shot(page, `${prefix}-cut-reloaded`);
        }
      }
      // The player skips the rest, as the skip button offers; the end bar's close ends what is left.
      if (await page.isVisible('#cut-skip')) await page.click('#cut-skip', { timeout: stepLimitMs });
      else {
        const box = page.viewportSize()!;
        await page.mouse.click(box.width / 2 + 40, box.height - 60);
      }
      await page.waitForTimeout(300);
      continue;
    }
    const summary = `${now.prologue}:${now.day}`;
    if (now.panel === 'summary' && !summariesSeen.has(summary)) {
      summariesSeen.add(summary);
      const [assets, sources] = await balanceSides(page);
      await shot(page, `${prefix}-books-${balances.length + 1}`);
      balances.push(`Tài sản ${assets}, Nguồn vốn ${sources}`);
      await page.goBack();
      await page.waitForSelector('#books-page', { state: 'detached', timeout: stepLimitMs });
      await page.click('#ds-start', { timeout: stepLimitMs });
      log.push(`day ${now.day} closed`);
      continue;
    }
    if (now.panel !== null && now.panel !== 'summary') {
      log.push(`panel ${now.panel}`);
      await answerPanel(page, now.panel);
    }
    if (now.intro) await page.evaluate(() => (window as unknown as FlowWindow).sim!.skipIntro());
    await page.waitForTimeout(300);
  }
}

/** Presses the answer of the first overlay up, as listed; the overlay's id, or null when none is up. */
async function answerDialog(page: Page, now: Facts): Promise<string | null> {
  const dialog = ANSWERS.find(([overlay]) => now.dialogs.includes(overlay));
  if (!dialog) return null;
  await page.click(dialog[1], { timeout: stepLimitMs });
  return dialog[0];
}

/**
 * Answers the card the HUD shows. The world keeps the gang's demand, the
 * raid, a bump's settlement and a neighbour's surprise visit waiting until
 * they are answered (the HUD reopens a card put away), so the player pays
 * each and takes the visit's first answer the world accepts; any other card
 * is put away.
 */
async function answerPanel(page: Page, panel: string): Promise<void> {
  await page.evaluate((kind) => {
    const w = window as unknown as PlayWindow;
    const sim = w.sim as unknown as {
      resolveIncident(pay: boolean): void;
      resolveRaid(choice: 'fine'): void;
      resolveCrash(choice: 'full'): void;
      surpriseNow(): { opts: Array<{ id: string }> } | null;
      chooseSurprise(id: string): string | null;
    };
    if (kind === 'incident') sim.resolveIncident(true);
    else if (kind === 'raid') sim.resolveRaid('fine');
    else if (kind === 'crash') sim.resolveCrash('full');
    else if (kind === 'surprise') sim.surpriseNow()?.opts.some((option) => sim.chooseSurprise(option.id) === null);
    w.scene!.hud.closePanel();
  }, panel);
}

/** The closes whose balance sheet showed two different sides. */
export function unequalSides(balances: readonly string[]): string[] {
  return balances.filter((line) => {
    const [assets, sources] = line.split(', ').map((side) => side.replace(/^.* /, ''));
    return assets !== sources;
  });
}

/** The world's clock moves under the page's own loop, without the extra steps (a card or cut-scene that comes meanwhile is put away): the game plays. */
export async function playsOn(page: Page): Promise<boolean> {
  await setPlayFast(page, false);
  try {
    const before = await facts(page);
    for (let second = 0; second < PLAYS_ON_SECONDS; second += 1) {
      await page.waitForTimeout(1_000);
      const now = await facts(page);
      if (now.hour > before.hour || now.day > before.day) return true;
      if (now.cut && (await page.isVisible('#cut-skip'))) await page.click('#cut-skip', { timeout: stepLimitMs });
      else if (now.panel === 'summary') await page.click('#ds-start', { timeout: stepLimitMs });
      else if (!(await answerDialog(page, now)) && now.panel !== null) await answerPanel(page, now.panel);
    }
    return false;
  } finally {
    await setPlayFast(page, true);
  }
}
