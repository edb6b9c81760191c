import type { Look } from '../../shared';
import { shopLook as look } from '../scene/shopLooks';
import type { CastMember } from './scriptTypes';

/** The script-engine kinds' walk-in looks by role. */
export const scriptLooks = {
  auntie: [look(0xe7c6de, 0x4a4440, 'hairLong', 0x000000, 'baba'), look(0xf3d27a, 0x3c3a38, 'hairLong', 0x000000, 'baba'), look(0xd8e3a5, 0x4a4440, 'hairLong', 0x000000, 'baba')],
  granny: [look(0xa8d5c2, 0x3c3a38, 'nonla', 0x000000, 'baba'), look(0xc9b8e0, 0x3c3a38, 'nonla', 0x000000, 'baba')],
  uncle: [look(0x7fb6d9, 0x3c3a38, 'cap', 0x3f7fb5, 'shirt'), look(0xd8e3a5, 0x4a4440, 'hair', 0x000000, 'shirt'), look(0xf0e2c8, 0x3c3a38, 'cap', 0xd9544d, 'tee')],
  office: [look(0xffffff, 0x2f3b4c, 'hairNeat', 0x000000, 'shirt'), look(0xc9d6ea, 0x2f3b4c, 'hairNeat', 0x000000, 'shirt')],
  lady: [look(0xf2b8a2, 0x3f5f86, 'hairLong', 0x000000, 'tee'), look(0xffffff, 0x2f3b4c, 'hairLong', 0x000000, 'shirt'), look(0xc8a0e8, 0x4a4440, 'hairLong', 0x000000, 'tee')],
  student: [look(0xffffff, 0x3f5f86, 'hair', 0x000000, 'shirt'), look(0xffffff, 0x2f3b4c, 'hairLong', 0x000000, 'shirt')],
  worker: [look(0x6b8f71, 0x3c3a38, 'cap', 0xf3c64b, 'tee'), look(0xe0b354, 0x3c3a38, 'cap', 0x3f7fb5, 'tee')],
  rider: [look(0x4caf64, 0x3c3a38, 'helmet', 0x4caf64, 'tee'), look(0xf08a4b, 0x3c3a38, 'helmet', 0xf08a4b, 'tee')],
  kid: [look(0xf3c64b, 0x3f7fb5, 'hair', 0x000000, 'tee'), look(0x7fb6d9, 0xd9544d, 'cap', 0xd9544d, 'tee'), look(0xffffff, 0x3f5f86, 'hairLong', 0x000000, 'shirt'), look(0xe7a0b8, 0x3f5f86, 'hairLong', 0x000000, 'tee')],
} as const satisfies Record<string, readonly Look[]>;

export type ScriptRole = keyof typeof scriptLooks;

/** A cast member of a role, its look drawn from the role's pool. */
export function castOf(role: ScriptRole, random: () => number, extra: Partial<CastMember> = {}): CastMember {
  const pool = scriptLooks[role];
  return { look: pool[Math.floor(random() * pool.length)], kid: role === 'kid', ...extra };
}
