import type { Look } from '../../../shared';
import { shopLook as look } from '../../scene/shopLooks';
import { stepLooks } from '../../step/stepLooks';

/** A barber's customer: the look it walks in with and the head style it leaves with. */
export interface BarberLook {
  look: Look;
  after: string;
}

const cut = (l: Look, after: string): BarberLook => ({ look: l, after });

export const barberLooks = {
  young: cut(look(0xffffff, 0x3f5f86, 'hair', 0x000000, 'tee'), 'hairNeat'),
  shaggy: cut(look(0x7fb6d9, 0x3c3a38, 'hairLong', 0x000000, 'shirt'), 'hair'),
  worker: cut(look(0xf3c64b, 0x2f3b4c, 'hair', 0x000000, 'tee'), 'hairNeat'),
  office: cut(stepLooks.office, 'hairNeat'),
  grandpa: cut(stepLooks.grandpa, 'hairNeat'),
  uncle: cut(look(0x6b8f71, 0x3c3a38, 'hair', 0x000000, 'baba'), 'hairNeat'),
  student: cut(stepLooks.student, 'hairNeat'),
  kid: cut(stepLooks.kid, 'hairNeat'),
  teen: cut({ ...stepLooks.teen, head: 'hairLong' }, 'hair'),
} as const;

/** The after-cut head style of a look; a look not listed keeps its own. */
export function afterCut(l: Look): string {
  return Object.values(barberLooks).find((b) => b.look === l)?.after ?? l.head;
}
