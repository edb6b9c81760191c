// The beef noodle-soup stall: noodles blanched in the broth, bowls of rare
// beef under a ladle of broth, herbs and pepper, and the skimming of the pot.

import {
  ahead,
  aroma,
  CHOPSTICK,
  counterSurface,
  envelope,
  faceAwayFromPot,
  faceToward,
  heldPoint,
  holdProps,
  INK,
  lerp,
  pickLine,
  potSpot,
  pourStream,
  ramp,
  resetPose,
  sideBowl,
  sparkle,
  sprinkle,
  steamPuffs,
  strokeLine,
} from '../../kit';
import { actProps } from '../../props/actProps';
import { makeActs } from '../../registry';
import type { ActFrame, ActPoint, ActRow } from '../../types';
import { weatherActs } from '../weatherActs';

const colours = {
  noodles: 0xf7f2e4,
  broth: 0xc98a3a,
  rare: 0xd98080,
  cooked: 0x9a6a4a,
  herbs: 0x6fae5a,
  foam: 0xefe6d0,
} as const;
const LADLE = 0.45;
const PEPPER = 0x3c3a38;
const BOWL_SIZE = 22;

const rows: readonly ActRow[] = [
  { id: 'blanch', name: 'Trụng bánh phở trong rổ', dur: 5, weight: 2 },
  { id: 'bowl', name: 'Xếp thịt tái, chan nước dùng', dur: 6.2, weight: 2.4 },
  { id: 'herbs', name: 'Rắc hành ngò, tiêu', dur: 4.4, weight: 1.5, lines: ['Nước dùng hầm xương cả đêm đó!', 'Thơm ngào ngạt luôn!', 'Tô này là tô tâm huyết nha!'] },
  { id: 'skim', name: 'Vớt bọt nồi nước dùng', dur: 4.8, weight: 1 },
];

/** A bowl of noodles on the counter, with broth filled to `broth`; answers its top. */
function noodleBowl(c: ActFrame, broth: number, x = ahead(c, 36)): ActPoint {
  const y = counterSurface(c);
  sideBowl(c.fx, x, y, BOWL_SIZE, broth > 0.3 ? colours.broth : colours.noodles, 0xf4f7f9, 0.5 + 0.5 * broth);
  return { x, y: y - BOWL_SIZE * 1.35 * 0.5 };
}

/** Turns to the broth pot and answers it with its steam. */
function atPot(c: ActFrame, steam: number): ActPoint & { rx: number } {
  const pot = potSpot(c);
  faceToward(c, pot.x);
  steamPuffs(c.fx, pot.x, pot.y - 4, c.t, 3, 30 + 20 * steam, 0.3 + 0.4 * steam, 9);
  return pot;
}

