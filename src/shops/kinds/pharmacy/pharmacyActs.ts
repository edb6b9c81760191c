// The pharmacy's acts: the pharmacist's chores and the customers' visits.

import type { Texture } from 'pixi.js';
import { COUNTER_TOP_Y, GUEST_Y, RIG_SCALE, SHOP_FLOOR_Y } from '../../shopGeometry';
import { pickByRun, stepBuilders as b, stepEnvelope } from '../../step/stepBuilders';
import type { StepGuest } from '../../step/StepGuest';
import { stepLooks } from '../../step/stepLooks';
import { dozing, tears, zMarks } from '../../step/stepMarks';
import type { Step, StepAct, StepContext } from '../../step/stepTypes';
import type { PharmacyScene } from './PharmacyScene';

const SHELF_A_Y = SHOP_FLOOR_Y - 186;
const SHELF_B_Y = SHOP_FLOOR_Y - 142;
const UNDER_Y = SHOP_FLOOR_Y - 60;
const ON_COUNTER = COUNTER_TOP_Y + 4;
const GREEN_RING = 0x4caf64;
const BREATH = 0xeef3f6;
const WHITE_PILL = 0xfffdf6;
const BLISTERS = 8;
/** A guest on the health scale stands on its top. */
const SCALE_TOP = 1172;

/** A guest's size against a grown-up's. */
const ratio = (g: StepGuest) => g.a.k / RIG_SCALE;
const headOf = (g: StepGuest) => ({ x: g.a.x + 3 * g.a.face, y: g.a.y - 174 * ratio(g) });
const mouthOf = (g: StepGuest) => ({ x: g.a.x + 8 * g.a.face, y: g.a.y - 156 * ratio(g) });

/** A coughing guest: a hand at the mouth, jolts and breath puffs. */
function cough(c: StepContext, g: StepGuest, strength: number): void {
  const mouth = mouthOf(g);
  const jolt = Math.sin(14 * c.t) > 0.3;
  g.rig.pose('stand', c.t);
  g.rig.setMood('sad');
  g.rig.reach(mouth.x + 4 * g.a.face, mouth.y + 4);
  g.a.y = g.spot.y - (jolt ? 2 * strength : 0);
  if (!jolt) return;
  for (let i = 0; i < 3; i++) c.fx.circle(mouth.x + (10 + 6 * i) * g.a.face, mouth.y - 2 * i, 2 + i).fill({ color: BREATH, alpha: 0.7 });
}

/** The guest lifts what it holds to the mouth and looks up. */
function drink(c: StepContext, g: StepGuest, texture: Texture): void {
  const mouth = mouthOf(g);
  const w = stepEnvelope(c.st, 2.2, 0.4, 0.4);
  g.rig.hold(texture, 0.8);
  g.rig.reach(mouth.x + 6 * g.a.face, mouth.y, 'front', w);
  g.rig.lookAt(mouth.x + 20 * g.a.face, mouth.y - 40 * w);
}

const looks = stepLooks;

