// The pharmacy's acts: the pharmacist's chores and the customers' visits.

import type { Texture } from 'pixi.js';
import { shopLooks, shopLook } from '../../scene/shopLooks';
import { COUNTER_TOP_Y, SHOP_FLOOR_Y } from '../../shopGeometry';
import { pickByRun, stepBuilders as b, stepEnvelope } from '../../step/stepBuilders';
import type { StepGuest } from '../../step/StepGuest';
import type { Step, StepAct, StepContext } from '../../step/stepTypes';
import type { PharmacyScene } from './PharmacyScene';

const SHELF_A_Y = SHOP_FLOOR_Y - 186;
const SHELF_B_Y = SHOP_FLOOR_Y - 142;
const UNDER_Y = SHOP_FLOOR_Y - 60;
const ON_COUNTER = COUNTER_TOP_Y + 4;
const GREEN_RING = 0x4caf64;

/** The pharmacy's extra guest looks. */
const looks = {
  ...shopLooks,
  grandpa: shopLook(0xf0e2c8, 0x5a5550, 'hairNeat', 0x000000, 'baba'),
  mom: shopLook(0xf2b8a2, 0x3c3a38, 'hairLong', 0x000000, 'shirt'),
  lady: shopLook(0xffffff, 0x2f3b4c, 'hairLong', 0x000000, 'shirt'),
  teen: shopLook(0x3c3a38, 0x3f5f86, 'hair', 0x000000, 'tee'),
  biker: shopLook(0x7fb6d9, 0x3c3a38, 'helmet', 0xd9544d, 'shirt'),
  wet: shopLook(0xc9d6ea, 0x3c3a38, 'hair', 0x000000, 'shirt'),
};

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
  ];
  return [...chores, ...guests];
}

/** Three "z" marks rising and fading over a sleeper's head. */
function zMarks(c: StepContext, x: number, y: number): void {
  for (let i = 0; i < 3; i++) {
    const k = (c.t * 0.6 + i / 3) % 1;
    const size = 5 + 5 * k;
    const zx = x + 6 * i;
    const zy = y - 34 * k;
    c.fx
      .moveTo(zx, zy)
      .lineTo(zx + size, zy)
      .lineTo(zx, zy + size)
      .lineTo(zx + size, zy + size)
      .stroke({ width: 1.6, color: 0x5a4632, alpha: 1 - k });
  }
}
