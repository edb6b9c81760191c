// Small routines the script-engine kinds share: lines said for a while,
// a reach at a place, and a conversation taken in turns.

import type { Texture } from 'pixi.js';
import type { Rig } from '../../../figures';
import type { ScriptShopScene } from '../../script/ScriptShopScene';
import type { ShopGuest } from '../../script/ShopGuest';
import type { Routine } from '../../script/scriptTypes';
import { SHOP_FLOOR_Y } from '../../shopGeometry';

/** How long a spoken line lasts unless told. */
export const SAY_SECS = 1.8;

export function scriptTalk(s: ScriptShopScene) {
  /** The keeper says the line for d s, facing the guest when given. */
  function* keeper(text: string, d = SAY_SECS, facing?: ShopGuest, pose: string | null = 'talk'): Routine {
    yield* s.sayFor(text, d, pose, () => facing && s.kf(facing.a.x));
  }
  /** A guest says the line for d s, the keeper turned to it. */
  function* guest(g: ShopGuest, text: string, d = SAY_SECS, pose = 'talk', mood = 'happy'): Routine {
    yield* s.wait(d, () => {
      s.kf(g.a.x);
      s.gSay(g, text, pose, mood);
    });
  }
  /** Lines in turn, each by the keeper or by a guest. */
  function* turns(pairs: ReadonlyArray<readonly [ShopGuest | null, string]>, d = SAY_SECS): Routine {
    const first = pairs.find(([g]) => g)?.[0] ?? undefined;
    for (const [who, text] of pairs) {
      if (who) yield* guest(who, text, d);
      else yield* keeper(text, d, first);
    }
  }
  /** Walks to x and reaches ahead at height y for d s, swapping what it holds halfway. */
  function* reachAt(x: number, y: number, d = 0.7, from: Texture | null = null, to: Texture | null = null, scale = 0.9): Routine {
    yield* s.kTo(x, { tex: from, scale });
    const ahead = s.keeper.scale.x < 0 ? -22 : 22;
    yield* s.wait(d, (q) => {
      s.kp('stand');
      s.kr(s.keeper.x + ahead, y, Math.min(1, q / 0.25, (1 - q) / 0.2));
      s.kh(q < 0.5 ? from : to, scale);
    });
  }
  /** The keeper works in place for d s: a pose action, something in hand, a line late in it. */
  function* work(d: number, action: string, held: Texture | null, text = '', callback?: (q: number, n: number) => void, scale = 0.8): Routine {
    yield* s.wait(d, (q, n) => {
      s.kp('work', action);
      s.kh(held, scale);
      s.km(q > 0.5 ? 'happy' : 'calm');
      if (text && q > 0.35) s.kSay(text, null);
      callback?.(q, n);
    });
  }
  /** A guest holds something up in the front hand for d s. */
  function* show(rig: Rig, texture: Texture | null, d: number, text = '', face?: number): Routine {
    yield* s.wait(d, () => {
      if (face !== undefined) s.face(rig, face, Math.abs(rig.scale.y));
      rig.pose('stand', s.t);
      rig.reach(rig.x + 18 * Math.sign(rig.scale.x), rig.y - 100 * (Math.abs(rig.scale.y) / 0.72));
      rig.hold(texture, 0.8);
      if (text) s.say(text, rig);
    });
  }
  /** Dozes at x for d s, chin on hand, snoring. */
  function* doze(x: number, d = 6): Routine {
    yield* s.kTo(x);
    yield* s.wait(d, () => {
      s.kp('stand');
      s.kr(s.keeper.x + 12 * Math.sign(s.keeper.scale.x), s.keeper.y - 100, 1);
      s.km('calm');
      if (Math.sin(1.3 * s.t) > 0) s.say('Khò… khò…', s.keeper);
    });
  }
  /** Bows with incense at the floor altar at x, saying the wish, then sets the sticks there. */
  function* incense(altarX: number, sticks: Texture, wish: string): Routine {
    yield* s.kTo(altarX + 28);
    s.kf(altarX);
    yield* s.wait(2.6, (_q, n) => {
      s.kp('stand');
      s.kh(sticks, 0.8);
      s.kr(s.keeper.x - 12, s.keeper.y - 110 + 14 * Math.abs(Math.sin((n / 0.8) * Math.PI)));
      s.kSay(wish, null);
    });
    yield* reachAt(altarX, SHOP_FLOOR_Y - 40, 0.8, sticks, null);
  }
  return { keeper, guest, turns, reachAt, work, show, doze, incense };
}
