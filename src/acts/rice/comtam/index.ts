// The broken-rice stall: pork chops on the charcoal grill, plates of rice
// with their toppings, scallion oil and fish sauce.

import {
  ahead,
  aroma,
  CHOPSTICK,
  counterSurface,
  drips,
  envelope,
  faceAwayFromPot,
  faceToward,
  holdProps,
  INK,
  lerp,
  pickLine,
  potSpot,
  ramp,
  resetPose,
  smooth,
  sparkle,
  steamPuffs,
  strokeLine,
  swoosh,
} from '../../kit';
import { actProps } from '../../props/actProps';
import { makeActs } from '../../registry';
import type { ActFrame, ActPoint, ActRow } from '../../types';
import { weatherActs } from '../weatherActs';

const colours = {
  rice: 0xf4ecd6,
  chop: 0xa4522c,
  skin: 0xe9d7a8,
  meatloaf: 0xe0b060,
  egg: 0xf6d34a,
  scallion: 0x6fae5a,
  fishSauce: 0xc98a3a,
  pickles: 0xf08a2e,
  bar: 0x3a3029,
} as const;
const EMBER = 0xf08a2e;

const rows: readonly ActRow[] = [
  { id: 'grill', name: 'Nướng sườn, phe phẩy quạt than', dur: 6, weight: 2.4 },
  { id: 'plate', name: 'Xới cơm, xếp sườn bì chả trứng', dur: 6.4, weight: 2 },
  { id: 'mohanh', name: 'Chan mỡ hành, rưới nước mắm', dur: 4.6, weight: 1.5, lines: ['Thơm nức mũi luôn!', 'Mỡ hành là linh hồn đó nghen!', 'Nước mắm pha tay, ngọt thanh!'] },
  { id: 'flip', name: 'Trở sườn trên vỉ than', dur: 4.2, weight: 1 },
];

/** The grill bar on the counter with three chops; answers its middle. */
function grillBar(c: ActFrame, lifted = -1, lift = 0): ActPoint {
  const y = counterSurface(c);
  const x = ahead(c, 40);
  c.fx.rect(x - 20, y - 6, 40, 6).fill({ color: colours.bar }).stroke({ width: 0.8, color: INK });
  for (let i = 0; i < 3; i++) c.fx.ellipse(x - 12 + 12 * i, y - 8 - (i === lifted ? lift : 0), 5, 2.2).fill({ color: colours.chop }).stroke({ width: 0.6, color: INK });
  return { x, y: y - 8 };
}

/** A plate of broken rice on the counter with the first `toppings` pieces on it; answers its top. */
function ricePlate(c: ActFrame, toppings: number, x = ahead(c, 36)): ActPoint {
  const y = counterSurface(c);
  c.fx.ellipse(x, y - 2, 14, 2.6).fill({ color: 0xf4f7f9 }).stroke({ width: 0.8, color: INK });
  c.fx.ellipse(x - 3, y - 4, 7, 2.4).fill({ color: colours.rice });
  const pieces = [colours.chop, colours.skin, colours.meatloaf, colours.egg];
  for (let i = 0; i < Math.min(4, toppings); i++) c.fx.ellipse(x + 2 + (i - 1.5) * 4, y - 5 - (i % 2), 2.6, 1.4).fill({ color: pieces[i] }).stroke({ width: 0.4, color: INK });
  return { x, y: y - 5 };
}

