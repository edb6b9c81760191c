// The ticket stand's acts of the trade itself: counting, calling, filing
// tickets into the case, cleaning and covering it, showing tickets off,
// stamping, reckoning and counting the takings.

import {
  BLUE_GREY_CLOTH,
  bodyPoint,
  countNotes,
  drips,
  envelope,
  exclaim,
  faceToward,
  hash1,
  heldPoint,
  holdProps,
  lerp,
  looseTicket,
  musicNotes,
  outcomeLine,
  oval,
  PALE_GREEN_CLOTH,
  pickLine,
  plasticSheet,
  pulse,
  ramp,
  reachAngle,
  resetPose,
  smooth,
  SMUDGE,
  sparkle,
  swoosh,
  twinkles,
  WHITE,
} from '../kit';
import { actProps } from '../props/actProps';
import type { ActFrame, Play } from '../types';
import { rubberStamp, stampRing } from './drawings';
import { caseSpot, ticketCase, ticketColour } from './stand';

const FAN_SCALE = 0.5;
const BACK_FAN = 0.45;
const UMBRELLA_BLUE = 0x3f7fb5;

const fan = (c: ActFrame, n: number) => c.art.ticketFan(n);

/** Turns to the ticket case, whichever side of the seller it is. */
function faceCase(c: ActFrame): void {
  faceToward(c, caseSpot(c).x);
}

