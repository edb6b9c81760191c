import type { StallDef } from '../../content';

/** What the stall pictures read of a stall's catalog record; its id holds no hyphen. */
export type StallLook = Pick<StallDef, 'id' | 'awning' | 'body'>;

/** Which part of a stage picture: the whole, everything but the counter, or the counter only. */
export type StagePart = 'all' | 'back' | 'front';

/** The cream top of every counter. */
export const counterTop = 0xf6ecd8;