/** The broken-rice stall's 6 weather acts, then its 4 own ones. */
export const comtamActs = [
  ...weatherActs('comtam', {
    hot: ['Đứng lò than giữa trưa, muốn chín theo miếng sườn!', 'Nóng gì mà nóng dữ vậy trời!'],
    wake: ['Hả? Một dĩa sườn bì chả hả?', 'Ơ… đang canh lửa mà!'],
    cash: ['Trưa nay bán hết nửa nồi rồi!', 'Đếm lại tiền lẻ thối khách.'],
    phone: ['Alo, ba dĩa sườn trứng mang về hả? Có liền!', 'Thêm mỡ hành, nước mắm để riêng, nhớ rồi!', 'Mười phút nữa giao tới nha!'],
    rain: ['Mưa vầy ai ăn cơm tấm vỉa hè…', 'Than ướt hết rồi, khổ ghê!'],
  }),
  ...makeActs('comtam', rows, {
    grill(c) {
      resetPose(c);
      faceAwayFromPot(c);
      const bar = grillBar(c);
      const swing = Math.sin(14 * c.t);
      const hand = c.rig.reach(bar.x - c.dir * 18, bar.y - 14 + 6 * swing, 'front', envelope(c.k));
      holdProps(c, actProps.rag(c.art), 0.35);
      if (Math.abs(swing) > 0.9) swoosh(c.fx, hand.x, hand.y, 12, swing > 0 ? 0.4 : -1.2, swing > 0 ? 1.2 : -0.4, 0.5);
      steamPuffs(c.fx, bar.x, bar.y - 2, c.t, 3, 40, 0.7, 10);
      for (let i = 0; i < 3; i++) if (Math.sin(11 * c.t + 2 * i) > 0.8) c.fx.circle(bar.x - 14 + 14 * i, bar.y - 4 - 6 * ((c.t * 3 + i) % 1), 1.1).fill({ color: EMBER });
      aroma(c.fx, bar.x, bar.y - 14, c.t, colours.fishSauce);
      c.rig.lookAt(bar.x, bar.y);
      c.rig.setMood(c.k > 0.6 ? 'happy' : 'calm');
    },

    plate(c) {
      resetPose(c);
      const pot = potSpot(c);
      const scooping = c.k < 0.3;
      faceToward(c, scooping ? pot.x : ahead(c, 36));
      const laid = Math.min(4, Math.floor(4 * ramp(c.k, 0.35, 0.95)));
      const plate = ricePlate(c, laid);
      if (scooping) {
        steamPuffs(c.fx, pot.x, pot.y - 4, c.t, 3, 30, 0.5, 9);
        const p = smooth(ramp(c.k, 0.05, 0.28));
        c.rig.reach(lerp(pot.x, plate.x, p), lerp(pot.y - 12, plate.y - 14, p), 'front', envelope(c.k));
        holdProps(c, actProps.paddle(c.art), 0.4);
      } else {
        const p = (4 * ramp(c.k, 0.35, 0.95)) % 1;
        const hand = c.rig.reach(lerp(ahead(c, 14), plate.x, smooth(p)), plate.y - 14, 'front', envelope(c.k));
        if (laid < 4) sparkle(c.fx, hand.x, hand.y - 6, 2.5 * Math.sin(p * Math.PI));
      }
      c.rig.lookAt(plate.x, plate.y);
      c.rig.setMood('calm');
    },

    mohanh(c, row) {
      resetPose(c);
      faceAwayFromPot(c);
      const plate = ricePlate(c, 4);
      const sauce = c.k >= 0.5;
      const hand = c.rig.reach(plate.x - c.dir * 6, plate.y - 20, 'front', envelope(c.k));
      holdProps(c, actProps.spoon(c.art), 0.4);
      drips(c.fx, hand.x + c.dir * 4, hand.y + 14, c.t, sauce ? colours.fishSauce : colours.scallion, 2, plate.y - hand.y - 12);
      aroma(c.fx, plate.x, plate.y - 8, c.t, colours.fishSauce);
      c.rig.lookAt(plate.x, plate.y);
      c.rig.setMood('happy');
      if (c.k > 0.8) c.say(pickLine(c, row.lines!));
    },

    flip(c) {
      resetPose(c);
      faceAwayFromPot(c);
      const phase = (1.6 * c.t) % 1;
      const lift = 14 * Math.sin(phase * Math.PI);
      const bar = grillBar(c, 1, lift);
      const tip = { x: bar.x, y: bar.y - lift };
      const hand = c.rig.reach(tip.x - c.dir * 10, tip.y - 18, 'front', envelope(c.k));
      strokeLine(c.fx, [hand.x, hand.y, tip.x, tip.y], 1.2, CHOPSTICK);
      strokeLine(c.fx, [hand.x + 1.5, hand.y, tip.x + 1.5, tip.y], 1.2, CHOPSTICK);
      steamPuffs(c.fx, bar.x, bar.y - 2, c.t, 2, 30, 0.6, 10);
      if (phase > 0.4 && phase < 0.6) sparkle(c.fx, tip.x, tip.y - 4, 3);
      c.rig.lookAt(tip.x, tip.y);
      c.rig.setMood('calm');
    },
  }),
];