export const counterPlays: Record<string, Play> = {
  count(c) {
    resetPose(c);
    const w = envelope(c.k);
    const hand = reachAngle(c, -16 + 2 * Math.sin(6 * c.t), 'front', w);
    holdProps(c, fan(c, 5), FAN_SCALE);
    if (w > 0.8) {
      const p = (3 * c.t) % 1;
      looseTicket(c.fx, hand.x + c.dir * (4 + 8 * p), hand.y - (14 - 4 * p), ticketColour(Math.floor(3 * c.t)), c.dir * (1.2 * p - 0.3), 0.75);
    }
    c.rig.lookAt(hand.x, hand.y);
    c.rig.setMood('calm', Math.sin(6 * c.t) > 0.5);
  },

  call(c, row) {
    resetPose(c, 'wave');
    holdProps(c, null, 0.8, fan(c, 3), BACK_FAN);
    c.rig.setMood('laugh', Math.sin(12 * c.t) > 0);
    const side = Math.sin(1.6 * c.t) >= 0 ? 1 : -1;
    c.rig.lookAt(c.x + side * 200, bodyPoint(c).y);
    c.say(pickLine(c, row.lines!));
  },

  sort(c, row) {
    resetPose(c);
    faceCase(c);
    const s = 4 * ramp(c.k, 0.05, 0.95);
    const n = Math.min(3, Math.floor(s));
    const p = s - n;
    const angle = p < 0.4 ? lerp(10, -4, smooth(p / 0.4)) : lerp(-4, -30 - 4 * n, smooth((p - 0.4) / 0.6));
    const hand = reachAngle(c, angle, 'front', envelope(c.k, 0.08, 0.08));
    holdProps(c, p > 0.15 && p < 0.85 ? c.art.ticket() : null, 0.45, fan(c, 3), BACK_FAN);
    const spot = caseSpot(c);
    const bottom = ticketCase(c).bottom;
    const filed = n + (p >= 0.85 ? 1 : 0);
    for (let i = 0; i < filed; i++) looseTicket(c.fx, spot.x + c.dir * (7 * i - 6), bottom - 3 - 9, ticketColour(i), 0, 0.8);
    twinkles(c.fx, spot.x, spot.y, 18, 10, c.t, 1);
    c.rig.lookAt(hand.x, hand.y);
    c.rig.setMood('calm');
    if (c.k > 0.6) c.say(pickLine(c, row.lines!));
  },

  wipe(c) {
    resetPose(c);
    faceCase(c);
    const spot = caseSpot(c, 16);
    reachAngle(c, -22 + 12 * Math.sin(7 * c.t), 'front', envelope(c.k));
    holdProps(c, actProps.rag(c.art, PALE_GREEN_CLOTH), 0.45);
    oval(c.fx, spot.x, spot.y, 9, 5, SMUDGE, 0.5 * (1 - ramp(c.k, 0.15, 0.8)));
    if (c.k > 0.55) twinkles(c.fx, spot.x, spot.y, 26, 14, c.t, 3);
    c.rig.lookAt(spot.x, spot.y);
    c.rig.setMood(c.k > 0.7 ? 'happy' : 'calm');
  },

  clip(c) {
    resetPose(c);
    const s = 1.1 * c.t;
    const count = Math.min(4, Math.floor(s));
    const q = s % 1;
    const hand = reachAngle(c, -8, 'front', envelope(c.k));
    holdProps(c, c.art.ticketBoard(), 0.45);
    const top = hand.y - 26 * Math.abs(c.rig.scale.y || 0.72);
    for (let i = 0; i < count; i++) looseTicket(c.fx, hand.x, top - 2 * i, ticketColour(i), 0, 0.8);
    if (count < 4) {
      const u = smooth(q / 0.8);
      looseTicket(c.fx, hand.x + c.dir * 40 * (1 - u), top - 2 * count - 18 * (1 - u), ticketColour(count), c.dir * 0.8 * (1 - u), 0.8);
      if (q > 0.85) sparkle(c.fx, hand.x + c.dir * 6, top - 2 * count - 8, 4 * (1 - (q - 0.85) / 0.15));
    }
    c.rig.lookAt(hand.x, top);
    c.rig.setMood('calm');
  },

  offer(c, row) {
    resetPose(c);
    const w = envelope(c.k, 0.18, 0.18);
    reachAngle(c, lerp(20, -14, w), 'front', w);
    holdProps(c, fan(c, 5), FAN_SCALE);
    c.rig.lookAt(c.x + c.dir * 160, bodyPoint(c).y + 20);
    const out = w > 0.9;
    c.rig.setMood(out ? 'laugh' : 'happy', out && Math.sin(12 * c.t) > 0);
    c.say(pickLine(c, row.lines!));
  },

  stamp(c) {
    resetPose(c);
    const w = envelope(c.k);
    const hand = reachAngle(c, -4, 'back', w);
    holdProps(c, null, 0.8, c.art.ticketBundle(), 0.5);
    const phase = 6 * c.t;
    const press = pulse(c.t, 6);
    const x = hand.x + c.dir * 6;
    const face = hand.y - 8 - 14 * (1 - press);
    c.rig.reach(x, face - 12, 'front', w);
    const presses = Math.min(3, Math.max(0, Math.floor((phase - Math.PI / 2) / (2 * Math.PI)) + 1));
    for (let i = 0; i < presses; i++) stampRing(c.fx, hand.x + c.dir * (7 * i - 4), hand.y - 6);
    rubberStamp(c.fx, x, face);
    if (press > 0.95) exclaim(c.fx, x + c.dir * 8, face - 12, 0.6);
    c.rig.lookAt(x, hand.y);
    c.rig.setMood('calm');
  },

  calc(c, row) {
    resetPose(c);
    const w = envelope(c.k);
    const hand = reachAngle(c, -12, 'front', w);
    holdProps(c, actProps.calculator(c.art), 0.45);
    const tap = pulse(c.t, 9);
    c.rig.reach(hand.x + c.dir * 2, hand.y - 6 - 8 * (1 - tap), 'back', w);
    if (tap > 0.9) c.fx.rect(hand.x - 4, hand.y - 12, 8, 4).fill({ color: WHITE, alpha: 0.8 });
    c.rig.lookAt(hand.x, hand.y);
    if (c.k > 0.7) {
      c.rig.setMood(c.r > 0.3 ? 'laugh' : 'sad', c.r > 0.3);
      c.say(outcomeLine(c.r, 0.3, row));
    } else c.rig.setMood('calm');
  },

  bundle(c, row) {
    resetPose(c);
    const w = envelope(c.k);
    const twist = Math.sin(10 * c.t);
    const hand = reachAngle(c, -8 + 6 * twist, 'front', w);
    reachAngle(c, -8 - 6 * twist, 'back', w);
    holdProps(c, c.art.ticketBundle(), 0.45);
    if (c.k < 0.6) c.fx.ellipse(hand.x, hand.y, 7, 3 + twist).stroke({ width: 1.2, color: 0xd9544d });
    else if (c.k < 0.7) exclaim(c.fx, hand.x, hand.y - 14, 0.8);
    c.rig.lookAt(hand.x, hand.y);
    c.rig.setMood('sad');
    if (c.k > 0.5) c.say(pickLine(c, row.lines!));
  },

  umbrella(c, row) {
    resetPose(c);
    const w = envelope(c.k);
    const hand = reachAngle(c, lerp(40, -58, w), 'front', w);
    const scale = lerp(0.3, 0.75, ramp(w, 0.3, 1));
    holdProps(c, w > 0.3 ? actProps.brolly(c.art, UMBRELLA_BLUE) : null, scale, fan(c, 3), BACK_FAN);
    if (w >= 0.99) {
      for (const side of [-1, 1]) {
        const edge = heldPoint(c, hand, side * 51, -40, scale);
        drips(c.fx, edge.x, edge.y, c.t + side);
      }
    }
    c.rig.look(20, -40);
    c.rig.setMood('sad');
    c.say(pickLine(c, row.lines!));
  },

  raincover(c, row) {
    resetPose(c);
    faceCase(c);
    const box = ticketCase(c);
    const [near, far] = c.dir > 0 ? [box.x0, box.x1] : [box.x1, box.x0];
    const u = smooth(ramp(c.k, 0.1, 0.65));
    const edgeX = lerp(near, far, u);
    const edgeY = lerp(box.top, box.bottom, u);
    c.rig.reach(edgeX, edgeY, 'front', envelope(c.k), true);
    plasticSheet(c.fx, near, box.top - 2, edgeX, edgeY);
    c.rig.lookAt(edgeX, edgeY);
    c.rig.setMood('sad');
    if (c.k > 0.5) c.say(pickLine(c, row.lines!));
  },

  rainwipe(c) {
    resetPose(c);
    faceCase(c);
    const box = ticketCase(c);
    const drops = Array.from({ length: 6 }, (_, i) => ({
      x: lerp(box.x0 + 8, box.x1 - 8, hash1(i + 1)),
      y: lerp(box.top + 6, box.bottom - 6, hash1(i + 7)),
      left: 1 - ramp(c.k, 0.15 + 0.1 * i, 0.3 + 0.1 * i),
    }));
    for (const d of drops) oval(c.fx, d.x, d.y, 1.8, 2.6, 0x9fd3ec, d.left, 0x5a8fb0, 0.8);
    const target = drops[Math.min(5, Math.max(0, Math.floor((c.k - 0.15) / 0.1)))];
    const hand = c.rig.reach(target.x + 3 * Math.sin(14 * c.t), target.y, 'front', envelope(c.k));
    holdProps(c, actProps.rag(c.art, BLUE_GREY_CLOTH), 0.45);
    drips(c.fx, hand.x, hand.y + 5, c.t);
    c.rig.lookAt(target.x, target.y);
    c.rig.setMood('calm');
  },

  showoff(c, row) {
    resetPose(c);
    const w = envelope(c.k);
    const hand = reachAngle(c, lerp(30, -40, w), 'front', w);
    holdProps(c, fan(c, 5), FAN_SCALE);
    for (const i of [0, 1]) sparkle(c.fx, hand.x + (i ? 12 : -10), hand.y - 24 - 4 * i, 2 + 3 * pulse(c.t + i * 0.4, 6));
    c.rig.lookAt(hand.x, hand.y - 10);
    c.rig.setMood('laugh', Math.sin(12 * c.t) > 0);
    c.say(pickLine(c, row.lines!));
  },

  cash(c, row) {
    countNotes(c, row.lines!, true);
  },

  tap(c) {
    resetPose(c);
    faceCase(c);
    const box = ticketCase(c);
    const spot = caseSpot(c);
    const beat = pulse(c.t, 9);
    c.rig.reach(spot.x, box.top - 3 - 10 * beat, 'front', envelope(c.k));
    if (beat < 0.15) swoosh(c.fx, spot.x, box.top, 6, -Math.PI * 0.85, -Math.PI * 0.15, 0.5);
    const mouth = bodyPoint(c, 16, -185);
    musicNotes(c.fx, mouth.x, mouth.y, c.t, 2, c.dir);
    twinkles(c.fx, (box.x0 + box.x1) / 2, (box.top + box.bottom) / 2, box.x1 - box.x0 - 20, 20, c.t, 3);
    c.rig.lookAt(spot.x, box.top);
    c.rig.setMood('happy', Math.sin(7 * c.t) > 0);
  },
};
