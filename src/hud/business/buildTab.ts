import type { Container } from 'pixi.js';
import { bakedText } from '../../art';
import { type DealTarget, Sim } from '../../world';
import type { Hud } from '../frame';
import { uiText } from '../../ui';
import { fitWidth, levelCard } from '../panels';
import { dealCardState } from './dealNotes';
import { dealRow } from './dealRow';
import { businessTexts as T } from './texts';

const SHUT_INK = 0x9d9384;
const REASON_INK = 0xb0584a;
const NOTE_INK = 0x8a7a63;
const GRID = { cols: 5, k: 0.78 } as const;
const MOST_IN_A_ROW = 4;

/** The line under the build cards: why nothing can be built, else which lot this is. */
function buildLine(sim: Sim, lot: number, target: DealTarget, firstStall: string | undefined): { text: string; reason: boolean } {
  const busy = sim.busyBuilding();
  if (busy) return { text: busy, reason: true };
  const behind = sim.ownedSlots.some((slot) => slot.tier < Sim.DONE_TIER);
  const lock = behind && firstStall ? sim.buildLock(firstStall) : null;
  if (lock) return { text: lock, reason: true };
  const gate = sim.dealGate(target);
  if (gate.need && !gate.ready && gate.note) return { text: gate.note, reason: true };
  return { text: T.lotNote(lot + 1), reason: false };
}

function buildAction(hud: Hud, lot: number, stallId: string, reopenAt: (key: string) => void): void {
  const sim = hud.sim;
  const target: DealTarget = { kind: 'build', slot: lot, tier: 1, stallId };
  const deal = dealCardState(sim, target);
  if (deal.blocked) {
    hud.openJournal('stories', 'deal');
    return;
  }
  const refusal = deal.need ? sim.startDeal(target) : sim.buildStall(lot, stallId);
  if (refusal) {
    hud.fail(refusal);
    return;
  }
  if (deal.need) {
    hud.closePanel();
    hud.toast(T.dealSent);
    return;
  }
  hud.onFocus?.(sim.slots[lot].x);
  reopenAt(`slot:${lot}`);
}

/** The upgrade menu's build tab: the stalls a free lot can take, what holds them back, and the deal row. */
export function buildTab(hud: Hud, content: Container, lot: number, deal: DealTarget | null, reopenAt: (key: string) => void): void {
  const sim = hud.sim;
  if (!sim.slots[lot] || !sim.streetOpen) {
    const shut = bakedText(T.streetShut, uiText(30, '700', SHUT_INK));
    shut.position.set(60, 300);
    content.addChild(shut);
    return;
  }
  const options = sim.buildOptions(lot);
  const grid = options.length > MOST_IN_A_ROW ? GRID : undefined;
  const target: DealTarget = { kind: 'build', slot: lot, tier: 1 };
  const state = dealCardState(sim, target);
  options.forEach((option, i) => {
    const locked = option.locked;
    const sprites = [hud.art.stall(option.def)];
    const act = () => buildAction(hud, lot, option.def.id, reopenAt);
    const ask = !locked && state.ask ? T.askViewing : undefined;
    levelCard(hud, content, { index: i, name: option.def.name, sprites, state: locked ? 'locked' : 'next', price: option.price, note: locked ? '' : state.note, onBuy: act, grid, askLabel: ask });
  });
  const rows = grid ? Math.ceil(options.length / grid.cols) : 1;
  const y = grid ? 216 + rows * 292 * grid.k + 6 : 520;
  const first = buildLine(sim, lot, target, options[0]?.def.id);
  const line = bakedText(first.text, uiText(22, '700', first.reason ? REASON_INK : NOTE_INK));
  line.position.set(48, y);
  fitWidth(line, 784);
  content.addChild(line);
  if (sim.busyBuilding()) {
    hud.liveTexts.push({ t: line, get: () => sim.busyBuilding() ?? T.doneNow });
  }
  if (deal) dealRow(hud, content, y + 40, deal);
}