export function pharmacyActs(s: PharmacyScene): StepAct[] {
  const art = s.art;
  const props = s.props;
  const box = art.sceneProp('medBox');
  const box2 = art.sceneProp('medBox2');
  const bottle = art.sceneProp('bottle');
  const bag = art.carryItem('medicine');
  const facing = () => (s.keeper.scale.x < 0 ? -1 : 1);

  /** Walks to a shelf, takes the texture there and comes back to the counter. */
  const fromShelf = (x: number, y: number, texture: Texture): Step[] => [b.to(x), b.take(x, y, texture), b.to(s.kx, texture)];
  const fromUnder = (texture: Texture): Step[] => [b.take(() => s.keeper.x + 24 * facing(), UNDER_Y, texture, 0.8, 1.4)];
  /** The guest speaks alone for d seconds. */
  const guestSays = (text: string | ((c: StepContext) => string), d: number, pose = 'talk', mood = 'happy'): Step => [
    d,
    (c) => {
      if (!c.g) return;
      s.faceEachOther(c.g);
      s.chat(c.g.rig, c.t, 5, pose, mood);
      c.k.pose('stand', c.t);
      s.sayLine(typeof text === 'function' ? text(c) : text, c.g.rig);
    },
  ];
  const keeperSays = (text: string | ((c: StepContext) => string), d: number, pose = 'talk'): Step => [
    d,
    (c) => {
      if (c.g) s.faceEachOther(c.g);
      s.chat(c.k, c.t, 3, pose);
      s.sayLine(typeof text === 'function' ? text(c) : text, c.k);
    },
  ];
  /** The guest holds its phone to the QR stand, then the pharmacist confirms the amount. */
  const qrPay = (amount: string): Step[] => [
    [
      2.2,
      (c) => {
        if (!c.g) return;
        c.g.rig.pose('stand', c.t);
        c.g.rig.hold(art.phone(), 0.7);
        c.g.rig.reach(s.qrX, ON_COUNTER - 30 + 2 * Math.sin(6 * c.t));
        c.k.pose('wait', c.t);
      },
    ],
    [
      1.2,
      (c) => {
        c.g?.rig.hold(null);
        c.k.pose('talk', c.t);
        c.k.setMood('laugh', true);
        s.sayLine(`Ting ting! Đã nhận ${amount}`, c.k);
        c.fx.circle(s.qrX, ON_COUNTER - 14, 6 + 24 * c.p).stroke({ width: 2, color: GREEN_RING, alpha: 1 - c.p });
      },
    ],
  ];
  const lollipop = art.sceneProp('lollipop');
  const towardMiddle = (x: number) => Math.sign(s.sx + s.shopW / 2 - x) || 1;
  /** The guest faces the keeper, stands and does something for d seconds, saying the line if any. */
  const guestGesture = (
    text: string | null | ((c: StepContext) => string),
    d: number,
    draw: (c: StepContext, g: StepGuest) => void,
    mood = 'happy',
  ): Step => [
    d,
    (c) => {
      const g = c.g;
      if (!g) return;
      s.faceEachOther(g);
      c.k.pose('stand', c.t);
      g.rig.pose('stand', c.t);
      g.rig.setMood(mood, text !== null && Math.sin(c.t * 15) > 0);
      draw(c, g);
      if (text !== null) s.sayLine(typeof text === 'function' ? text(c) : text, g.rig);
    },
  ];
  const wearMask = (g: StepGuest) => {
    const mask = s.sprite(props.mask, g.rig, 2, -160, 0.5, 0.5, 0.5);
    g.worn.push(mask);
  };

  const chores: StepAct[] = [
    {
      id: 'ph.stock', name: 'Xếp thuốc mới lên kệ', at: () => s.kr,
      steps: [
        b.take(() => s.kr + 20, ON_COUNTER - 10, box), b.to(() => s.shelfA, box), b.place(() => s.shelfA, SHELF_A_Y, box),
        b.to(() => s.kr), b.take(() => s.kr + 20, ON_COUNTER - 10, box2), b.to(() => s.shelfB, box2),
        b.place(() => s.shelfB, SHELF_B_Y, box2),
      ],
    },
    {
      id: 'ph.expiry', name: 'Soi hạn dùng hộp thuốc',
      plan: () => [
        b.to(s.shelfB), b.take(s.shelfB, SHELF_B_Y, box),
        [2.6, (c) => {
          c.k.pose('stand', c.t);
          c.k.reach(c.k.x + 18 * facing(), c.k.y - 120);
          c.k.hold(box);
          c.k.setMood(c.r < 0.5 && c.p > 0.6 ? 'surprised' : 'calm');
        }],
        s.r < 0.5 ? keeperSays('Hết hạn rồi, bỏ ra!', 1.2) : b.place(s.shelfB, SHELF_B_Y, box),
      ],
    },
    {
      id: 'ph.pc', name: 'Tra máy tính tồn kho', at: () => s.pcX + 40,
      steps: [[5, (c) => {
        s.turn(c.k, s.pcX);
        c.k.pose('work', c.t, 'cash');
        c.k.setMood(c.p > 0.7 ? 'happy' : 'calm');
        const y = ON_COUNTER - 24 + ((Math.floor(c.st * 3) % 4) * 3);
        c.fx.moveTo(s.pcX - 8, y).lineTo(s.pcX + 4, y).stroke({ width: 1.4, color: 0x3c3a38 });
      }]],
    },
    {
      id: 'ph.call', name: 'Nghe điện thoại hỏi thuốc', at: () => s.kr,
      steps: [
        [1.2, (c) => {
          s.put(art.phone(), s.kr + 18 + Math.sin(40 * c.t), ON_COUNTER - 8, 0.6);
          c.fx.arc(s.kr + 18, ON_COUNTER - 14, 10, -1, 1).stroke({ width: 1.4, color: 0x5a4632 });
          c.k.setMood('surprised');
          c.k.pose('stand', c.t);
        }],
        b.take(() => s.kr + 18, ON_COUNTER - 8, art.phone(), 0.6, 0.8),
        [4.2, (c) => {
          c.k.pose('phone', c.t);
          c.k.hold(art.phone(), 0.6);
          c.k.setMood('happy', Math.sin(c.t * 17) > 0);
          s.sayLine(c.p < 0.45 ? 'Alo nhà thuốc nghe!' : pickByRun(c.r, ['Dạ thuốc đó còn nha anh', 'Dạ tiệm mở tới 10 giờ tối', 'Dạ, cô ghé lấy liền nha']), c.k);
        }],
        b.place(() => s.kr + 18, ON_COUNTER - 8, art.phone(), 0.6, 0.8),
      ],
    },
    {
      id: 'ph.note', name: 'Ghi sổ bán hàng', at: () => s.kr,
      steps: [[4.5, (c) => {
        s.put(art.sceneProp('notebook0'), s.kr + 16 * facing(), ON_COUNTER - 4, 0.8, { rot: 1.4 });
        c.k.pose('work', c.t, 'wrap');
        c.k.hold(art.sceneProp('pen'), 0.6);
      }]],
    },
    {
      id: 'ph.wipe', name: 'Lau mặt quầy kính', at: () => s.ix(205),
      steps: [[6, (c) => {
        const x = s.ix(205) + (s.ix(40) - s.ix(205)) * c.p;
        c.k.x = x;
        c.k.pose('work', c.t, 'stir');
        const hand = c.k.reach(x + 20 * facing() + 6 * Math.cos(8 * c.t), ON_COUNTER - 6 + 4 * Math.sin(8 * c.t));
        s.put(props.rag, hand.x, hand.y, 0.9);
        if (Math.sin(5 * c.t) > 0.8) c.fx.star(x - 30, ON_COUNTER - 2, 4, 4, 1.5).fill({ color: 0xfff3b0, alpha: 0.9 });
      }]],
    },
    {
      id: 'ph.lunch', name: 'Ăn cơm trưa tại quầy', hours: [11, 13.3], w: 1.5, at: () => s.kr,
      steps: [[7, (c) => {
        s.put(art.sceneProp('bowl'), s.kr + 18 * facing(), ON_COUNTER - 6, 0.6);
        const bite = (c.st % 1.8) / 1.8;
        c.k.pose('stand', c.t);
        c.k.reach(s.kr + 18 * facing(), c.k.y - (bite < 0.5 ? 90 + 40 * bite : 110), 'front', 1);
        c.k.hold(art.sceneProp('chopsticks'), 0.6);
        c.k.setMood('happy', bite > 0.5 && Math.sin(c.t * 16) > 0);
      }]],
    },
    {
      id: 'ph.nap', name: 'Gà gật buổi trưa', hours: [12.5, 15], rain: false, at: () => s.kr,
      steps: [
        [5, (c) => {
          c.k.pose('wait', c.t);
          c.k.setMood('calm');
          c.k.lookAt(c.k.x + 20 * facing(), c.k.y + 20 * Math.sin(1.5 * c.t));
          zMarks(c, c.k.x + 16, c.k.y - 130);
          dozing(s, c.k);
        }],
        [1, (c) => {
          c.k.y = (s.baseY ?? c.k.y) - (c.p < 0.3 ? 4 : 0);
          c.k.setMood('surprised');
          c.k.pose('stand', c.t);
        }],
      ],
    },
    {
      id: 'ph.fan', name: 'Quạt toa cho đỡ nóng', hours: [11, 16], rain: false,
      steps: [[3.5, (c) => {
        c.k.pose('fan', c.t);
        c.k.hold(art.sceneProp('prescription'), 0.6);
        c.k.setMood('sad');
      }]],
    },
    {
      id: 'ph.cash', name: 'Đếm tiền trong ngăn kéo', hours: [18, 24], at: () => s.kr,
      steps: [[5, (c) => {
        c.k.pose('work', c.t, 'cash');
        c.k.hold(art.bill(), 0.7);
        for (let i = 0; i < Math.min(7, Math.floor(1.4 * c.st)); i++) {
          s.put(art.bill(), s.kr + 18 * facing(), ON_COUNTER - 4 - 2 * i, 0.5);
        }
      }]],
    },
    {
      id: 'ph.rainwatch', name: 'Ngó mưa ngoài cửa', rain: true, w: 2, at: () => s.sx + s.shopW - 36,
      steps: [[4, (c) => {
        s.turn(c.k, c.k.x + 10);
        c.k.pose('wait', c.t);
        c.k.setMood('sad');
        c.k.lookAt(c.k.x + 60, c.k.y - 60);
        if (c.p > 0.4) s.sayLine('Mưa gì mưa hoài…', c.k);
      }]],
    },
    {
      id: 'ph.incense', name: 'Thắp nhang bàn thờ Thần Tài', hours: [6, 9.5], w: 2, at: () => s.altarX,
      steps: [
        [1.5, (c) => {
          c.k.pose('stand', c.t);
          c.k.reach(s.altarX, c.k.y - 130 - 20 * c.p);
          c.k.hold(props.incense, 1);
        }],
        [2.4, (c) => {
          c.k.pose('stand', c.t);
          c.k.hold(props.incense, 1);
          c.k.reach(c.k.x + 10 * facing(), c.k.y - 120 + 14 * Math.abs(Math.sin((c.st / 0.8) * Math.PI)));
        }],
        b.place(() => s.altarX, SHOP_FLOOR_Y - 210, props.incense, 1),
        [2.5, (c) => {
          s.put(props.incense, s.altarX, SHOP_FLOOR_Y - 206, 1, { parent: s.init.back });
          c.k.pose('wait', c.t);
          c.k.lookAt(s.altarX, SHOP_FLOOR_Y - 240);
          c.fx.circle(s.altarX, SHOP_FLOOR_Y - 226 - 20 * ((c.t * 0.7) % 1), 3).fill({ color: 0xd8d2c8, alpha: 0.5 });
        }],
      ],
    },
    {
      id: 'ph.blister', name: 'Đếm vỉ thuốc',
      steps: [[5, (c) => {
        const moved = Math.min(BLISTERS, Math.floor(1.8 * c.st));
        const from = c.k.x + 14 * facing();
        const to = c.k.x + 34 * facing();
        for (let i = 0; i < BLISTERS - moved; i++) s.put(props.blister, from, ON_COUNTER - 4 - 3 * i, 0.8);
        for (let i = 0; i < moved; i++) s.put(props.blister, to, ON_COUNTER - 4 - 3 * i, 0.8);
        c.k.pose('stand', c.t);
        const swing = (1.8 * c.st) % 1;
        c.k.reach(swing < 0.5 ? from : to, ON_COUNTER - 10);
        c.k.hold(swing >= 0.5 && moved < BLISTERS ? props.blister : null, 0.8);
        if (c.p > 0.8) s.sayLine('…mười bốn, mười lăm vỉ', c.k);
      }]],
    },
    {
      id: 'ph.label', name: 'Bấm giá lên hộp thuốc',
      steps: [[4.5, (c) => {
        const tagged = Math.min(3, Math.floor(c.st / 1.5) + 1);
        const at = (i: number) => c.k.x + (14 + 18 * i) * facing();
        for (let i = 0; i < 3; i++) {
          s.put(box, at(i), ON_COUNTER - 8, 0.7);
          if (i < tagged) s.put(props.tag, at(i), ON_COUNTER - 12, 1);
        }
        c.k.pose('stand', c.t);
        c.k.reach(at(tagged - 1), ON_COUNTER - 20 + 4 * Math.abs(Math.sin(c.st * Math.PI / 1.5)));
        c.k.hold(props.gun, 0.7);
      }]],
    },
    {
      id: 'ph.pills', name: 'Chia thuốc lẻ vào bịch zip',
      steps: [[6, (c) => {
        const bags = Math.min(5, Math.floor(c.st / 1.1));
        const tray = c.k.x + 16 * facing();
        c.fx.rect(tray - 12, ON_COUNTER - 4, 24, 4).fill(0xd8d2c8);
        for (let i = 0; i < 10 - 2 * bags; i++) c.fx.circle(tray - 9 + 2 * i, ON_COUNTER - 6, 1.5).fill(WHITE_PILL);
        for (let i = 0; i < bags; i++) s.put(props.zip, c.k.x + 40 * facing(), ON_COUNTER - 6 - 4 * i, 0.9);
        c.k.pose('work', c.t, 'wrap');
      }]],
    },
    {
      id: 'ph.under', name: 'Lấy chai siro dưới gầm quầy',
      steps: [0, 26].flatMap((farther): Step[] => [
        ...fromUnder(bottle), b.to(() => s.shelfB, bottle), b.place(() => s.shelfB + farther * towardMiddle(s.shelfB), SHELF_B_Y, bottle),
      ]),
    },
    {
      id: 'ph.inventory', name: 'Kiểm kho theo sổ', at: () => s.shelfA,
      steps: [
        [5, (c) => {
          const upper = Math.floor(c.st / 1.25) % 2 === 0;
          c.k.pose('point', c.t);
          c.k.holdBack(props.clip, 0.7);
          c.k.lookAt(s.shelfA, upper ? SHELF_A_Y : SHELF_B_Y + 40);
          if (c.p > 0.5) s.sayLine('Amoxicillin… còn 12 hộp', c.k);
        }],
        [2, (c) => {
          c.k.holdBack(null);
          c.k.pose('work', c.t, 'wrap');
          c.k.hold(props.clip, 0.7);
        }],
      ],
    },
    {
      id: 'ph.staple', name: 'Bấm kim túi thuốc làm sẵn',
      steps: [[4.4, (c) => {
        const done = Math.floor(c.st / 1.1);
        const phase = (c.st % 1.1) / 1.1;
        for (let i = 0; i <= Math.min(3, done); i++) s.put(props.pbag, c.k.x + (16 + 4 * i) * facing(), ON_COUNTER - 2, 1);
        c.k.pose('stand', c.t);
        c.k.reach(c.k.x + 18 * facing(), ON_COUNTER - 16 + (phase > 0.6 ? 6 : 0));
        c.k.hold(props.stapler, 0.8);
        if (phase > 0.6 && phase < 0.85) s.sayLine('Tách!', c.k);
      }]],
    },
    {
      id: 'ph.dust', name: 'Phủi bụi kệ bằng chổi lông gà', at: () => s.shelfA,
      steps: [[5, (c) => {
        const x = s.shelfA - 80 * c.p;
        c.k.x = x;
        c.k.pose('stand', c.t);
        const y = c.p < 0.5 ? SHELF_A_Y : SHELF_B_Y;
        const hand = c.k.reach(x + 18 * facing() + 8 * Math.sin(12 * c.t), y);
        c.k.hold(props.duster, 0.9);
        for (let i = 0; i < 3; i++) {
          const k = (c.t * 0.9 + i / 3) % 1;
          c.fx.circle(hand.x + 10 * Math.sin(i + c.t), hand.y + 30 * k, 1.4).fill({ color: 0xc9b89a, alpha: 1 - k });
        }
      }]],
    },
  ];

  const guests: StepAct[] = [
    {
      id: 'ph.rx', name: 'Bốc thuốc theo toa', w: 2.5,
      guest: { looks: [looks.auntie, looks.office, looks.uncle, looks.mom], hold: () => art.sceneProp('prescription') },
      steps: [
        guestSays('Bán giùm chị toa này', 1.6),
        [1.2, (c) => c.g && s.pass(c.g.rig, c.k, c.p, art.sceneProp('prescription'), 0.7)],
        [2.2, (c) => {
          c.k.pose('stand', c.t);
          c.k.hold(art.sceneProp('prescription'), 0.7);
          c.k.reach(c.k.x + 18 * facing(), c.k.y - 120);
        }],
        ...fromShelf(s.shelfA, SHELF_A_Y, box),
        b.to(s.shelfB, box), b.place(s.shelfB, SHELF_B_Y, box), b.take(s.shelfB, SHELF_B_Y, box2), b.to(s.kx, box2),
        keeperSays((c) => (c.p < 0.5 ? 'Sáng 1 viên sau ăn nha' : 'Tối uống 2 viên'), 4.4),
        [1.4, (c) => {
          c.k.pose('work', c.t, 'wrap');
          s.put(props.pbag, c.k.x + 20 * facing(), ON_COUNTER - 2, 1);
        }],
        b.give(bag), b.pay(), b.bye(bag),
      ],
    },
    {
      id: 'ph.mask', name: 'Khách mua khẩu trang',
      guest: { looks: [looks.girl, looks.student, looks.biker, looks.office] },
      steps: [
        b.talk('Cho em một bịch khẩu trang', 'Có liền nè!'),
        ...fromShelf(s.shelfB, SHELF_B_Y, props.maskpack),
        b.give(props.maskpack), b.pay(),
        [2.2, (c) => {
          if (!c.g) return;
          c.g.rig.pose('stand', c.t);
          c.g.rig.reach(c.g.a.x + 8 * c.g.a.face, c.g.a.y - 160 * (c.g.a.k / 0.72), 'front', stepEnvelope(c.st, 2.2), true);
          if (c.p > 0.6 && c.g.worn.length === 0) wearMask(c.g);
        }],
        b.bye(props.maskpack),
      ],
    },
    {
      id: 'ph.askprice', name: 'Hỏi giá rồi thôi không mua',
      guest: { looks: [looks.auntie, looks.uncle, looks.girl] },
      steps: [
        guestSays('Hộp sữa ong chúa kia nhiêu em?', 2.4, 'point'),
        keeperSays('Dạ 450 nghìn chị', 1.6),
        guestSays((c) => (c.p < 0.4 ? 'Trời!' : 'Thôi để chị về hỏi lại…'), 2.4, 'talk', 'surprised'),
        b.bye(undefined, 0.8, 'Dạ chị ghé lại nha'),
      ],
    },
    {
      id: 'ph.vitc', name: 'Mua vitamin C sủi, trả bằng QR',
      guest: { looks: [looks.girl, looks.lady, looks.office] },
      steps: [
        b.talk('Có C sủi vị cam hông chị?', 'Có vị cam, vị chanh nè'),
        ...fromShelf(s.shelfB, SHELF_B_Y, bottle),
        b.give(bottle), ...qrPay('65.000đ'), b.bye(bottle),
      ],
    },
    {
      id: 'ph.regular', name: 'Ông cụ khách quen hỏi thăm',
      guest: { looks: [looks.grandpa, looks.granny] },
      steps: [
        b.talk('Con khoẻ hông? Bữa nay đông khách hông?', 'Dạ con khoẻ! Bác lấy thuốc như cũ hả?', 4.4),
        b.talk('Ừ, thuốc tiểu đường như cũ', 'Dạ con lấy liền'),
        ...fromShelf(s.shelfA, SHELF_A_Y, box),
        [2.6, (c) => {
          c.k.pose('work', c.t, 'wrap');
          c.k.hold(art.sceneProp('pen'), 0.6);
          s.put(art.sceneProp('prescription'), c.k.x + 20 * facing(), ON_COUNTER - 4, 0.7, { rot: 1.5 });
        }],
        b.give(bag), b.pay(props.coins, 0.9), b.bye(bag, 0.8, 'Bác đi đứng cẩn thận nha!'),
      ],
    },
    {
      id: 'ph.coins', name: 'Bà cụ đếm tiền lẻ trả',
      guest: { looks: [looks.granny] },
      steps: [
        b.talk('Bán bà vỉ thuốc cảm', 'Dạ, 12 nghìn nha bà'),
        ...fromUnder(props.blister), b.give(props.blister),
        guestSays((c) => (c.p < 0.6 ? 'Hai, bốn, năm…' : '…mười hai. Đủ hông con?'), 5, 'work'),
        b.pay(props.coins, 0.9), b.bye(props.blister, 0.8, 'Đủ rồi bà ơi!'),
      ],
    },
    {
      id: 'ph.headache', name: 'Sinh viên nhức đầu mùa thi',
      guest: { looks: [looks.student, looks.teen, looks.girl] },
      steps: [
        guestSays('Thức ôn thi 3 đêm, nhức đầu quá', 2.6, 'talk', 'sad'),
        ...fromUnder(props.blister), keeperSays('Paracetamol nè, ngủ sớm nha em!', 1.8),
        b.give(props.blister), b.pay(art.coin(), 0.8), b.bye(props.blister),
      ],
    },
    {
      id: 'ph.wetcold', name: 'Khách ướt mưa mua thuốc cảm', rain: true, w: 2,
      guest: { looks: [looks.wet, looks.student, looks.biker] },
      steps: [
        guestSays('Hắt xì!', 2.4, 'talk', 'sad'),
        keeperSays('Dính mưa rồi, lấy khăn lau đi em', 1.8),
        b.give(props.tissue),
        [2.2, (c) => {
          if (!c.g) return;
          c.g.rig.pose('stand', c.t);
          c.g.rig.reach(c.g.a.x, c.g.a.y - 170 * (c.g.a.k / 0.72) + 4 * Math.sin(10 * c.t));
        }],
        ...fromShelf(s.shelfA, SHELF_A_Y, box), b.give(box), b.pay(), b.bye(box),
      ],
    },
    {
      id: 'ph.bp', name: 'Đo huyết áp cho cụ già', w: 1.5, at: () => s.stoolX + 72,
      guest: { looks: [looks.granny, looks.grandpa], sit: true, spot: () => ({ x: s.stoolX, y: GUEST_Y }) },
      steps: [
        b.talk('Đo giùm bà cái huyết áp con', 'Dạ bà ngồi nghỉ chút nha'),
        ...fromUnder(props.bpm), b.place(() => s.keeper.x - 20 * facing(), ON_COUNTER, props.bpm),
        [5, (c) => {
          if (!c.g) return;
          const monitor = s.keeper.x - 20 * facing();
          s.put(props.bpm, monitor, ON_COUNTER - 12, 1);
          const arm = c.g.rig.reach(c.g.a.x + 16 * c.g.a.face, c.g.a.y - 90 * ratio(c.g));
          s.put(props.cuff, arm.x, arm.y - 6, 0.9);
          c.fx.moveTo(arm.x, arm.y - 6).quadraticCurveTo((arm.x + monitor) / 2, ON_COUNTER + 20, monitor, ON_COUNTER - 12).stroke({ width: 1.4, color: 0x3c3a38 });
          if (c.p < 0.75 && Math.sin(30 * c.t) > 0) c.fx.rect(monitor - 8, ON_COUNTER - 18, 10, 5).fill(0x3c3a38);
          c.k.pose('wait', c.t);
          c.k.lookAt(monitor, ON_COUNTER - 12);
        }],
        keeperSays((c) => pickByRun(c.r, ['130 trên 85, ổn nha bà!', 'Hơi cao, bà bớt ăn mặn nha', 'Huyết áp đẹp như con gái!']), 3),
        [1.6, (c) => {
          if (!c.g) return;
          s.faceEachOther(c.g);
          s.chat(c.g.rig, c.t, 5, 'sit');
          s.sayLine('Cảm ơn con nha', c.g.rig);
          c.k.pose('stand', c.t);
          c.k.reach(c.k.x + 24 * facing(), UNDER_Y, 'front', stepEnvelope(c.st, 1.6));
          c.k.hold(c.p < 0.5 ? props.bpm : null, 0.8);
        }],
        b.bye(undefined, 0.8, 'Bà về cẩn thận nha!'),
      ],
    },
    {
      id: 'ph.consult', name: 'Tư vấn thuốc đau bao tử',
      guest: { looks: [looks.office, looks.worker, looks.lady] },
      steps: [
        guestGesture('Bị đau bao tử quá, uống gì em?', 2.6, (c, g) => g.rig.reach(g.a.x + 10 * g.a.face, g.a.y - 86 * ratio(g), 'front', 1, true), 'sad'),
        keeperSays('Anh ăn uống có đúng giờ không?', 2.4, 'point'),
        ...fromShelf(s.shelfA, SHELF_A_Y, box),
        keeperSays('Uống trước ăn 30 phút nha', 3),
        b.give(box), b.pay(), b.bye(box),
      ],
    },
    {
      id: 'ph.cough', name: 'Khách ho sặc sụa', w: 1.2,
      guest: { looks: [looks.uncle, looks.grandpa, looks.worker] },
      steps: [
        guestGesture('Khụ khụ… khụ!', 2.6, (c, g) => cough(c, g, 1)),
        b.to(() => s.kr),
        [1.2, (c) => {
          c.k.pose('work', c.t, 'pour');
          s.put(props.glass, s.kr + 18 * facing(), ON_COUNTER - 2, 1, { ay: 1 });
        }],
        b.to(() => s.kx, props.glass),
        b.give(props.glass),
        guestGesture(null, 2.2, (c, g) => drink(c, g, props.glass)),
        ...fromShelf(s.shelfB, SHELF_B_Y, bottle),
        [1.2, (c) => c.g && s.pass(c.g.rig, c.k, c.p, props.glass, 0.8)],
        keeperSays('Siro ho, ngày 3 lần nha chú', 2),
        b.give(bottle), b.pay(), b.bye(bottle),
      ],
    },
    {
      id: 'ph.kid', name: 'Bé khóc được cho kẹo',
      guest: { looks: [looks.mom, looks.auntie], with: { look: looks.kid, kid: true, dx: -30 } },
      steps: [
        [2.6, (c) => {
          const kid = c.g2;
          if (!kid) return;
          s.chat(kid.rig, c.t, 6, 'stand', 'sad');
          tears(c, headOf(kid).x, headOf(kid).y, ratio(kid));
          s.sayLine('Oaaa… oaaa!', kid.rig);
        }],
        b.to(() => s.jarX), b.take(() => s.jarX, ON_COUNTER - 20, lollipop, 0.7), b.to(() => s.kx, lollipop, 0.7),
        [1.6, (c) => {
          if (!c.g2) return;
          s.turn(c.k, c.g2.a.x);
          c.k.pose('stand', c.t);
          s.pass(c.k, c.g2.rig, c.p, lollipop, 0.7);
          s.sayLine('Kẹo nè, nín đi con', c.k);
        }],
        [2, (c) => {
          if (!c.g2) return;
          c.g2.rig.hold(lollipop, 0.7);
          c.g2.rig.pose('stand', c.t);
          c.g2.rig.setMood('laugh', true);
        }],
        b.talk('Cho chị chai hạ sốt trẻ em', 'Dạ có nè chị'),
        ...fromUnder(bottle), b.give(bottle), b.pay(),
        [0, (c) => {
          if (c.g2) c.g2.carry = lollipop;
          return true;
        }],
        b.bye(bottle),
      ],
    },
    {
      id: 'ph.oil', name: 'Khách mua dầu gió xoa thử',
      guest: { looks: [looks.granny, looks.auntie, looks.grandpa] },
      steps: [
        b.talk('Có dầu gió xanh hông con?', 'Dạ có nè cô'),
        ...fromUnder(props.oil), b.give(props.oil, 1),
        guestGesture('Thơm, đỡ nhức đầu liền!', 3, (c, g) => {
          const head = headOf(g);
          g.rig.hold(props.oil, 1);
          g.rig.reach(head.x + 8 * g.a.face + 3 * Math.sin(10 * c.t), head.y + 6);
        }),
        b.pay(), b.bye(props.oil, 1),
      ],
    },
    {
      id: 'ph.cut', name: 'Khách đứt tay mua băng cá nhân',
      guest: { looks: [looks.worker, looks.student, looks.teen] },
      steps: [
        guestGesture('Bị dao cứa trúng tay…', 2.4, (c, g) => {
          const hand = g.rig.reach(g.a.x + 24 * g.a.face, g.a.y - 110 * ratio(g));
          c.fx.circle(hand.x, hand.y - 3, 2.2).fill(0xd9544d);
        }, 'sad'),
        b.give(props.bandaid, 1),
        guestGesture(null, 1.4, (c, g) => {
          const hand = g.rig.reach(g.a.x + 24 * g.a.face, g.a.y - 110 * ratio(g), 'front', 1, true);
          g.rig.hold(null);
          s.put(props.bandaid, hand.x, hand.y - 3, 0.7);
        }),
        b.pay(art.coin(), 0.8), b.bye(),
      ],
    },
    {
      id: 'ph.thermo', name: 'Đo nhiệt độ bằng nhiệt kế điện tử',
      guest: { looks: [looks.lady, looks.student, looks.girl] },
      steps: [
        b.talk('Em thấy người hâm hấp sốt…', 'Để chị đo thử nha'),
        [2.6, (c) => {
          if (!c.g) return;
          s.faceEachOther(c.g);
          const head = headOf(c.g);
          c.k.pose('stand', c.t);
          c.k.reach(head.x + 10 * c.g.a.face, head.y + 2);
          c.k.hold(props.thermo, 0.8);
          if (c.p > 0.8) s.sayLine('Tít!', c.k);
        }],
        keeperSays((c) => (c.r < 0.5 ? '37 độ 2, không sao đâu' : '38 độ rồi, uống hạ sốt nha'), 2),
        b.give(box), ...qrPay('35.000đ'), b.bye(box),
      ],
    },
    {
      id: 'ph.heat', name: 'Khách say nắng mua oresol', hours: [11, 16.5], rain: false,
      guest: { looks: [looks.worker, looks.biker, looks.uncle] },
      steps: [
        guestGesture('Nắng muốn xỉu luôn em ơi', 2.6, (c, g) => g.rig.pose('fan', c.t), 'sad'),
        [1.6, (c) => {
          c.k.pose('work', c.t, 'stir');
          s.put(props.glass, c.k.x + 18 * facing(), ON_COUNTER - 2, 1, { ay: 1 });
          s.put(props.sachet, c.k.x + 30 * facing(), ON_COUNTER - 6, 0.8);
        }],
        b.give(props.glass),
        guestGesture('Ực… đã quá!', 2.2, (c, g) => drink(c, g, props.glass)),
        b.pay(), b.bye(props.glass),
      ],
    },
    {
      id: 'ph.badrx', name: 'Toa chữ bác sĩ khó đọc',
      guest: { looks: [looks.uncle, looks.office, looks.worker], hold: () => art.sceneProp('prescription') },
      steps: [
        [1.2, (c) => c.g && s.pass(c.g.rig, c.k, c.p, art.sceneProp('prescription'), 0.7)],
        [3, (c) => {
          c.k.pose('stand', c.t);
          c.k.hold(art.sceneProp('prescription'), 0.7);
          c.k.reach(c.k.x + 14 * facing(), c.k.y - 124);
          c.k.setMood('surprised');
          s.sayLine('Chữ bác sĩ… đọc hổng ra!', c.k);
        }],
        [3.2, (c) => {
          c.k.pose('phone', c.t);
          c.k.hold(art.phone(), 0.6);
          c.k.setMood('happy', Math.sin(17 * c.t) > 0);
          s.sayLine(c.p < 0.5 ? 'Alo, phòng khám hả chị?' : 'À, Amoxicillin 500!', c.k);
          if (c.p >= 0.5) c.g?.rig.setMood('laugh', true);
        }],
        ...fromShelf(s.shelfA, SHELF_A_Y, box),
        b.give(bag), b.pay(), b.bye(bag),
      ],
    },
    {
      id: 'ph.weigh', name: 'Khách đứng lên cân sức khoẻ',
      guest: { looks: [looks.auntie, looks.office, looks.girl, looks.uncle], spot: () => ({ x: s.scaleX, y: SCALE_TOP }) },
      steps: [
        [3.4, (c) => {
          if (!c.g) return;
          c.g.rig.pose('stand', c.t);
          c.g.rig.lookAt(s.scaleX, 1178);
          c.fx.circle(s.scaleX + 6 * Math.sin(3 * c.t) * (1 - c.p), 1174, 2).fill(0xd9544d);
        }],
        guestGesture((c) => (c.r < 0.5 ? 'Trời, lên 2 ký rồi!' : 'Xuống được 1 ký, hí hí'), 2.6, (c, g) => {
          g.rig.setMood(c.r < 0.5 ? 'sad' : 'laugh', true);
          c.k.setMood('laugh', true);
        }),
        [0, (c) => !c.g || c.g.a.moveTo(s.scaleX + 24, GUEST_Y, c.dt, 60, c.t)],
        b.bye(),
      ],
    },
    {
      id: 'ph.grab', name: 'Shipper tới lấy đơn thuốc',
      guest: { looks: [looks.shipper] },
      steps: [
        guestGesture('Đơn giao thuốc tên chị Lan nha!', 2.4, (c, g) => {
          g.rig.pose('phone', c.t);
          g.rig.hold(art.phone(), 0.6);
        }),
        ...fromUnder(bag), b.give(bag),
        guestGesture(null, 1.6, (c, g) => {
          g.rig.pose('phone', c.t);
          g.rig.hold(art.phone(), 0.6);
          g.rig.holdBack(bag, 0.7);
        }),
        b.bye(bag, 0.8, 'Chạy cẩn thận nha em'),
      ],
    },
    {
      id: 'ph.supply', name: 'Nhận thùng thuốc của nhà phân phối',
      guest: { looks: [looks.worker, looks.uncle], hold: () => props.carton, holdScale: 0.8 },
      steps: [
        [1.2, (c) => c.g && s.pass(c.g.rig, c.k, c.p, props.carton, 0.8)],
        b.place(() => s.keeper.x + 20 * facing(), ON_COUNTER - 2, props.carton),
        [2.8, (c) => {
          if (!c.g) return;
          s.faceEachOther(c.g);
          const at = (c.k.x + c.g.a.x) / 2;
          s.put(props.carton, c.k.x + 20 * facing(), ON_COUNTER - 2, 0.8, { ay: 1 });
          s.put(props.clip, at, ON_COUNTER - 6, 0.8, { rot: 1.4 });
          c.k.pose('work', c.t, 'wrap');
          c.g.rig.pose('stand', c.t);
          c.g.rig.reach(at, ON_COUNTER - 10);
          c.g.rig.hold(art.sceneProp('pen'), 0.6);
        }],
        b.bye(props.clip),
      ],
    },
    {
      id: 'ph.eyedrop', name: 'Mua thuốc nhỏ mắt nhỏ thử',
      guest: { looks: [looks.office, looks.lady, looks.biker] },
      steps: [
        b.talk('Mắt em cay quá, bụi đường', 'Nhỏ thử chai này nè'),
        b.give(props.eyedrop, 1),
        guestGesture(null, 2.8, (c, g) => {
          const head = headOf(g);
          g.rig.lookAt(head.x + 10 * g.a.face, head.y - 60);
          const hand = g.rig.reach(head.x + 4 * g.a.face, head.y - 24);
          g.rig.hold(props.eyedrop, 1);
          if (c.p < 0.6) c.fx.circle(hand.x, hand.y + 8 + 12 * ((c.t * 2) % 1), 1.6).fill(0x7fc6ec);
          g.rig.setMood(c.p < 0.6 ? 'calm' : 'laugh', c.p >= 0.6);
        }),
        b.pay(), b.bye(props.eyedrop, 1),
      ],
    },
  ];
  return [...chores, ...guests];
}
