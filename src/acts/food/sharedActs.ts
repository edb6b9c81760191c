// The sixteen acts every drink-and-sandwich stall plays besides its own:
// the phone, the cash, a yawn, the heat, calling out and waving to the
// regulars, iced tea, a stretch, a doze, a phone order, the flies, the rain
// tarp, the wet counter, a hummed tune and the day's book.

import { bell, lerp, PEN_BLUE, pickFrom, ramp, smooth, strokeLine } from '../kit';
import { makeActs } from '../registry';
import type { Act, ActFrame, ActRow, Play } from '../types';
import { billStack, brightSweat, circlingFly, counterRain, dozeZs, headMark, puddle, speedLines, tarpSheet, tuneNotes } from './foodEffects';
import {
  counterReach,
  drawTexture,
  foodCounterTop,
  foodPose,
  heldTexturePoint,
  holdSized,
  mouthAt,
  reachArmAngle,
  reachPoint,
  relaxArm,
  strawToMouth,
} from './foodKit';
import { foodProps } from './foodProps';

export interface FoodConfig {
  /** Four call-out lines. */
  call: readonly string[];
  /** Three greetings to regulars, each naming one. */
  regular: readonly string[];
  /** Three lines of a phone order. */
  order: readonly string[];
  /** The colour of the kind's cloth. */
  rag?: number;
}

const rows: readonly ActRow[] = [
  { id: 'phone', name: 'Lướt điện thoại', dur: 5, weight: 0.8, lines: ['Haha, clip này mắc cười ghê!', 'Trời, drama nữa rồi…', 'Ủa, giá vàng lên nữa hả?'] },
  { id: 'cash', name: 'Đếm tiền lẻ', dur: 5, lines: ['Mười, hai chục, ba chục…', 'Thiếu tiền lẻ thối rồi nè…', 'Đủ tiền mặt bằng hông ta…'] },
  { id: 'yawn', name: 'Ngáp, gãi đầu', dur: 4, lines: ['Buồn ngủ quá trời…', 'Hôm qua thức coi đá banh…', 'Oáp… vắng khách ghê.'] },
  { id: 'sweat', name: 'Lau mồ hôi', dur: 4.2, hours: [10.5, 15.5], weather: 'dry', lines: ['Nóng muốn xỉu luôn!', 'Trời gì mà nắng dữ vậy…', 'Mồ hôi mồ kê nhễ nhại…'] },
  { id: 'hatfan', name: 'Quạt nón cho mát', dur: 4, hours: [11, 16], weather: 'dry', lines: ['Trời nắng như đổ lửa…', 'Ai mua giùm cho mát coi!', 'Chút nữa đổ mưa là hết khách.'] },
  { id: 'call', name: 'Rao hàng', dur: 3.2, weight: 1.2 },
  { id: 'regular', name: 'Vẫy khách quen', dur: 3.4 },
  { id: 'tea', name: 'Uống ly trà đá', dur: 5, lines: ['Khà… đã!', 'Trà đá quán bên là số một.', 'Uống miếng cho tỉnh.'] },
  { id: 'stretch', name: 'Vươn vai', dur: 3.4 },
  { id: 'doze', name: 'Ngủ gật đứng', dur: 6, hours: [12, 14.5], lines: ['Ơ… có ai kêu hông?', 'Ủa, mấy giờ rồi?', 'Đâu có ngủ, đang nghĩ thôi!'] },
  { id: 'order', name: 'Nghe điện thoại đặt hàng', dur: 5.5 },
  { id: 'flies', name: 'Đuổi ruồi', dur: 4.5, hours: [9, 18], lines: ['Xùy! Ruồi ở đâu ra hoài!', 'Đi chỗ khác chơi!', 'Hụt rồi, trời đất…'] },
  { id: 'tarp', name: 'Kéo bạt che mưa', dur: 5, weight: 1.6, weather: 'rain', lines: ['Mưa rồi, che lẹ lẹ!', 'Ướt hết hàng bây giờ!', 'Trời đổ mưa không báo trước…'] },
  { id: 'rainwipe', name: 'Lau nước mưa trên quầy', dur: 4.5, weather: 'rain', lines: ['Mưa tạt ướt hết trơn.', 'Lau hoài không khô…'] },
  { id: 'hum', name: 'Ngân nga hát', dur: 4.5, lines: ['♪ Sài Gòn đẹp lắm… ♪', '♪ Tình ơi, tình ơi… ♪', '♪ La la lá… ♪'] },
  { id: 'ledger', name: 'Ghi sổ cuối ngày', dur: 5, hours: [18, 24], lines: ['Trừ tiền hàng còn lời chút đỉnh…', 'Mai nhập thêm hàng mới được.', 'Hôm nay bán cũng được ha!'] },
];

