// Small helpers of the browser tests that drive a test page.

import type { Page } from 'playwright-core';

const waitMs = 20_000;

/** Polls `check` until it holds; fails naming `what` after 20 s. */
export async function until(what: string, check: () => Promise<boolean>, ms = waitMs): Promise<void> {
  const end = Date.now() + ms;
  while (!(await check())) {
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

/** Calls a function of the test page's harness object (`window[harness]`) and resolves its result. */
export function callHarness<T>(page: Page, harness: string, fn: string, ...args: unknown[]): Promise<T> {
  return page.evaluate(
    ([object, name, values]) =>
      (window as unknown as Record<string, Record<string, (...a: unknown[]) => unknown>>)[object as string][name as string](...(values as unknown[])),
    [harness, fn, args] as const,
  ) as Promise<T>;
}

/**
 * A new game opens with its opening scene, then the first chapter's page,
 * which holds the world until the player closes it: on the game page (its
 * `window.sim` and `window.scene`), skips the first as the tutorial's pill
 * does and closes the second as its button does.
 */
export async function skipToWork(page: Page): Promise<void> {
  type GamePage = {
    sim?: { intro: unknown; skipIntro(): void };
    scene?: { hud: { panel: { label: string } | null; closePanel(): void } };
  };
  await page.waitForFunction(() => (window as GamePage).sim !== undefined, null, { timeout: 60_000 });
  await page.evaluate(() => {
    const { sim } = window as GamePage;
    if (sim!.intro) sim!.skipIntro();
  });
  await page.waitForFunction(() => (window as GamePage).scene?.hud.panel?.label === 'panel:story', null, { timeout: 60_000 });
  await page.evaluate(() => (window as GamePage).scene!.hud.closePanel());
}
