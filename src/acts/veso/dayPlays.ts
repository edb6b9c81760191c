// The ticket seller's day between sales: breakfast and the paper, tidying up
// the suit, the debt book, the noon heat and nap, greeting the regulars,
// the sparrows and the gust that takes a ticket.

import {
  aroma,
  bodyPoint,
  COFFEE_AROMA,
  crumbBurst,
  dozeOff,
  envelope,
  fanInHeat,
  holdProps,
  lerp,
  looseTicket,
  pickLine,
  pulse,
  ramp,
  reachAngle,
  resetPose,
  smooth,
  sparkle,
  sprinkle,
  swoosh,
  tiltHeld,
  wipeBrow,
  writeInBook,
} from '../kit';
import { actProps } from '../props/actProps';
import type { ActFrame, Play } from '../types';
import { sparrow } from './drawings';
import { shoulderFront, ticketColour } from './stand';

const BACK_FAN = 0.45;
const DUST = 0xc8bca8;
const CRUMB = 0xe3a857;

/** Up over [a, b], down over [c, d]: an arm lifting something to the mouth and back. */
function lift(k: number, a: number, b: number, c: number, d: number): number {
  return smooth(ramp(k, a, b)) * (1 - smooth(ramp(k, c, d)));
}

/** The seller's few tickets in the back hand. */
const tickets = (c: ActFrame) => c.art.ticketFan(3);