const TEA_STRAW = 0xd9544d;
const SCREEN_GLOW = 0xdff3fb;

const line = (c: ActFrame, list: readonly string[]) => c.say(pickFrom(c.r, list));

/** The order pad lying on the counter ahead, with `lines` lines written on it. */
function padOnCounter(c: ActFrame, lines: number) {
  const top = foodCounterTop(c);
  const at = { x: c.x + c.dir * 30, y: top };
  drawTexture(c, foodProps.notepad(c.art), at.x, at.y, 24, 10, { ay: 1 });
  for (let i = 0; i < lines; i++) strokeLine(c.fx, [at.x - 8, top - 6 + i * 1.6, at.x + 6 - (i % 2) * 3, top - 6 + i * 1.6], 0.7, PEN_BLUE);
  return { x: at.x, y: top - 5 };
}

function plays(config: FoodConfig): Record<string, Play> {
  const rag = (c: ActFrame) => foodProps.foodRag(c.art, config.rag);
  return {
    phone(c, row) {
      foodPose(c);
      const flick = Math.sin(7 * c.t) > 0.85 ? 6 : 0;
      const hand = reachArmAngle(c, 'front', 100 + flick, bell(c.k));
      holdSized(c, c.art.phone(), 10);
      relaxArm(c, 'back');
      c.fx.circle(hand.x, hand.y - 6, 9).fill({ color: SCREEN_GLOW, alpha: 0.25 });
      c.rig.lookAt(hand.x, hand.y);
      const laughing = c.k > 0.55 && c.k < 0.75;
      c.rig.setMood(laughing ? 'laugh' : 'calm', laughing);
      if (c.k > 0.55) line(c, row.lines!);
    },

    cash(c, row) {
      foodPose(c);
      const w = bell(c.k);
      const count = Math.floor(6 * ramp(c.k, 0.1, 0.9));
      const back = reachArmAngle(c, 'back', 80, w);
      billStack(c.fx, c.art, back.x, back.y, Math.max(1, 7 - count), c.dir);
      const flick = (6 * ramp(c.k, 0.1, 0.9)) % 1;
      const pile = counterReach(c, 'front', 2);
      const hand = reachPoint(c, 'front', { x: lerp(back.x, pile.x, flick), y: lerp(back.y, pile.y - 6, flick) }, w);
      billStack(c.fx, c.art, pile.x, foodCounterTop(c), Math.min(6, count), c.dir);
      c.rig.lookAt(hand.x, hand.y);
      c.rig.setMood('calm', Math.sin(8 * c.t) > 0.4);
      line(c, row.lines!);
    },

    yawn(c, row) {
      foodPose(c);
      reachArmAngle(c, 'front', 172 + 4 * Math.sin(25 * c.t), bell(c.k));
      relaxArm(c, 'back');
      const yawning = c.k > 0.35 && c.k < 0.65;
      c.rig.look(10, yawning ? -40 : 0);
      c.rig.setMood(yawning ? 'surprised' : 'calm', yawning);
      if (c.k > 0.6) line(c, row.lines!);
    },

    sweat(c, row) {
      foodPose(c);
      const brow = { x: c.x + c.dir * 10, y: c.y - 132 };
      reachPoint(c, 'front', { x: brow.x + 4 * Math.sin(8 * c.t), y: brow.y }, bell(c.k));
      holdSized(c, foodProps.foodTowel(c.art), 14);
      relaxArm(c, 'back');
      brightSweat(c.fx, c, c.t);
      c.rig.setMood('sad');
      line(c, row.lines!);
    },

    hatfan(c, row) {
      foodPose(c, 'fan');
      c.rig.hold(c.art.hatFan(), 0.34);
      brightSweat(c.fx, c, c.t);
      c.rig.setMood('sad');
      line(c, row.lines!);
    },

    call(c) {
      foodPose(c, 'talk');
      c.rig.setMood('laugh', Math.sin(11 * c.t) > 0);
      c.rig.look(120, -4);
      line(c, config.call);
    },

    regular(c) {
      foodPose(c, 'wave');
      c.rig.lookAt(c.x + c.dir * 260, c.y - 80);
      c.rig.setMood(c.k < 0.6 ? 'laugh' : 'happy', c.k < 0.6);
      line(c, config.regular);
    },

    tea(c, row) {
      foodPose(c);
      const held = c.k > 0.12 && c.k < 0.9;
      const up = smooth(ramp(c.k, 0.12, 0.3)) * (1 - smooth(ramp(c.k, 0.75, 0.9)));
      const spot = counterReach(c, 'front', 8);
      const glass = foodProps.teaGlass(c.art);
      if (!held) drawTexture(c, glass, spot.x, foodCounterTop(c), 12, 15, { ay: 1 });
      const hand = held ? reachArmAngle(c, 'front', lerp(57, 128, up), 1) : reachPoint(c, 'front', spot, bell(c.k));
      if (held) holdSized(c, glass, 12);
      relaxArm(c, 'back');
      if (up > 0.95) strawToMouth(c, heldTexturePoint(c, hand, glass, 12, glass.width / 2, 0), TEA_STRAW);
      c.rig.setMood(c.k > 0.8 ? 'happy' : 'calm');
      if (c.k > 0.8) line(c, row.lines!);
    },

    stretch(c) {
      foodPose(c);
      const w = bell(c.k, 0.25);
      reachArmAngle(c, 'front', 172 + 4 * Math.sin(3 * c.t), w);
      reachArmAngle(c, 'back', -176 + 4 * Math.sin(3 * c.t + 1), w);
      c.rig.look(10, -50 * w);
      const top = w > 0.9;
      c.rig.setMood(top ? 'laugh' : 'happy', top);
    },

    doze(c, row) {
      foodPose(c);
      relaxArm(c, 'front');
      relaxArm(c, 'back');
      if (c.k >= 0.8) {
        headMark(c.fx, c, '!');
        c.rig.look(40, -10);
        c.rig.setMood('surprised', true);
        line(c, row.lines!);
        return;
      }
      const nod = (c.t % 1.4) / 1.4;
      c.rig.look(20, 30 + 40 * Math.sin(nod * Math.PI));
      dozeZs(c.fx, c.x + c.dir * 16, c.y - 150, c.t);
      c.rig.setMood('calm');
    },

    order(c) {
      foodPose(c, 'phone');
      c.rig.hold(c.art.phone(), 0.9);
      const pad = padOnCounter(c, Math.floor(4 * c.k));
      reachPoint(c, 'back', { x: pad.x - c.dir * 4 + 3 * Math.sin(12 * c.t), y: pad.y }, bell(c.k));
      c.rig.lookAt(pad.x, pad.y);
      c.rig.setMood('happy', Math.sin(9 * c.t) > 0);
      line(c, config.order);
    },

    flies(c, row) {
      foodPose(c);
      const top = foodCounterTop(c);
      const gone = smooth(ramp(c.k, 0.6, 0.85));
      const fly = c.k < 0.85 ? circlingFly(c.fx, c.x + c.dir * 40 + c.dir * 30 * gone, top - 18 - 90 * gone, c.t) : null;
      const swing = ramp(c.k, 0.45, 0.6);
      const hand = reachArmAngle(c, 'front', lerp(150, 70, swing), bell(c.k));
      holdSized(c, rag(c), 16);
      if (swing > 0 && swing < 1) speedLines(c.fx, hand.x, hand.y, -c.dir);
      relaxArm(c, 'back');
      if (fly) c.rig.lookAt(fly.x, fly.y);
      c.rig.setMood(c.k < 0.6 ? 'angry' : 'laugh', c.k > 0.45);
      if (c.k > 0.45) line(c, row.lines!);
    },

    tarp(c, row) {
      foodPose(c);
      const down = smooth(ramp(c.k, 0.1, 0.6));
      const w = bell(c.k);
      const front = reachArmAngle(c, 'front', lerp(150, 105, down), w);
      const back = reachArmAngle(c, 'back', lerp(130, 95, down), w);
      const top = foodCounterTop(c);
      const flap = down < 1 ? 3 * Math.sin(14 * c.t) : 0;
      const far = c.x + c.dir * 70;
      tarpSheet(c.fx, back.x, back.y, front.x, front.y, far, lerp(front.y, top, down) + flap, far, lerp(front.y + 10, top, down), c.x - c.dir * 20, lerp(back.y + 10, top, down));
      counterRain(c.fx, c, c.t, 70);
      c.rig.lookAt(front.x, front.y);
      c.rig.setMood('surprised', true);
      line(c, row.lines!);
    },

    rainwipe(c, row) {
      foodPose(c);
      const top = foodCounterTop(c);
      const hand = counterReach(c, 'front', 2, 6);
      const x = hand.x + 10 * Math.sin(5 * c.t);
      reachPoint(c, 'front', { x, y: hand.y }, bell(c.k));
      holdSized(c, rag(c), 16);
      relaxArm(c, 'back');
      puddle(c.fx, c.counterX, top, lerp(16, 3.2, c.k));
      for (let i = 0; i < 2; i++) strokeLine(c.fx, [c.counterX + (i ? 40 : -40), top, c.counterX + (i ? 40 : -40), top + 8 * ((c.t * 1.5 + i / 2) % 1)], 1, 0x9fc8e0);
      counterRain(c.fx, c, c.t);
      c.rig.lookAt(x, top);
      c.rig.setMood('calm');
      if (c.k > 0.5) line(c, row.lines!);
    },

    hum(c, row) {
      foodPose(c);
      const beat = Math.sin(5 * c.t);
      reachArmAngle(c, 'front', 30 + 20 * beat, bell(c.k));
      reachArmAngle(c, 'back', 30 - 20 * beat, bell(c.k));
      c.rig.look(20, 10 * beat);
      const mouth = mouthAt(c);
      tuneNotes(c.fx, mouth.x + c.dir * 6, mouth.y, c.t, c.dir);
      c.rig.setMood('happy', beat > 0);
      if (c.k > 0.3) line(c, row.lines!);
    },

    ledger(c, row) {
      foodPose(c);
      const pad = padOnCounter(c, 2 + Math.floor(3 * c.k));
      const w = bell(c.k);
      const pen = { x: pad.x - c.dir * 6 + ((6 * c.t) % 1) * c.dir * 10, y: pad.y + 0.6 * Math.sin(40 * c.t) };
      reachPoint(c, 'front', pen, w);
      reachPoint(c, 'back', { x: pad.x + c.dir * 8, y: pad.y + 1 }, w);
      strokeLine(c.fx, [pen.x, pen.y, pen.x + c.dir * 4, pen.y - 8], 1.4, PEN_BLUE);
      c.rig.lookAt(pad.x, pad.y);
      c.rig.setMood('calm');
      if (c.k > 0.4) line(c, row.lines!);
    },
  };
}

/** The sixteen shared acts under a food kind, with its lines and cloth. */
export function foodStallActs(kind: string, config: FoodConfig): Act[] {
  return makeActs(kind, rows, plays(config));
}
