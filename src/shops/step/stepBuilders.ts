// The step builders the step-engine kinds write their acts with. Arguments
// are values or functions of the step's context.

import type { Texture } from 'pixi.js';
import { talkFlap } from '../../figures';
import type { StepGuest } from './StepGuest';
import type { Step, StepContext } from './stepTypes';

type Arg<T> = T | ((c: StepContext) => T);

const val = <T>(arg: Arg<T>, c: StepContext): T => (typeof arg === 'function' ? (arg as (c: StepContext) => T)(c) : arg);

const smooth = (x: number) => {
  const r = Math.max(0, Math.min(1, x));
  return r * r * (3 - 2 * r);
};

/** The usual weight of a reach: rises over `inT`, falls over `outT` before the end. */
export function stepEnvelope(t: number, d: number, inT = 0.35, outT = 0.35): number {
  return Math.min(smooth(t / inT), smooth((d - t) / outT));
}

/** A variant chosen by the run's random number. */
export function pickByRun<T>(r: number, list: readonly T[]): T {
  return list[Math.floor(r * list.length) % list.length];
}

function guestStands(g: StepGuest, t: number): void {
  g.rig.pose(g.sit ? 'sit' : 'stand', t);
}

/** Keeper and guest face each other and pass the texture, from the guest when `fromGuest`. */
function exchange(texture: (c: StepContext) => Texture, scale: number, d: number, fromGuest: boolean): Step {
  return [
    d,
    (c) => {
      const g = c.g;
      if (!g) return;
      c.s.faceEachOther(g);
      c.k.pose('stand', c.t);
      guestStands(g, c.t);
      if (fromGuest) c.s.pass(g.rig, c.k, c.p, texture(c), scale);
      else c.s.pass(c.k, g.rig, c.p, texture(c), scale);
    },
  ];
}

/** The keeper reaches to (x, y) over d s, holding the texture while `holds` (p) says so. */
function reachStep(x: Arg<number>, y: Arg<number>, texture: Arg<Texture>, scale: number, d: number, holds: (p: number) => boolean): Step {
  return [
    d,
    (c) => {
      const tx = val(x, c);
      const ty = val(y, c);
      c.s.turn(c.k, tx);
      c.k.pose('stand', c.t);
      c.k.reach(tx, ty, 'front', stepEnvelope(c.st, d, 0.4, 0.4));
      c.k.lookAt(tx, ty);
      c.k.hold(holds(c.p) ? val(texture, c) : null, scale);
    },
  ];
}

export const stepBuilders = {
  /** The keeper walks to x, carrying the texture; ends on arrival. */
  to(x: Arg<number>, texture?: Arg<Texture>, scale = 0.8): Step {
    return [0, (c) => c.s.walk(val(x, c), c, texture === undefined ? null : val(texture, c), scale)];
  },

  /** Takes something from (x, y): holds it once past the middle of the reach. */
  take(x: Arg<number>, y: Arg<number>, texture: Arg<Texture>, scale = 0.8, d = 1.2): Step {
    return reachStep(x, y, texture, scale, d, (p) => p > 0.45);
  },

  /** Puts something down at (x, y). */
  place(x: Arg<number>, y: Arg<number>, texture: Arg<Texture>, scale = 0.8, d = 1.1): Step {
    return reachStep(x, y, texture, scale, d, (p) => p < 0.55);
  },

  /** The keeper hands the texture to the guest. */
  give(texture: Arg<Texture>, scale = 0.8, d = 1.2): Step {
    return exchange((c) => val(texture, c), scale, d, false);
  },

  /** The guest pays the keeper (a bill unless told). */
  pay(texture?: Arg<Texture>, scale = 0.9, d = 1.2): Step {
    return exchange((c) => (texture === undefined ? c.art.bill() : val(texture, c)), scale, d, true);
  },

  /** The guest speaks, then the keeper; a null line leaves the other one speaking throughout. */
  talk(guestLine: Arg<string> | null, keeperLine: Arg<string> | null, d = 3, pose = 'talk'): Step {
    return [
      d,
      (c) => {
        const g = c.g;
        if (g) c.s.faceEachOther(g);
        const guestTurn = guestLine !== null && g !== null && (keeperLine === null || c.p < 0.5);
        if (guestTurn && g) {
          c.s.chat(g.rig, c.t, 5);
          c.k.pose('stand', c.t);
          c.k.setMood('calm');
          c.s.sayLine(val(guestLine as Arg<string>, c), g.rig);
        } else {
          c.s.chat(c.k, c.t, 3, pose);
          if (g) {
            guestStands(g, c.t);
            g.rig.setMood('happy');
          }
          if (keeperLine !== null) c.s.sayLine(val(keeperLine, c), c.k);
        }
      },
    ];
  },

  /** The guest leaves with the texture; the keeper waves and laughs, saying the line. */
  bye(texture?: Arg<Texture>, scale = 0.8, line?: Arg<string>): Step {
    return [
      0.9,
      (c) => {
        const g = c.g;
        if (g && (g.phase === 'here' || g.phase === 'in')) {
          g.carry = texture === undefined ? null : val(texture, c);
          g.carryScale = scale;
          g.leave(c.s.doorX, c.s.streetY);
          c.g2?.leave(c.s.doorX, c.s.streetY);
        }
        c.k.hold(null);
        c.k.pose(c.p < 0.6 ? 'wave' : 'stand', c.t);
        c.k.setMood('laugh', c.p < 0.5 && talkFlap(c.t, 3));
        if (line !== undefined) c.s.sayLine(val(line, c), c.k);
      },
    ];
  },
};
