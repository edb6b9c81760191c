import type { DealTarget, Sim } from '../../world';
import { businessTexts as T } from './texts';

/** How a deal gate shapes a card: a note, the ask button, or the plain price. */
export interface DealCardState {
  need: boolean;
  /** A deal is needed and not ready: the card sends the player to the Journal. */
  blocked: boolean;
  note: string;
  /** The gate's own note while blocked. */
  gateNote: string;
  ask: boolean;
}

/** Reads the gate of a target; a blocked deal becomes the world's focus. */
export function dealCardState(sim: Sim, target: DealTarget): DealCardState {
  const gate = sim.dealGate(target);
  const blocked = gate.need && !gate.ready;
  if (blocked) {
    sim.focusDeal(target);
    return { need: true, blocked, note: T.notOpen, gateNote: gate.note, ask: false };
  }
  if (sim.dealRequested(target)) return { need: gate.need, blocked, note: T.waitCall, gateNote: '', ask: false };
  return { need: gate.need, blocked, note: '', gateNote: '', ask: gate.need };
}
