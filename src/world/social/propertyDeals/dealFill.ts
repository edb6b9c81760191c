// Filling the blanks of a deal line: who is meant, the house number of the
// lot, a vague hint at who decides, and when that person passes by.

import type { Sim } from '../../Sim';
import { callNameOf } from '../callNameOf';

/** "một bà lớn tuổi", "một chị", "một ông lớn tuổi" or "một anh". */
function hint(sim: Sim, rid: number): string {
  const r = sim.resident(rid);
  const elder = r?.age === 'elder';
  return `${r?.female ? (elder ? 'một bà' : 'một chị') : elder ? 'một ông' : 'một anh'}${elder ? ' lớn tuổi' : ''}`;
}

/** The line with {no} the lot's house number and {who}, {hint}, {habit} of the resident (each empty without its lot or resident). */
export function dealFill(sim: Sim, text: string, slot: number | null, rid?: number): string {
  const about = (fn: (id: number) => string) => (rid === undefined ? '' : fn(rid));
  return text
    .replaceAll('{no}', slot === null ? '' : String(sim.houseNoOfSlot(slot)))
    .replaceAll('{who}', about((id) => callNameOf(sim, id)))
    .replaceAll('{hint}', about((id) => hint(sim, id)))
    .replaceAll('{habit}', about((id) => sim.habitOf(id)));
}
