import type { Look } from '../../shared';
import { shopLook as look, shopLooks as shared } from '../scene/shopLooks';
import type { CastMember } from './scriptTypes';

/** The script-engine kinds' walk-in looks by role: the shared look first, then the role's others. */
export const scriptLooks = {
  auntie: [shared.auntie, look(0xf3d27a, 0x3c3a38, 'hairLong', 0x000000, 'baba'), look(0xd8e3a5, 0x4a4440, 'hairLong', 0x000000, 'baba')],
  granny: [shared.granny, look(0xc9b8e0, 0x3c3a38, 'nonla', 0x000000, 'baba')],
  uncle: [shared.uncle, look(0xd8e3a5, 0x4a4440, 'hair', 0x000000, 'shirt'), look(0xf0e2c8, 0x3c3a38, 'cap', 0xd9544d, 'tee')],
  office: [shared.office, look(0xc9d6ea, 0x2f3b4c, 'hairNeat', 0x000000, 'shirt')],
  lady: [shared.girl, shared.lady, look(0xc8a0e8, 0x4a4440, 'hairLong', 0x000000, 'tee')],
  student: [shared.student, shared.lady],
  worker: [shared.worker, look(0xe0b354, 0x3c3a38, 'cap', 0x3f7fb5, 'tee')],
  rider: [look(0x4caf64, 0x3c3a38, 'helmet', 0x4caf64, 'tee'), look(0xf08a4b, 0x3c3a38, 'helmet', 0xf08a4b, 'tee')],
  kid: [shared.kid, shared.kid2, look(0xffffff, 0x3f5f86, 'hairLong', 0x000000, 'shirt'), look(0xe7a0b8, 0x3f5f86, 'hairLong', 0x000000, 'tee')],
} as const satisfies Record<string, readonly Look[]>;

export type ScriptRole = keyof typeof scriptLooks;

/** A cast member of a role, its look drawn from the role's pool. */
export function castOf(role: ScriptRole, random: () => number, extra: Partial<CastMember> = {}): CastMember {
  const pool = scriptLooks[role];
  return { look: pool[Math.floor(random() * pool.length)], kid: role === 'kid', ...extra };
}
