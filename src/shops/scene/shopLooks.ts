import type { Look } from '../../shared';

const look = (shirt: number, pants: number, head: string, accent: number, top: string): Look => ({
  shirt,
  pants,
  head,
  accent,
  top,
});

/** The walk-in guests' looks shared by every shop kind. */
export const shopLooks = {
  auntie: look(0xe7c6de, 0x4a4440, 'hairLong', 0x000000, 'baba'),
  uncle: look(0x7fb6d9, 0x3c3a38, 'cap', 0x3f7fb5, 'shirt'),
  office: look(0xffffff, 0x2f3b4c, 'hairNeat', 0x000000, 'shirt'),
  student: look(0xffffff, 0x3f5f86, 'hair', 0x000000, 'shirt'),
  girl: look(0xf2b8a2, 0x3f5f86, 'hairLong', 0x000000, 'tee'),
  lady: look(0xffffff, 0x2f3b4c, 'hairLong', 0x000000, 'shirt'),
  granny: look(0xa8d5c2, 0x3c3a38, 'nonla', 0x000000, 'baba'),
  worker: look(0x6b8f71, 0x3c3a38, 'cap', 0xf3c64b, 'tee'),
  kid: look(0xf3c64b, 0x3f7fb5, 'hair', 0x000000, 'tee'),
  kid2: look(0x7fb6d9, 0xd9544d, 'cap', 0xd9544d, 'tee'),
} as const satisfies Record<string, Look>;

export { look as shopLook };
