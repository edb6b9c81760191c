// The twelve acts every snack stall plays besides its own: the heat, a doze,
// the phone, the cash tin, a stretch, a drink, calling out, waiting for the
// school bell, the rain and the smell of the stall's own food.

import type { Texture } from 'pixi.js';
import type { ArtBaker } from '../../art';
import { bell, disc, envelope, lerp, oval, pickFrom, ramp, smooth, strokeLine } from '../kit';
import { makeActs } from '../registry';
import type { Act, ActFrame, ActRow, Play } from '../types';
import { aheadX, browPoint, counterClipOf, mouthPoint, setClip, snackCounterTop, snackReach, snackReset, stampProp } from './snackKit';
import { snackProps } from './snackProps';
import { heatShimmer, rainfall, snackSnoreZs, steamWisps, surpriseRays, sweatDrops } from './snackStrokes';

export interface SnackConfig {
  /** Three call-out lines. */
  calls: readonly string[];
  /** Two lines about the heat. */
  hot: readonly string[];
  /** One serving of the stall's food, held under the nose by the sniff act. */
  treat?: (art: ArtBaker) => Texture;
  /** Stamps the stall's standing gear, so it stays in place under every shared act. */
  base: (c: ActFrame) => void;
}

const rows: readonly ActRow[] = [
  { id: 'mohoi', name: 'Lấy khăn lau mồ hôi', dur: 3.4, hours: [10.5, 16], weather: 'dry' },
  { id: 'quat', name: 'Phe phẩy quạt giấy', dur: 4, hours: [11, 16], weather: 'dry' },
  { id: 'ngugat', name: 'Ngủ gật đứng, giật mình tỉnh', dur: 6, hours: [12.5, 15.5], lines: ['Hả? Ai kêu mua đó?'] },
  { id: 'dienthoai', name: 'Lướt điện thoại, cười khúc khích', dur: 4.5 },
  { id: 'demtien', name: 'Đếm tiền lẻ trong hộp', dur: 4.5 },
  { id: 'vuonvai', name: 'Vươn vai bẻ lưng', dur: 3 },
  { id: 'uongnuoc', name: 'Ngửa cổ tu chai nước', dur: 3.4 },
  { id: 'rao', name: 'Rao mời khách', dur: 3 },
  { id: 'ngongtruong', name: 'Ngóng học sinh tan trường', dur: 4, hours: [16, 18], lines: ['Sắp tan trường rồi, chuẩn bị nha!', 'Tụi nhỏ sắp ra rồi đó!'] },
  { id: 'hungmua', name: 'Chìa tay hứng mưa, nhìn trời', dur: 3.6, weather: 'rain', lines: ['Mưa hoài vầy ế quá…', 'Trời ơi mưa chi mưa hoài!', 'Tạnh lẹ đi mà…'] },
  { id: 'launuoc', name: 'Lau nước mưa tạt trên mặt quầy', dur: 4, weather: 'rain' },
  { id: 'ngui', name: 'Hít hà mùi thơm', dur: 3, lines: ['Ưm… thơm dữ!'] },
];

const AROMA = 0xc9a86a;
const PUDDLE = 0x9cc9e6;
const SCREEN_MARK = 0xf2d2b6;

const say = (c: ActFrame, row: ActRow) => c.say(pickFrom(c.r, row.lines!));

