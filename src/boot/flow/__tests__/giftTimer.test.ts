// @vitest-environment happy-dom
// The once-a-second gift check over a real world and a fake page: a gift
// opens only over the plain street, and never right after a touch.

import { describe, expect, it } from 'vitest';
import { MemoryStorage } from '../../../platform/store/__tests__';
import { DEFAULT_SEED, Sim } from '../../../world';
import { setHour } from '../../../world/__tests__';
import { InGameTimers, type TimerHost } from '../InGameTimers';

interface Page {
  free: boolean;
  dialog: boolean;
  notice: boolean;
  inputs: number;
  shown: number[];
}

function timersOver(sim: Sim, page: Page): InGameTimers {
  const storage = new MemoryStorage();
  const host = {
    game: () => sim,
    playing: () => true,
    gateMode: () => false,
    free: () => page.free,
    noPrologue: () => false,
    giftNoticeOpen: () => page.notice,
    dialogOpen: () => page.dialog,
    inputCount: () => page.inputs,
    storage: () => storage,
    remoteGifts: () => undefined,
    deviceGifts: () => undefined,
    setInvestOpen: () => {},
    save: () => {},
    track: () => {},
    showGift: (gift: { amount: number }) => {
      page.shown.push(gift.amount);
      page.notice = true;
    },
  } as unknown as TimerHost;
  return new InGameTimers(host);
}

function openDay(): Sim {
  const sim = new Sim(undefined, DEFAULT_SEED);
  sim.prep = null;
  sim.phase = 'open';
  setHour(sim, 9);
  return sim;
}

describe('the update gift check', () => {
  it.each([
    { name: 'the pause menu, a page, a panel or a cut-scene is up', over: { free: false } },
    { name: 'a card, notice or dialog of the page is up', over: { dialog: true } },
    { name: 'a gift notice is still open', over: { notice: true } },
  ])('gives nothing while $name', ({ over }) => {
    const page: Page = { free: true, dialog: false, notice: false, inputs: 0, shown: [], ...over };
    const timers = timersOver(openDay(), page);
    for (let second = 0; second < 5; second += 1) timers.giftTick();
    expect(page.shown).toEqual([]);
  });

  it('waits for a whole second without a touch, then gives one gift at a time', () => {
    const page: Page = { free: true, dialog: false, notice: false, inputs: 0, shown: [] };
    const timers = timersOver(openDay(), page);
    timers.giftTick();
    expect(page.shown).toEqual([]);
    // The player clicks on toward the pause button: the check keeps out of the way.
    page.inputs = 3;
    timers.giftTick();
    expect(page.shown).toEqual([]);
    timers.giftTick();
    expect(page.shown).toEqual([100]);
    timers.giftTick();
    expect(page.shown).toEqual([100]);
    // Closing the notice is a click; the next gift waits a quiet second after it.
    page.notice = false;
    page.inputs += 1;
    timers.giftTick();
    timers.giftTick();
    expect(page.shown).toEqual([100, 500]);
  });
});