/** The phở stall's 6 weather acts, then its 4 own ones. */
export const phoboActs = [
  ...weatherActs('phobo', {
    hot: ['Đứng cạnh nồi nước lèo giữa trưa, đổ mồ hôi hột!', 'Trời nóng mà phở vẫn đắt, lạ ghê!'],
    wake: ['Hả? Một tô tái chín hả?', 'Ơ… đang canh nồi nước dùng mà!'],
    cash: ['Sáng nay bán hết một nồi rồi!', 'Đếm lại tiền thối cái.'],
    phone: ['Alo, hai tô đặc biệt mang về hả? Có liền!', 'Nước riêng, bánh riêng, nhớ rồi!', 'Mười phút nữa giao nha!'],
    rain: ['Mưa lạnh vầy làm tô phở là hết sẩy!', 'Mưa là khách phở đông liền!'],
  }),
  ...makeActs('phobo', rows, {
    blanch(c) {
      resetPose(c);
      const pot = atPot(c, 1);
      const bob = Math.abs(Math.sin(5 * c.t));
      const hand = c.rig.reach(pot.x, pot.y - 8 - 14 * bob, 'front', envelope(c.k));
      holdProps(c, actProps.ladle(c.art), LADLE);
      const basket = heldPoint(c, hand, 0, 32, LADLE);
      c.fx.ellipse(basket.x, basket.y - 2, 5, 2).fill({ color: colours.noodles }).stroke({ width: 0.5, color: INK });
      c.rig.lookAt(pot.x, pot.y);
      c.rig.setMood('calm');
    },

    bowl(c) {
      resetPose(c);
      const pouring = c.k >= 0.55;
      const broth = ramp(c.k, 0.65, 0.95);
      const bowl = noodleBowl(c, broth);
      const slices = Math.min(4, Math.floor(4 * ramp(c.k, 0.15, 0.5)));
      for (let i = 0; i < slices; i++) c.fx.ellipse(bowl.x - 6 + i * 4, bowl.y - 1, 2.4, 1.2).fill({ color: broth > 0.5 ? colours.cooked : colours.rare });
      if (!pouring) {
        faceAwayFromPot(c);
        const p = (4 * ramp(c.k, 0.15, 0.5)) % 1;
        const hand = c.rig.reach(lerp(ahead(c, 14), bowl.x, p), bowl.y - 16, 'front', envelope(c.k));
        strokeLine(c.fx, [hand.x, hand.y, hand.x + c.dir * 8, hand.y + 12], 1.1, CHOPSTICK);
        strokeLine(c.fx, [hand.x + 1.5, hand.y, hand.x + c.dir * 8 + 1.5, hand.y + 12], 1.1, CHOPSTICK);
      } else {
        const pot = atPot(c, 0.6);
        const over = c.k > 0.62;
        const hand = c.rig.reach(over ? bowl.x - c.dir * 6 : pot.x, over ? bowl.y - 24 : pot.y - 10, 'front', envelope(c.k));
        holdProps(c, actProps.ladle(c.art), LADLE);
        if (c.k > 0.65 && c.k < 0.95) {
          const lip = heldPoint(c, hand, 0, 32, LADLE, c.dir * 0.9);
          pourStream(c.fx, lip.x, lip.y, bowl.x, bowl.y, colours.broth, 2.2, c.t);
        }
      }
      steamPuffs(c.fx, bowl.x, bowl.y - 2, c.t, 2, 24, 0.4 + 0.4 * broth);
      if (c.k > 0.95) sparkle(c.fx, bowl.x + 6, bowl.y - 10, 4);
      c.rig.lookAt(bowl.x, bowl.y);
      c.rig.setMood('calm');
    },

    herbs(c, row) {
      resetPose(c);
      faceAwayFromPot(c);
      const bowl = noodleBowl(c, 1);
      const hand = c.rig.reach(bowl.x + 2 * Math.sin(16 * c.t), bowl.y - 24, 'front', envelope(c.k));
      if (c.k < 0.6) sprinkle(c.fx, hand.x, hand.y + 4, c.t, colours.herbs, bowl.y - hand.y - 4, 6, 1.6);
      else {
        holdProps(c, actProps.shaker(c.art, 0x4a4440), 0.35);
        c.rig.held.rotation += Math.PI;
        sprinkle(c.fx, hand.x, hand.y + 10, c.t, PEPPER, bowl.y - hand.y - 10, 5, 1);
      }
      aroma(c.fx, bowl.x, bowl.y - 6, c.t, colours.broth);
      c.rig.lookAt(bowl.x, bowl.y);
      c.rig.setMood('happy');
      if (c.k > 0.8) c.say(pickLine(c, row.lines!));
    },

    skim(c) {
      resetPose(c);
      const pot = atPot(c, 0.7);
      const cycle = (c.t % 1.1) / 1.1;
      const out = cycle > 0.55;
      const hand = c.rig.reach(out ? pot.x + c.dir * (pot.rx + 10) : pot.x + pot.rx * 0.6 * Math.cos(cycle * 6), pot.y - (out ? 24 : 10), 'front', envelope(c.k));
      holdProps(c, actProps.ladle(c.art), LADLE);
      const bowlPoint = heldPoint(c, hand, 0, 32, LADLE);
      c.fx.ellipse(pot.x, pot.y - 2, pot.rx * 0.7, 1.6).fill({ color: colours.foam, alpha: 0.9 });
      if (out) c.fx.ellipse(bowlPoint.x, bowlPoint.y - 1.5, 3.6, 1.4).fill({ color: colours.foam });
      c.rig.lookAt(pot.x, pot.y);
      c.rig.setMood('calm');
    },
  }),
];