function plays(config: SnackConfig): Record<string, Play> {
  return {
    mohoi(c, row) {
      snackReset(c, 'sad');
      const brow = browPoint(c);
      const swing = Math.sin(7 * c.t);
      const hand = snackReach(c, brow.x + 4 * swing, brow.y + 2, 'front', envelope(c.k));
      stampProp(c.fx, snackProps.towel(c.art), hand.x, hand.y + 8, 0.8, { flip: c.dir, rot: 0.3 * swing });
      sweatDrops(c.fx, brow.x - c.dir * 6, brow.y, c.t);
      heatShimmer(c.fx, c.x, c.y - 165, 24, c.t);
      if (c.k > 0.5) say(c, row);
    },

    quat(c) {
      snackReset(c, 'sad');
      const bob = Math.sin(13 * c.t);
      const hand = snackReach(c, aheadX(c, 24), c.y - 128 + 3 * bob, 'front', envelope(c.k));
      stampProp(c.fx, snackProps.paperFan(c.art), hand.x, hand.y + 6, 0.9, { flip: c.dir, rot: c.dir * 0.4 * bob });
      heatShimmer(c.fx, c.x, c.y - 165, 24, c.t);
      c.rig.look(30, -10);
    },

    ngugat(c, row) {
      const awake = c.k >= 0.82;
      snackReset(c, awake ? 'surprised' : 'calm', awake);
      snackReach(c, aheadX(c, 30), snackCounterTop(c) - 2, 'front', envelope(c.k));
      const brow = browPoint(c);
      if (!awake) {
        c.rig.look(20, 20 + 12 * Math.sin(1.6 * c.t) + 30 * c.k);
        snackSnoreZs(c.fx, brow.x, brow.y - 20, c.t, c.dir);
        return;
      }
      c.rig.look(40, -10);
      surpriseRays(c.fx, brow.x, brow.y - 30, 1 - ramp(c.k, 0.9, 1));
      say(c, row);
    },

    dienthoai(c) {
      const giggling = Math.sin(1.3 * c.t) > 0.4;
      snackReset(c, giggling ? 'laugh' : 'happy', giggling);
      const w = envelope(c.k);
      const chest = { x: aheadX(c, 20), y: c.y - 100 };
      snackReach(c, chest.x, chest.y, 'front', w);
      snackReach(c, chest.x - c.dir * 4, chest.y + 2, 'back', w);
      if (w < 0.5) return;
      stampProp(c.fx, c.art.phone(), chest.x, chest.y + 8, 0.4);
      c.fx.rect(chest.x - 2.5, chest.y - 2 - ((6 * c.t) % 8), 5, 2).fill({ color: SCREEN_MARK });
      c.rig.lookAt(chest.x, chest.y);
    },

    demtien(c) {
      snackReset(c, 'calm', Math.sin(8 * c.t) > 0.3);
      const top = snackCounterTop(c);
      stampProp(c.fx, snackProps.cashTin(c.art), aheadX(c, 34), top, 0.8);
      const w = envelope(c.k);
      const across = (3 * c.t) % 1;
      const back = snackReach(c, aheadX(c, 16), c.y - 96, 'back', w);
      const front = snackReach(c, lerp(back.x, back.x + c.dir * 20, across), c.y - 98 - 4 * Math.sin(across * Math.PI), 'front', w);
      if (w < 0.5) return;
      stampProp(c.fx, c.art.bill(), back.x, back.y + 4, 0.3, { flip: c.dir });
      stampProp(c.fx, c.art.bill(), front.x, front.y + 4, 0.3, { flip: c.dir, rot: 0.2 * across });
      c.rig.lookAt(front.x, front.y);
    },

    vuonvai(c) {
      const middle = c.k > 0.3 && c.k < 0.7;
      snackReset(c, middle ? 'laugh' : 'happy', middle);
      const w = envelope(c.k, 0.25, 0.25);
      snackReach(c, aheadX(c, 30), c.y - 190, 'front', w);
      snackReach(c, aheadX(c, -30), c.y - 186, 'back', w);
      c.rig.look(0, -60 * w);
      if (c.k > 0.35 && c.k < 0.6) strokeLine(c.fx, [aheadX(c, -14), c.y - 76, aheadX(c, -18), c.y - 72, aheadX(c, -14), c.y - 68, aheadX(c, -18), c.y - 64], 1.2, 0x5a4632);
    },

    uongnuoc(c) {
      snackReset(c, 'calm');
      const lift = smooth(ramp(c.k, 0.15, 0.35)) * (1 - smooth(ramp(c.k, 0.75, 0.9)));
      const mouth = mouthPoint(c);
      const x = lerp(aheadX(c, 34), mouth.x + c.dir * 6, lift);
      const y = lerp(snackCounterTop(c) - 12, mouth.y + 4, lift);
      const hand = snackReach(c, x, y, 'front', Math.max(0.2, envelope(c.k)));
      stampProp(c.fx, snackProps.water(c.art), hand.x, hand.y + 10, 0.9, { ay: 0.75, rot: -c.dir * 2.2 * lift });
      c.rig.look(10, -50 * lift);
    },

    rao(c) {
      snackReset(c, 'laugh', Math.sin(12 * c.t) > 0, 'wave');
      c.rig.look(120, -10);
      c.say(pickFrom(c.r, config.calls));
    },

    ngongtruong(c, row) {
      snackReset(c, 'calm');
      const brow = browPoint(c);
      snackReach(c, brow.x + c.dir * 4, brow.y - 4, 'front', envelope(c.k));
      c.rig.look(200, -5);
      if (c.k > 0.4) say(c, row);
    },

    hungmua(c, row) {
      snackReset(c, 'sad');
      const hand = snackReach(c, aheadX(c, 40), c.y - 96, 'front', envelope(c.k));
      rainfall(c.fx, hand.x, hand.y - 70, hand.y, 70, c.t);
      disc(c.fx, hand.x, hand.y - 3 - 4 * Math.abs(Math.sin(8 * c.t)), 1.4, 0x8fd0f2);
      c.rig.look(40, -60);
      if (c.k > 0.5) say(c, row);
    },

    launuoc(c) {
      snackReset(c, 'calm');
      const top = snackCounterTop(c);
      const size = lerp(1, 0.2, c.k);
      for (let i = 0; i < 4; i++) oval(c.fx, aheadX(c, 18 + 14 * i), top - 1, 5 * size, 1.6 * size, PUDDLE, 0.8);
      const hand = snackReach(c, aheadX(c, 40 + 20 * Math.sin(5 * c.t)), top - 3, 'front', envelope(c.k));
      stampProp(c.fx, snackProps.towel(c.art), hand.x, top, 0.7, { flip: c.dir });
      rainfall(c.fx, aheadX(c, 40), top - 80, top, 90, c.t, top);
      c.rig.lookAt(hand.x, top);
    },

    ngui(c, row) {
      snackReset(c, c.k > 0.4 ? 'laugh' : 'happy', c.k > 0.4);
      const mouth = mouthPoint(c);
      const hand = snackReach(c, mouth.x + c.dir * 8, mouth.y + 12, 'front', bell(c.k));
      if (config.treat) stampProp(c.fx, config.treat(c.art), hand.x, hand.y + 6, 0.8);
      steamWisps(c.fx, hand.x, hand.y - 6, c.t, { n: 2, h: 24 });
      c.fx.moveTo(hand.x, hand.y - 8).bezierCurveTo(hand.x + c.dir * 6, hand.y - 20, mouth.x + c.dir * 10, mouth.y - 2, mouth.x + c.dir * 2, mouth.y - 2);
      c.fx.stroke({ width: 1.2, color: AROMA, alpha: 0.8 });
      if (c.k > 0.5) say(c, row);
    },
  };
}

/** The twelve shared acts under a snack kind, each drawing the stall's gear before its own frame. */
export function snackActs(kind: string, config: SnackConfig): Act[] {
  const withLines = rows.map((row) => (row.id === 'mohoi' ? { ...row, lines: config.hot } : row));
  return makeActs(kind, withLines, plays(config)).map((act) => ({
    ...act,
    play: (c: ActFrame) => {
      setClip(c.fx, counterClipOf(c));
      config.base(c);
      act.play(c);
    },
  }));
}
