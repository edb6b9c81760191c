import type { Texture } from 'pixi.js';
import type { Look } from '../../shared';
import type { CarryMode, ShopGuest } from './ShopGuest';

/** A resumable routine: each resumption draws one frame. */
export type Routine = Generator<void, void, void>;

export interface CastMember {
  look: Look;
  kid: boolean;
  dx?: number;
  dy?: number;
  /** What it carries in, and how. */
  hold?: Texture;
  mode?: CarryMode;
}

export interface ActFilters {
  hours?: readonly [number, number];
  /** "rain": only while raining; anything else: only while dry. */
  weather?: string;
  ok?: () => boolean;
  weight?: number;
}

export interface ScriptAct extends ActFilters {
  id: string;
  name: string;
  run: (guests: readonly ShopGuest[]) => Routine;
  cast?: () => CastMember[];
}

/** A chore: a routine of the keeper alone. */
export function act(id: string, name: string, run: () => Routine, options: ActFilters = {}): ScriptAct {
  return { id, name, run: () => run(), ...options };
}

/** A guest act: the cast is summoned from the street and the routine plays with them. */
export function guestAct(
  id: string,
  name: string,
  cast: () => CastMember[],
  run: (guests: readonly ShopGuest[]) => Routine,
  options: ActFilters = {},
): ScriptAct {
  return { id, name, run, cast, ...options };
}
