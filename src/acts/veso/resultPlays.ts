// The ticket stand's acts round the afternoon draw and the evening: waiting
// for the draw, praying for the buyers, listening to it on the radio,
// checking the results, and the evening's mosquitoes.

import {
  WHITE,
  aroma,
  bodyPoint,
  envelope,
  exclaim,
  fly,
  heldPoint,
  holdProps,
  lerp,
  musicNotes,
  outcomeLine,
  pickLine,
  pulse,
  reachAngle,
  resetPose,
  sparkle,
  splat,
  sweatDrop,
  swoosh,
} from '../kit';
import { actProps } from '../props/actProps';
import type { ActFrame, ActPoint, Play } from '../types';
import { buzzAt, lens, watch } from './drawings';

const SHEET_SCALE = 0.45;
const BACK_FAN = 0.45;
const SMOKE_GREY = 0xb9ad98;
/** The share of runs in which the results bring a win. */
const WIN_ABOVE = 0.75;

/** The result sheet in front and a few tickets behind, both arms up with the envelope. */
function holdSheet(c: ActFrame, frontAngle: number, backAngle: number | null): ActPoint {
  const w = envelope(c.k);
  const hand = reachAngle(c, frontAngle, 'front', w);
  if (backAngle !== null) reachAngle(c, backAngle, 'back', w);
  holdProps(c, actProps.sheet(c.art), SHEET_SCALE, backAngle === null ? null : c.art.ticketFan(3), BACK_FAN);
  return hand;
}

