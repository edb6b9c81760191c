import { stallOf } from '../../world';
import type { Hud } from '../frame';
import { formatK, uiColours } from '../../ui';
import { openFrame, pillButton, row } from '../panels';
import { businessTexts as T } from './texts';

const ROW_Y = 146;
const ROW_PITCH = 118;
const STOCK_GREEN = 0x6b8f71;
const PAUSE_GREY = 0x8a7a66;

/** The liquidation panel of a lot: quick sale, retail, transfer, the stock alone, or a pause. */
export function openLiquidate(hud: Hud, slotIndex: number): void {
  const sim = hud.sim;
  const slot = sim.slots[slotIndex];
  const def = stallOf(slot);
  const value = sim.slotValue(slotIndex);
  const options = sim.liquidationOptions(slotIndex);
  if (!slot || !def || !value || !options) return;
  const content = openFrame(hud, 'liquidate', def.name, T.liquidateSub(formatK(value.total), Math.round(slot.stock)), 760);
  const idle = sim.liquidation === null;
  const act = (run: () => string | null) => () => {
    const refusal = run();
    if (refusal) hud.fail(refusal);
    hud.closePanel();
  };
  const L = T.liquidation;
  const paused = slot.paused === true;
  const rows: Array<[readonly [string, string], string, number, () => string | null, boolean]> = [
    [L.quick, T.receive(formatK(options.quick)), uiColours.brick, () => sim.liquidate(slotIndex, 'quick'), idle],
    [L.retail, T.about(formatK(options.retail)), uiColours.orange, () => sim.liquidate(slotIndex, 'retail'), idle],
    [L.transfer, T.receive(formatK(options.transfer)), uiColours.blue, () => sim.liquidate(slotIndex, 'transfer'), idle],
    [L.stock, T.receive(formatK(options.stock)), STOCK_GREEN, () => sim.sellStock(slotIndex), idle && slot.stock > 0],
    [paused ? L.resume : L.pause, paused ? T.resume : T.pause, PAUSE_GREY, () => sim.setPaused(slotIndex, !paused), idle],
  ];
  rows.forEach(([[title, detail], caption, colour, run, enabled], k) => {
    row(content, ROW_Y + ROW_PITCH * k, title, detail, pillButton(caption, colour, act(run), enabled, 20));
  });
}
