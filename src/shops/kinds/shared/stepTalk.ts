// Small step makers the step-engine kinds share: lines spoken by the guest,
// its companion or the keeper, a trip to a shelf, bench work at the counter,
// a wipe along the glass case.

import type { Graphics, Texture } from 'pixi.js';
import { COUNTER_TOP_Y } from '../../shopGeometry';
import { stepBuilders as b } from '../../step/stepBuilders';
import type { StepShopScene } from '../../step/StepShopScene';
import type { Step, StepContext } from '../../step/stepTypes';

export type Said = string | ((c: StepContext) => string);

const text = (said: Said, c: StepContext) => (typeof said === 'function' ? said(c) : said);

/** How long a spoken line lasts unless told. */
export const LINE_SECS = 1.9;
const WIPE = { secs: 6, from: 205, to: 60, lean: 20, circle: 6, rate: 8, bob: 4 } as const;
/** Where a cloth on the glass case lies. */
const CASE_TOP = COUNTER_TOP_Y + 4;

/** The keeper's facing: +1 right, −1 left. */
export const facing = (s: StepShopScene) => (s.keeper.scale.x < 0 ? -1 : 1);

/** The counter spot just in front of the keeper's hands. */
export const besideKeeper = (s: StepShopScene) => s.keeper.x + 20 * facing(s);

export function stepTalk(s: StepShopScene) {
  return {
    /** The guest speaks alone. */
    guest(said: Said, d = LINE_SECS, pose = 'talk', mood = 'happy'): Step {
      return [
        d,
        (c) => {
          if (!c.g) return;
          s.faceEachOther(c.g);
          s.chat(c.g.rig, c.t, 5, pose, mood);
          c.k.pose('stand', c.t);
          s.sayLine(text(said, c), c.g.rig);
        },
      ];
    },
    /** The companion speaks (the guest when there is none). */
    companion(said: Said, d = LINE_SECS, pose = 'talk', mood = 'happy'): Step {
      return [
        d,
        (c) => {
          const g = c.g2 ?? c.g;
          if (!g) return;
          s.turn(c.k, g.a.x);
          s.chat(g.rig, c.t, 4, pose, mood);
          c.k.pose('stand', c.t);
          s.sayLine(text(said, c), g.rig);
        },
      ];
    },
    /** The keeper speaks, facing the guest when there is one. */
    keeper(said: Said, d = LINE_SECS, pose = 'talk', mood = 'happy'): Step {
      return [
        d,
        (c) => {
          if (c.g) s.faceEachOther(c.g);
          s.chat(c.k, c.t, 3, pose, mood);
          s.sayLine(text(said, c), c.k);
        },
      ];
    },
    /** The keeper walks to x, takes the texture from height y and brings it to the serving place. */
    fetch(x: number | (() => number), y: number, texture: Texture): Step[] {
      const at = () => (typeof x === 'function' ? x() : x);
      return [b.to(at), b.take(at, y, texture), b.to(() => s.kx, texture)];
    },
    /** The guest hands over what it brought. */
    takeIn(texture: Texture, scale = 0.8): Step {
      return [1.2, (c) => c.g && (s.faceEachOther(c.g), s.pass(c.g.rig, c.k, c.p, texture, scale))];
    },
    /**
     * Work at the counter: the item lies beside the keeper, the tool in its
     * hand, the line said once a third is done; `extra` draws more.
     */
    bench(d: number, action: string, tool: Texture | null, item: Texture | null, said?: Said, extra?: (c: StepContext) => void): Step {
      return [
        d,
        (c) => {
          if (item) s.put(item, besideKeeper(s), COUNTER_TOP_Y - 2, 0.8);
          c.k.pose('work', c.t, action);
          c.k.hold(tool, 0.7);
          c.k.setMood(c.p > 0.5 ? 'happy' : 'calm');
          if (said !== undefined && c.p > 0.3) {
            const line = text(said, c);
            if (line) s.sayLine(line, c.k);
          }
          extra?.(c);
        },
      ];
    },
    /** The keeper wipes along the glass case, the cloth circling under its hand; `extra` draws more at the keeper's x. */
    wipeCase(cloth: Texture, extra?: (c: StepContext, x: number) => void): Step {
      return [
        WIPE.secs,
        (c) => {
          const x = s.ix(WIPE.from) + (s.ix(WIPE.to) - s.ix(WIPE.from)) * c.p;
          c.k.x = x;
          c.k.pose('work', c.t, 'stir');
          const hand = c.k.reach(x + WIPE.lean * facing(s) + WIPE.circle * Math.cos(WIPE.rate * c.t), CASE_TOP - 6 + WIPE.bob * Math.sin(WIPE.rate * c.t));
          s.put(cloth, hand.x, hand.y, 0.9);
          extra?.(c, x);
        },
      ];
    },
    /** The keeper works in place with a pose action, holding the texture, saying the line late in it. */
    work(d: number, action: string, held: Texture | null, said?: Said, heldScale = 0.7): Step {
      return [
        d,
        (c) => {
          c.k.pose('work', c.t, action);
          c.k.hold(held, heldScale);
          c.k.setMood(c.p > 0.5 ? 'happy' : 'calm');
          if (said !== undefined && c.p > 0.4) s.sayLine(text(said, c), c.k);
        },
      ];
    },
  };
}

/** Bubbles rising in a cleaning tank around x. */
export function tankBubbles(fx: Graphics, t: number, x: number, y: number): void {
  for (let i = 0; i < 4; i++) {
    const k = (t * 1.8 + i / 4) % 1;
    fx.circle(x - 10 + 6 * i, y - 10 * k, 1.4).stroke({ width: 1, color: 0x7fb6d9, alpha: 1 - k });
  }
}