export const resultPlays: Record<string, Play> = {
  check(c, row) {
    resetPose(c);
    const sheet = holdSheet(c, -24, -2);
    const tickets = reachAngle(c, -2, 'back', envelope(c.k));
    const atSheet = Math.sin(2.4 * c.t) >= 0;
    c.rig.lookAt(atSheet ? sheet.x : tickets.x, atSheet ? sheet.y : tickets.y);
    if (c.k <= 0.8) {
      c.rig.setMood('calm');
      return;
    }
    const won = c.r > WIN_ABOVE;
    c.rig.setMood(won ? 'laugh' : 'sad', won);
    if (won) sparkle(c.fx, sheet.x, sheet.y - 22, 3 + 3 * pulse(c.t, 8));
    c.say(outcomeLine(c.r, WIN_ABOVE, row));
  },

  magnify(c, row) {
    resetPose(c);
    const sheet = holdSheet(c, -20, null);
    const w = envelope(c.k);
    const back = reachAngle(c, -18, 'back', w);
    if (w > 0.8) {
      const x = sheet.x + 5 * Math.sin(3 * c.t);
      const y = sheet.y - 14 + ((8 * c.t) % 12);
      lens(c.fx, x, y, c.dir);
      c.rig.lookAt(x, y);
    } else c.rig.lookAt(back.x, back.y);
    if (c.k > 0.75) {
      const head = bodyPoint(c, 6, -238);
      exclaim(c.fx, head.x, head.y);
      c.rig.setMood('surprised', true);
      c.say(pickLine(c, row.lines!));
    } else c.rig.setMood('calm');
  },

  clock(c, row) {
    resetPose(c);
    const wrist = reachAngle(c, -34, 'front', envelope(c.k));
    holdProps(c, null, 0.8, c.art.ticketFan(3), BACK_FAN);
    watch(c.fx, wrist.x, wrist.y, 2 * c.t);
    c.rig.lookAt(wrist.x, wrist.y);
    c.rig.setMood(c.k > 0.6 ? 'surprised' : 'calm');
    if (c.k > 0.5) c.say(pickLine(c, row.lines!));
  },

  radio(c, row) {
    resetPose(c, 'phone');
    holdProps(c, actProps.radio(c.art), 0.4);
    const ear = bodyPoint(c, 30, -205);
    musicNotes(c.fx, ear.x, ear.y, c.t, 2, c.dir);
    if (c.k < 0.75) {
      c.rig.setMood('surprised');
      const brow = bodyPoint(c, 14, -210);
      sweatDrop(c.fx, brow.x, brow.y, c.t);
    } else c.rig.setMood(c.r > 0.5 ? 'laugh' : 'sad', c.r > 0.5);
    c.rig.look(40, 10);
    c.say(pickLine(c, row.lines!));
  },

  phoneresult(c, row) {
    resetPose(c);
    const w = envelope(c.k);
    const hand = reachAngle(c, -10, 'front', w);
    reachAngle(c, 10, 'back', w);
    holdProps(c, c.art.phone(), 0.4, c.art.ticketFan(2), BACK_FAN);
    if (pulse(c.t, 8) > 0.9) c.fx.roundRect(hand.x - 4, hand.y - 7, 8, 11, 1.5).fill({ color: WHITE, alpha: 0.85 });
    c.rig.lookAt(hand.x, hand.y);
    if (c.k > 0.7) {
      c.rig.setMood('happy', true);
      c.say(pickLine(c, row.lines!));
    } else c.rig.setMood('calm');
  },

  swatter(c, row) {
    resetPose(c);
    const w = envelope(c.k);
    const swinging = c.k > 0.35 && c.k < 0.7;
    const hand = reachAngle(c, swinging ? -20 + 30 * Math.sin(14 * c.t) : -20, 'front', w);
    const scale = 0.4;
    holdProps(c, actProps.swatter(c.art), scale);
    const mesh = heldPoint(c, hand, 0, -26, scale);
    if (swinging) swoosh(c.fx, hand.x, hand.y, 22, -1.6, -0.4 + 0.3 * Math.sin(14 * c.t));
    if (c.k < 0.55) {
      const m = buzzAt(bodyPoint(c, 60, -180), c.t);
      fly(c.fx, m.x, m.y, c.t);
      c.rig.lookAt(m.x, m.y);
      c.rig.setMood('angry');
      return;
    }
    fly(c.fx, mesh.x, mesh.y, c.t, true);
    if (c.k < 0.66) splat(c.fx, mesh.x, mesh.y);
    c.rig.lookAt(mesh.x, mesh.y);
    c.rig.setMood('laugh', true);
    c.say(pickLine(c, row.lines!));
  },

  slap(c, row) {
    resetPose(c);
    // The hands part over the first half and clap shut at its very end.
    const n = c.k < 0.5 ? envelope(c.k / 0.5, 0.2, 0.01) : 0;
    const front = reachAngle(c, -20 - 10 * n, 'front', envelope(c.k));
    const back = reachAngle(c, -20 + 30 * n, 'back', envelope(c.k));
    const mid = { x: (front.x + back.x) / 2, y: (front.y + back.y) / 2 };
    if (c.k >= 0.5 && c.k < 0.6) exclaim(c.fx, mid.x, mid.y - 10);
    const escaped = c.r > 0.5;
    if (c.k < 0.6) {
      const m = buzzAt(mid, c.t);
      fly(c.fx, lerp(mid.x, m.x, 0.4), lerp(mid.y, m.y, 0.4), c.t);
      c.rig.lookAt(mid.x, mid.y);
      c.rig.setMood('angry');
      return;
    }
    if (escaped) {
      const up = (c.k - 0.6) / 0.4;
      fly(c.fx, mid.x + 8 * Math.sin(9 * c.t), mid.y - 80 * up, c.t);
      c.rig.lookAt(mid.x, mid.y - 80 * up);
    } else c.rig.lookAt(mid.x, mid.y);
    c.rig.setMood(escaped ? 'angry' : 'laugh', true);
    c.say(outcomeLine(c.r, 0.5, row));
  },

  pray(c, row) {
    resetPose(c);
    const w = envelope(c.k);
    const lift = 14 * Math.sin(3.2 * c.t);
    const hands = bodyPoint(c, 34, -150);
    const hand = c.rig.reach(hands.x, hands.y - lift * w, 'front', w, true);
    const scale = 0.45;
    holdProps(c, actProps.incense(c.art), scale);
    if (w > 0.8) {
      const tip = heldPoint(c, hand, 0, -32, scale);
      aroma(c.fx, tip.x, tip.y, c.t, SMOKE_GREY);
      c.say(pickLine(c, row.lines!));
    }
    c.rig.look(30, 20 + lift);
    c.rig.setMood('calm');
  },
};