export const dayPlays: Record<string, Play> = {
  hatfan(c, row) {
    fanInHeat(c, c.art.hatFan(), 0.45, row.lines!, tickets);
  },

  vest(c, row) {
    resetPose(c);
    const w = envelope(c.k);
    const hand = reachAngle(c, lerp(80, 48 + 10 * Math.sin(10 * c.t), w), 'front', w);
    const beat = 1.6 * c.t;
    crumbBurst(c.fx, hand.x, hand.y, beat % 1, DUST, 5, 10, 10, Math.floor(beat), 2.2);
    if (beat % 1 < 0.3) swoosh(c.fx, hand.x, hand.y, 7, 2.4, 3.6, 0.5);
    c.rig.look(10, 60);
    if (c.k > 0.8) {
      const chest = bodyPoint(c, 10, -120);
      sparkle(c.fx, chest.x, chest.y, 4);
      c.rig.setMood('happy', true);
      c.say(pickLine(c, row.lines!));
    } else c.rig.setMood('calm');
  },

  mirror(c, row) {
    resetPose(c);
    const w = envelope(c.k);
    if (c.k < 0.5) {
      const hand = reachAngle(c, -34, 'front', w);
      holdProps(c, actProps.mirror(c.art), 0.4);
      c.rig.lookAt(hand.x, hand.y);
      c.rig.setMood('happy');
      return;
    }
    reachAngle(c, -72 + 10 * Math.sin(7 * c.t), 'front', w);
    holdProps(c, actProps.comb(c.art), 0.4);
    c.rig.setMood('laugh', Math.sin(9 * c.t) > 0);
    if (c.k > 0.8) {
      const top = bodyPoint(c, 0, -250);
      sparkle(c.fx, top.x, top.y, 3 + 3 * pulse(c.t, 7));
      c.say(pickLine(c, row.lines!));
    }
  },

  debt(c, row) {
    writeInBook(c, row.lines!, 0.5);
  },

  coffee(c) {
    resetPose(c);
    const up = lift(c.k, 0.25, 0.4, 0.65, 0.8);
    reachAngle(c, lerp(10, -52, up), 'front', envelope(c.k));
    holdProps(c, actProps.coffee(c.art), 0.42);
    c.rig.look(30, -20 * up);
    if (c.k > 0.8) {
      const face = bodyPoint(c, 18, -190);
      aroma(c.fx, face.x, face.y, c.t, COFFEE_AROMA);
      c.rig.setMood('happy');
    } else c.rig.setMood('calm');
  },

  banhmi(c) {
    resetPose(c);
    const bite = Math.max(0, Math.sin(2.4 * c.t));
    const hand = reachAngle(c, lerp(10, -50, bite), 'front', envelope(c.k));
    holdProps(c, actProps.banhmi(c.art), 0.42);
    if (bite > 0.85) sprinkle(c.fx, hand.x, hand.y + 4, c.t, CRUMB, 18, 4);
    c.rig.setMood('happy', Math.sin(14 * c.t) > 0);
  },

  news(c, row) {
    resetPose(c);
    const w = envelope(c.k);
    const hand = reachAngle(c, -26, 'front', w);
    reachAngle(c, -22, 'back', w);
    holdProps(c, actProps.newspaper(c.art), 0.45);
    c.rig.lookAt(hand.x, hand.y - 10 + 20 * ((c.t * 0.4) % 1));
    const shocked = c.k > 0.65 && c.k < 0.85;
    c.rig.setMood(shocked ? 'surprised' : 'calm', shocked);
    if (c.k > 0.65) c.say(pickLine(c, row.lines!));
  },

  sweat(c) {
    wipeBrow(c, 2, tickets);
  },

  water(c, row) {
    resetPose(c);
    const up = lift(c.k, 0.2, 0.35, 0.75, 0.9);
    reachAngle(c, lerp(20, -60, up), 'front', envelope(c.k));
    holdProps(c, actProps.bottle(c.art), 0.42);
    tiltHeld(c, -1.6 * up);
    c.rig.look(30, -70 * up);
    if (c.k > 0.85) {
      c.rig.setMood('happy', true);
      c.say(pickLine(c, row.lines!));
    } else c.rig.setMood('calm');
  },

  nap(c, row) {
    dozeOff(c, row.lines!, tickets);
  },

  stretch(c, row) {
    resetPose(c);
    const w = envelope(c.k);
    reachAngle(c, lerp(80, -34, w), 'front', w);
    reachAngle(c, lerp(80, -26, w), 'back', w);
    c.rig.look(10, -80 * w);
    c.rig.setMood(w > 0.9 && c.k < 0.7 ? 'surprised' : 'happy', w > 0.9 && c.k < 0.7);
    if (c.k > 0.7) c.say(pickLine(c, row.lines!));
  },

  greet(c, row) {
    resetPose(c, 'wave');
    holdProps(c, null, 0.8, c.art.ticketFan(3), BACK_FAN);
    c.rig.lookAt(c.x + c.dir * 260, bodyPoint(c).y);
    c.rig.setMood('laugh', Math.sin(12 * c.t) > 0);
    c.say(pickLine(c, row.lines!));
  },

  birds(c, row) {
    resetPose(c);
    const hand = reachAngle(c, 40 + 6 * Math.sin(20 * c.t), 'front', envelope(c.k));
    if (c.k > 0.15 && c.k < 0.7) crumbBurst(c.fx, hand.x, hand.y, (2 * c.t) % 1, CRUMB, 6, 14, 8, Math.floor(2 * c.t));
    const hop = smooth(ramp(c.k, 0.35, 0.6));
    for (const i of [0, 1]) {
      const spot = c.x + c.dir * (50 + 16 * i);
      const x = spot + c.dir * 90 * (1 - hop);
      const up = hop > 0 && hop < 1 ? 4 * Math.abs(Math.sin(14 * c.t + i)) : 0;
      const peck = c.k > 0.65 && c.k < 0.8 ? Math.sin(((c.k - 0.65) / 0.15) * Math.PI) : 0;
      sparrow(c.fx, x, c.y - up, -c.dir, peck);
    }
    c.rig.lookAt(c.x + c.dir * 60, c.y - 10);
    c.rig.setMood('happy');
    if (c.k > 0.6) c.say(pickLine(c, row.lines!));
  },

  gust(c, row) {
    resetPose(c);
    const from = shoulderFront(c);
    const u = ramp(c.k, 0.1, 0.5);
    if (c.k < 0.5) {
      const x = from.x + c.dir * 36 * u + 3 * Math.sin(12 * c.t);
      const y = from.y - 26 * u;
      if (c.k > 0.1) swoosh(c.fx, x - c.dir * 10, y, 10, c.dir > 0 ? 2.6 : -0.5, c.dir > 0 ? 3.6 : 0.5);
      looseTicket(c.fx, x, y, ticketColour(2), 1.5 * Math.sin(9 * c.t));
      c.rig.reach(x, y, 'front', envelope(c.k, 0.2, 0.01));
      c.rig.lookAt(x, y);
      c.rig.setMood('surprised', true);
      return;
    }
    const caught = { x: from.x + c.dir * 36, y: from.y - 26 };
    c.rig.reach(caught.x, caught.y, 'front', 1 - smooth(ramp(c.k, 0.5, 0.8)));
    holdProps(c, c.art.ticket(), 0.5);
    c.rig.lookAt(caught.x, caught.y);
    c.rig.setMood('laugh', true);
    c.say(pickLine(c, row.lines!));
  },
};
