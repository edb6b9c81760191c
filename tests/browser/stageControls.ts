// The game's canvas controls as a player finds them on the stage: by the
// caption or label of a button, with the pause menu's state, for the browser
// tests that play the real page.

import assert from 'node:assert/strict';
import type { Page } from 'playwright-core';

export const bootLimitMs = 120_000;
export const stepLimitMs = 60_000;

export interface FlowWindow {
  app?: { ticker?: unknown; stage: unknown; renderer: { lastObjectRendered: unknown; events: { rootBoundary: { rootTarget: unknown; hitTest(x: number, y: number): unknown } } } };
  sim?: { demo: boolean; playerName: string; day: number; coins: number; prologue: unknown; intro: { again: boolean } | null; booth: { placed: boolean }; skipIntro(): void };
  startGame?: unknown;
  __saveNow?: () => void;
  __saveFlush?: () => Promise<void>;
}

/**
 * The page-pixel centre of the canvas button whose caption (or label) is the
 * text, or null. `reachable` asks that a click there lands on it: the renderer
 * finds what a click lands on from the places of the last frame drawn, so a
 * button laid out but not yet drawn, or one covered by another, is not.
 */
export function controlAt(page: Page, text: string, reachable = false): Promise<{ x: number; y: number } | null> {
  return page.evaluate(([wanted, reachable]) => {
    type Node = {
      label?: string;
      visible?: boolean;
      caption?: { _text?: string };
      children?: Node[];
      parent?: Node | null;
      eventMode?: string;
      getBounds(): { x: number; y: number; width: number; height: number };
    };
    const find = (node: Node): Node | null => {
      if (node.visible === false) return null;
      if (node.label === wanted || node.caption?._text === wanted) return node;
      for (const child of node.children ?? []) {
        const hit = find(child);
        if (hit) return hit;
      }
      return null;
    };
    const app = (window as unknown as FlowWindow).app!;
    const hit = find(app.stage as Node);
    if (!hit) return null;
    const b = hit.getBounds();
    const centre = { x: b.x + b.width / 2, y: b.y + b.height / 2 };
    if (!reachable) return centre;
    // A caption is found, a click lands on the button around it.
    let control: Node | null = hit;
    while (control && control.eventMode !== 'static' && control.eventMode !== 'dynamic') control = control.parent ?? null;
    // The renderer's own hit test, from what it last drew, as each pointer event sets it up.
    const { events, lastObjectRendered } = app.renderer;
    if (!lastObjectRendered) return null;
    events.rootBoundary.rootTarget = lastObjectRendered;
    for (let node = events.rootBoundary.hitTest(centre.x, centre.y) as Node | null; node; node = node.parent ?? null) {
      if (node === control) return centre;
    }
    return null;
  }, [text, reachable] as const);
}

export async function waitControl(page: Page, text: string): Promise<{ x: number; y: number }> {
  const deadline = Date.now() + stepLimitMs;
  for (;;) {
    const at = await controlAt(page, text, true);
    if (at) return at;
    assert.ok(Date.now() < deadline, `no control "${text}" a click reaches on the stage`);
    await page.waitForTimeout(200);
  }
}

export async function tap(page: Page, text: string): Promise<void> {
  const at = await waitControl(page, text);
  await page.mouse.click(at.x, at.y);
}

export const menuOpen = async (page: Page) => (await controlAt(page, 'pause-menu')) !== null;

export async function waitMenu(page: Page, open: boolean): Promise<void> {
  const deadline = Date.now() + stepLimitMs;
  while ((await menuOpen(page)) !== open) {
    assert.ok(Date.now() < deadline, `the pause menu is ${open ? 'not open' : 'still open'}`);
    await page.waitForTimeout(100);
  }
}

/** Boots the title, taps "Bắt đầu" and names the player, as a new player would; resolves once the game holds the name. */
export async function startNamedGame(page: Page, url: string, name: string): Promise<void> {
  await page.goto(url);
  await page.waitForFunction(() => (window as unknown as FlowWindow).startGame !== undefined, null, { timeout: bootLimitMs });
  await tap(page, 'Bắt đầu');
  await page.waitForSelector('#name-prompt', { timeout: stepLimitMs });
  await page.fill('#name-prompt input[name="n"]', name);
  await page.press('#name-prompt input[name="n"]', 'Enter');
  await page.waitForFunction((n) => (window as unknown as FlowWindow).sim?.playerName === n, name, { timeout: stepLimitMs });
}
