// The goldsmith's acts: the goldsmith's bench work and the customers' visits.

import type { Texture } from 'pixi.js';
import { COUNTER_TOP_Y, SHOP_FLOOR_Y } from '../../shopGeometry';
import { pickByRun, stepBuilders as b } from '../../step/stepBuilders';
import { stepLooks as L } from '../../step/stepLooks';
import type { Step, StepAct } from '../../step/stepTypes';
import { twinkle } from '../../step/stepMarks';
import { besideKeeper, facing, stepTalk, tankBubbles } from '../shared/stepTalk';
import type { GoldsmithScene } from './GoldsmithScene';
import { goldAskLine } from './priceBoard';

const ON_COUNTER = COUNTER_TOP_Y + 4;
const BOARD_LOOK = 1.4;
const BOARD_WRITE = 2.4;
const PRICE_UP_CHANCE = 0.6;
const SAFE_SHELF_Y = SHOP_FLOOR_Y - 50;
const PINK = 0xe7a0b8;

export function goldsmithActs(s: GoldsmithScene): StepAct[] {
  const art = s.art;
  const p = s.props;
  const say = stepTalk(s);
  const G = say.guest;
  const K = say.keeper;
  const ring = art.sceneProp('ring');
  const tray = art.sceneProp('goldTray');
  const box = art.sceneProp('jewelBox');
  const kside = () => besideKeeper(s);
  const girl = { ...L.kid, shirt: PINK, head: 'hairLong' };

  const { bench, takeIn } = say;
  const fromCase = (texture: Texture) => say.fetch(() => s.spotX + 30, ON_COUNTER - 8, texture);
  /** To the safe and back with what it holds, its door open meanwhile. */
  const fromSafe = (texture: Texture): Step[] => [
    b.to(() => s.safeX + 30),
    [1.6, (c) => {
      s.openSafe(c.t);
      s.turn(c.k, s.safeX);
      c.k.pose('stand', c.t);
      c.k.reach(s.safeX, SAFE_SHELF_Y, 'front', Math.min(1, c.p * 3, (1 - c.p) * 3));
      c.k.hold(c.p > 0.5 ? texture : null, 0.8);
    }],
    b.to(() => s.kx, texture),
  ];
  const toSafe = (texture: Texture): Step[] => [
    b.to(() => s.safeX + 30, texture),
    [1.6, (c) => {
      s.openSafe(c.t);
      s.turn(c.k, s.safeX);
      c.k.pose('stand', c.t);
      c.k.reach(s.safeX, SAFE_SHELF_Y, 'front', Math.min(1, c.p * 3, (1 - c.p) * 3));
      c.k.hold(c.p < 0.5 ? texture : null, 0.8);
    }],
  ];
  /** The guest admires a piece held up in the light. */
  const admire = (texture: Texture, said?: string): Step => [
    2.2,
    (c) => {
      if (!c.g) return;
      c.g.rig.pose('stand', c.t);
      const hand = c.g.rig.reach(c.g.a.x + 18 * c.g.a.face, c.g.a.y - 140, 'front', 1);
      c.g.rig.hold(texture, 0.8);
      c.g.rig.lookAt(hand.x, hand.y);
      c.g.rig.setMood('laugh', said !== undefined && c.p > 0.4);
      if (said && c.p > 0.4) s.sayLine(said, c.g.rig);
      if (Math.sin(6 * c.t) > 0.6) twinkle(c, hand.x + 6, hand.y - 8);
    },
  ];

  const chores: StepAct[] = [
    {
      id: 'g.weigh', name: 'Cân nhẫn trên cân tiểu ly', at: () => s.scaleX + 24,
      steps: [
        b.take(() => s.spotX + 30, ON_COUNTER - 8, ring), b.place(() => s.scaleX, ON_COUNTER - 20, ring),
        [2.6, (c) => {
          s.put(ring, s.scaleX, ON_COUNTER - 24, 0.7);
          s.turn(c.k, s.scaleX);
          c.k.pose('wait', c.t);
          c.k.lookAt(s.scaleX, ON_COUNTER - 20);
          if (c.p > 0.5) s.chat(c.k, c.t, 3, 'point');
          if (c.p > 0.5) s.sayLine('Đúng 1 chỉ', c.k);
        }],
        b.take(() => s.scaleX, ON_COUNTER - 20, ring),
      ],
    },
    {
      id: 'g.loupe', name: 'Soi nhẫn bằng kính lúp', at: () => s.kr,
      steps: [[4.4, (c) => {
        c.k.pose('stand', c.t);
        const hand = c.k.reach(c.k.x + 14 * facing(s), c.k.y - 110, 'front', 1);
        c.k.hold(ring, 0.7);
        s.on(c.k, p.loupe, 10, -170, 1);
        c.k.lookAt(hand.x, hand.y);
        if (c.p > 0.5) s.sayLine('Hột xoàn nước đẹp', c.k);
        if (c.p > 0.5) twinkle(c, hand.x, hand.y - 6);
      }]],
    },
    { id: 'g.polish', name: 'Đánh bóng nhẫn bằng khăn', at: () => s.kr, steps: [bench(4.5, 'stir', p.cloth, ring, undefined, (c) => c.p > 0.8 && twinkle(c, kside(), ON_COUNTER - 14))] },
    { id: 'g.engrave', name: 'Khắc chữ vào lòng nhẫn', at: () => s.kr, steps: [bench(5, 'wrap', p.engraver, ring)] },
    {
      id: 'g.arrange', name: 'Xếp nhẫn vào khay', at: () => s.kr,
      steps: [bench(5, 'place', ring, null, undefined, (c) => {
        s.put(tray, kside(), ON_COUNTER - 2, 0.8);
        for (let i = 0; i < Math.min(5, Math.floor(c.st)); i++) s.put(ring, kside() - 20 + 10 * i, ON_COUNTER - 8, 0.5);
      })],
    },
    { id: 'g.safe', name: 'Mở két lấy vàng miếng', steps: [...fromSafe(p.bar), b.place(() => s.kr, ON_COUNTER - 6, p.bar)] },
    {
      id: 'g.count', name: 'Đếm tiền bằng máy đếm tiền', at: () => s.kr,
      steps: [bench(5, 'cash', p.bundle, p.moneyCounter, (c) => (c.p > 0.75 ? 'Đủ 50 triệu' : ''), (c) => {
        const k = (c.t * 6) % 1;
        c.fx.rect(kside() - 6 + 12 * k, ON_COUNTER - 20 - 4 * k, 8, 4).fill({ color: 0x8fc98f, alpha: 1 - k });
      })],
    },
    {
      id: 'g.board', name: 'Cập nhật bảng giá vàng', at: () => s.boardX + 30,
      plan: () => {
        let moved = false;
        const up = s.r < PRICE_UP_CHANCE;
        return [
          [BOARD_LOOK, (c) => {
            s.turn(c.k, s.boardX);
            c.k.pose('phone', c.t);
            c.k.hold(art.sceneProp('phoneLit'), 0.5);
            c.k.lookAt(s.boardX, SHOP_FLOOR_Y - 200);
          }],
          [BOARD_WRITE, (c) => {
            if (!moved) {
              s.movePrice(up);
              moved = true;
            }
            s.turn(c.k, s.boardX);
            c.k.pose('stand', c.t);
            c.k.hold(null);
            c.k.reach(s.boardX + 6 * Math.sin(7 * c.t), SHOP_FLOOR_Y - 206, 'front', 1);
          }],
          K(up ? 'Vàng lại lên 200 nghìn!' : 'Hôm nay vàng xuống chút', 1.8, 'talk', up ? 'surprised' : 'sad'),
        ];
      },
    },
    {
      id: 'g.wipe', name: 'Xịt kính lau tủ trưng bày', at: () => s.ix(205),
      steps: [
        bench(1.2, 'offer', p.spray, null, undefined, (c) => s.fx.circle(kside() + 12, ON_COUNTER - 10, 6 * c.p + 2).fill({ color: 0xdff0f8, alpha: 0.5 })),
        [5, (c) => {
          const x = s.ix(205) + (s.ix(60) - s.ix(205)) * c.p;
          c.k.x = x;
          c.k.pose('work', c.t, 'stir');
          const hand = c.k.reach(x + 20 * facing(s) + 6 * Math.cos(8 * c.t), ON_COUNTER - 6 + 4 * Math.sin(8 * c.t));
          s.put(p.cloth, hand.x, hand.y, 0.9);
        }],
      ],
    },
    { id: 'g.untangle', name: 'Gỡ rối sợi dây chuyền', at: () => s.kr, steps: [bench(5.2, 'tear', null, p.necklace, (c) => (c.p < 0.7 ? 'Rối quá trời…' : 'Gỡ được rồi!'))] },
    {
      id: 'g.solder', name: 'Khò hàn nối dây chuyền', at: () => s.kr,
      steps: [bench(4.4, 'offer', p.torch, p.necklace, undefined, (c) => {
        const x = kside() + 14;
        c.fx.circle(x, ON_COUNTER - 12, 3 + Math.abs(Math.sin(30 * c.t)) * 2).fill({ color: 0x7fd0ff, alpha: 0.8 });
        c.fx.circle(x, ON_COUNTER - 12, 1.6).fill(0xfff3b0);
      })],
    },
    { id: 'g.calc', name: 'Bấm máy tính tiền công', at: () => s.kr, steps: [bench(4, 'cash', p.calc, p.receipt)] },
    { id: 'g.ledger', name: 'Ghi sổ mua bán vàng', at: () => s.kr, steps: [bench(4.6, 'wrap', art.sceneProp('pen'), art.sceneProp('notebook1'))] },
    {
      id: 'g.tea', name: 'Rót trà ấm nhâm nhi', at: () => s.kr,
      steps: [
        bench(2, 'pour', p.teapot, p.teacup, undefined, (c) => s.fx.moveTo(kside() + 6, ON_COUNTER - 26).lineTo(kside(), ON_COUNTER - 12).stroke({ width: 1.4, color: 0xc98f3f, alpha: c.p })),
        [3, (c) => {
          c.k.pose('stand', c.t);
          const sip = Math.sin(c.st * 2) > 0;
          c.k.reach(c.k.x + 10 * facing(s), c.k.y - (sip ? 118 : 96), 'front', 1);
          c.k.hold(p.teacup, 0.8);
          c.k.setMood('happy');
        }],
      ],
    },
    {
      id: 'g.incense', name: 'Thắp nhang cầu may đầu ngày', hours: [6, 9.5], w: 2, at: () => s.altarX,
      steps: [
        [2.4, (c) => {
          c.k.pose('stand', c.t);
          c.k.hold(p.incense, 1);
          c.k.reach(c.k.x + 10 * facing(s), c.k.y - 120 + 14 * Math.abs(Math.sin((c.st / 0.8) * Math.PI)));
          if (c.p > 0.4) s.sayLine('Cầu cho bán đắt!', c.k);
        }],
        b.place(() => s.altarX, SHOP_FLOOR_Y - 210, p.incense, 1),
        [2, (c) => {
          s.put(p.incense, s.altarX, SHOP_FLOOR_Y - 206, 1, { parent: s.init.back });
          c.k.pose('wait', c.t);
          c.fx.circle(s.altarX, SHOP_FLOOR_Y - 226 - 20 * ((c.t * 0.7) % 1), 3).fill({ color: 0xd8d2c8, alpha: 0.5 });
        }],
      ],
    },
    {
      id: 'g.news', name: 'Đọc tin giá vàng thế giới', at: () => s.kr,
      steps: [[4.4, (c) => {
        c.k.pose('phone', c.t);
        c.k.hold(art.sceneProp('phoneLit'), 0.5);
        c.k.setMood(c.r < 0.5 ? 'surprised' : 'sad');
        if (c.p > 0.4) s.sayLine(pickByRun(c.r, ['Vàng thế giới lại lập đỉnh!', 'Đô la tăng rồi…']), c.k);
      }]],
    },
    {
      id: 'g.fan', name: 'Phe phẩy quạt giấy trưa nóng', hours: [11, 15.5], rain: false, at: () => s.kr,
      steps: [[4.5, (c) => {
        c.k.pose('fan', c.t);
        c.k.hold(p.fan, 0.9);
        c.k.setMood('sad');
      }]],
    },
    { id: 'g.close', name: 'Cất khay vàng vào két', hours: [18.5, 24], w: 2, steps: [b.to(() => s.spotX + 30), b.take(() => s.spotX + 30, ON_COUNTER - 6, tray), ...toSafe(tray)] },
    {
      id: 'g.cleaner', name: 'Rửa trang sức máy siêu âm', at: () => s.kr,
      steps: [bench(4.4, 'wait', null, p.cleaner, undefined, (c) => {
        c.k.pose('wait', c.t);
        tankBubbles(c.fx, c.t, kside(), ON_COUNTER - 14);
      })],
    },
  ];

  const guests: StepAct[] = [
    {
      id: 'g.wedding', name: 'Cặp đôi chọn nhẫn cưới', w: 2,
      guest: { looks: [L.bride, L.lady], with: { look: L.groom, dx: 38 } },
      steps: [
        G('Tụi em muốn xem nhẫn cưới', 2), K('Dạ chúc mừng hai em nha!'), ...fromCase(p.ringBox),
        [2.2, (c) => {
          s.put(p.ringBox, s.spotX + 26, ON_COUNTER - 4, 1, { ay: 1 });
          if (c.g) s.chat(c.g.rig, c.t, 5, 'point', 'laugh');
          if (c.g) s.sayLine('Đẹp quá anh ơi!', c.g.rig);
        }],
        say.companion('Lấy cặp này nha em'),
        [2.2, (c) => {
          if (c.g) s.faceEachOther(c.g);
          c.k.pose('stand', c.t);
          const hand = c.k.reach(s.spotX + 20, ON_COUNTER - 30, 'front', 1);
          c.k.hold(p.sizer, 0.8);
          c.g?.rig.reach(hand.x, hand.y, 'front', 1);
          if (c.p > 0.4) s.sayLine('Ni tay số 10', c.k);
        }],
        b.give(p.ringBox), b.pay(), b.bye(p.ringBox, 0.8, 'Trăm năm hạnh phúc nha!'),
      ],
    },
    {
      id: 'g.try', name: 'Khách thử nhẫn giơ lên ngắm',
      guest: { looks: [L.auntie, L.office, L.girl] },
      steps: [...fromCase(ring), b.give(ring, 0.7), admire(ring), K('Nhẫn 1 chỉ, 7 triệu 9 nha cô', 2.2), b.pay(), b.bye(box)],
    },
    {
      id: 'g.sell', name: 'Bà cụ đem vàng tới bán', w: 1.5,
      guest: { looks: [L.granny], hold: () => s.props.necklace, holdScale: 0.8 },
      steps: [
        G('Bà bán sợi dây này con', 1.8), takeIn(p.necklace), b.to(() => s.scaleX + 24, p.necklace), b.place(() => s.scaleX, ON_COUNTER - 20, p.necklace),
        [1.6, (c) => {
          s.put(p.necklace, s.scaleX, ON_COUNTER - 24, 0.7);
          c.k.pose('wait', c.t);
          c.k.lookAt(s.scaleX, ON_COUNTER - 20);
        }],
        b.to(() => s.kx), K('Dây vàng 18K, 2 chỉ 3 phân, 11 triệu nha bà', 2.6), b.give(p.bundle, 0.9),
        G('Đủ rồi, cảm ơn con', 1.6), b.bye(p.bundle),
      ],
    },
    {
      id: 'g.bar', name: 'Mua vàng miếng tích trữ',
      guest: { looks: [L.office, L.uncle, L.lady] },
      steps: [
        G('Bán anh hai lượng vàng miếng', 1.8), K('Dạ anh đợi em chút', 1.4), ...fromSafe(p.env),
        [2, (c) => {
          if (c.g) s.faceEachOther(c.g);
          s.put(p.bar, s.spotX + 40, ON_COUNTER - 4, 0.9);
          s.chat(c.k, c.t, 3);
          s.sayLine('Vàng miếng SJC, còn niêm phong', c.k);
        }],
        [2.2, (c) => {
          if (!c.g) return;
          c.g.rig.pose('stand', c.t);
          c.g.rig.hold(art.phone(), 0.7);
          c.g.rig.reach(c.g.a.x + 14 * c.g.a.face, c.g.a.y - 120, 'front', 1);
          c.k.pose('wait', c.t);
        }],
        [1.4, (c) => {
          c.g?.rig.hold(null);
          c.k.pose('talk', c.t);
          c.k.setMood('laugh', true);
          s.sayLine('Ting ting! Đã nhận 168 triệu', c.k);
        }],
        b.give(p.env), b.bye(p.env),
      ],
    },
    {
      id: 'g.ask', name: 'Hỏi giá vàng hôm nay rồi về',
      guest: { looks: [L.uncle, L.grandpa, L.worker] },
      steps: [
        G('Nay vàng nhiêu một chỉ vậy?'), K(() => goldAskLine(s.price), 2), G('Cao quá, đợi xuống rồi mua', 2, 'talk', 'sad'),
        b.bye(undefined, 0.8, 'Dạ chú ghé nha!'),
      ],
    },
    {
      id: 'g.gift', name: 'Con trai mua dây chuyền tặng mẹ',
      guest: { looks: [L.student, L.teen] },
      steps: [
        G('Em muốn mua quà sinh nhật mẹ', 2), ...fromCase(p.necklace), K('Dây chuyền mảnh này hợp nè'), G('Tiền tiết kiệm cả năm nè', 1.8),
        b.pay(p.bundle, 0.9), bench(1.8, 'wrap', null, box, 'Chị gói hộp đẹp cho nha'), b.give(box), b.bye(box),
      ],
    },
    {
      id: 'g.fix', name: 'Sửa nhẫn bị móp',
      guest: { looks: [L.worker, L.auntie, L.uncle], hold: () => s.art.sceneProp('ring'), holdScale: 0.7 },
      steps: [
        G('Nhẫn tui bị móp, sửa giùm'), K('Để em nắn lại cho', 1.4), takeIn(ring), bench(3, 'cut', p.hammer, ring, 'Cốc cốc'),
        K('Tròn lại như mới!', 1.6), b.give(ring, 0.7), b.pay(art.coin(), 0.8), b.bye(ring),
      ],
    },
    {
      id: 'g.engraveName', name: 'Khắc tên lên nhẫn cưới',
      guest: { looks: [L.groom, L.bride], hold: () => s.art.sceneProp('ring'), holdScale: 0.7 },
      steps: [
        G('Khắc chữ "Mãi bên nhau" nha', 2), takeIn(ring), bench(4.2, 'wrap', p.engraver, ring), b.give(ring, 0.7),
        admire(ring, 'Dễ thương quá!'), b.pay(), b.bye(box),
      ],
    },
    {
      id: 'g.earring', name: 'Mẹ mua bông tai cho bé gái',
      guest: { looks: [L.mom], with: { look: girl, kid: true, dx: -34 } },
      steps: [
        G('Mua đôi bông tai cho bé nè'), K('Dạ bé dễ thương quá'), ...fromCase(p.earring),
        [1.2, (c) => c.g2 && (s.turn(c.k, c.g2.a.x), s.pass(c.k, c.g2.rig, c.p, p.earring, 0.9))],
        [2, (c) => {
          if (!c.g2) return;
          c.g2.rig.hold(null);
          s.on(c.g2.rig, p.earring, -6, -150, 1.2);
          c.g2.rig.setMood('laugh');
          if (c.g) s.chat(c.g.rig, c.t, 5);
          if (c.g) s.sayLine('Đẹp ghê chưa!', c.g.rig);
        }],
        b.pay(), b.bye(box),
      ],
    },
    {
      id: 'g.baby', name: 'Mua lắc bạc đầy tháng cho cháu',
      guest: { looks: [L.granny, L.grandpa] },
      steps: [
        G('Mua cái lắc đầy tháng cho cháu nội', 2), K('Dạ chúc mừng bà có cháu!'), ...fromCase(p.bangle), b.give(p.bangle, 0.8),
        [2, (c) => {
          if (!c.g) return;
          c.g.rig.pose('stand', c.t);
          c.g.rig.reach(c.g.a.x + 16 * c.g.a.face, c.g.a.y - 130 + 6 * Math.sin(14 * c.t), 'front', 1);
          c.g.rig.hold(p.bangle, 0.8);
          c.g.rig.setMood('laugh', true);
          s.sayLine('Leng keng leng keng', c.g.rig);
        }],
        b.pay(), b.bye(box),
      ],
    },
    {
      id: 'g.rain', name: 'Khách trú mưa, được mời trà', rain: true, w: 2,
      guest: { looks: [L.wet, L.biker, L.student] },
      steps: [
        G('Cho em đứng nhờ chút nha', 1.8, 'talk', 'sad'), K('Cứ tự nhiên, uống ly trà nè em', 2),
        bench(1.6, 'pour', p.teapot, p.teacup), b.give(p.teacup, 0.9),
        [2.4, (c) => {
          if (!c.g) return;
          c.g.rig.pose('stand', c.t);
          c.g.rig.hold(p.teacup, 0.9);
          c.g.rig.reach(c.g.a.x + 8 * c.g.a.face, c.g.a.y - (Math.sin(2 * c.st) > 0 ? 118 : 96), 'front', 1);
        }],
        [1.1, (c) => c.g && (s.faceEachOther(c.g), s.pass(c.g.rig, c.k, c.p, p.teacup, 0.9))],
        G('Cảm ơn chị nhiều!', 1.6), b.bye(),
      ],
    },
    {
      id: 'g.clean', name: 'Khách nhờ làm sạch lại nhẫn',
      guest: { looks: [L.lady, L.auntie], hold: () => s.art.sceneProp('ring'), holdScale: 0.7 },
      steps: [
        G('Nhẫn chị bị xỉn màu rồi'), K('Để em rửa bóng lại liền'), takeIn(ring),
        bench(3.2, 'wait', null, p.cleaner, undefined, (c) => tankBubbles(c.fx, c.t, kside(), ON_COUNTER - 14)),
        b.give(ring, 0.7), admire(ring, 'Sáng bóng luôn!'), K('Dạ miễn phí nha chị!', 1.6), b.bye(ring),
      ],
    },
    {
      id: 'g.luck', name: 'Mua một chỉ lấy hên đầu năm', hours: [6, 11],
      guest: { looks: [L.office, L.lady, L.auntie] },
      steps: [G('Bán em một chỉ lấy hên'), ...fromCase(ring), b.give(ring, 0.7), b.pay(), b.bye(box, 0.8, 'Dạ chúc chị làm ăn phát tài!')],
    },
    {
      id: 'g.window', name: 'Cô gái ngắm tủ kính rồi đi',
      guest: { looks: [L.girl, L.student, L.bride] },
      steps: [
        [2.4, (c) => {
          if (!c.g) return;
          c.g.rig.pose('point', c.t);
          c.g.rig.lookAt(s.spotX + 30, ON_COUNTER);
          if (c.p > 0.7) twinkle(c, s.spotX + 30, ON_COUNTER - 10);
        }],
        K('Em thích cái nào lấy ra thử nè', 2), G('Dạ để lãnh lương em ghé!', 2, 'talk', 'laugh'), b.bye(),
      ],
    },
    {
      id: 'g.stamp', name: 'Soi dấu tuổi vàng cho khách',
      guest: { looks: [L.uncle, L.worker, L.office], hold: () => s.props.bangle, holdScale: 0.8 },
      steps: [
        G('Cái vòng này vàng mấy tuổi em?', 2), K('Để em coi dấu', 1.4), takeIn(p.bangle),
        [2.6, (c) => {
          c.k.pose('stand', c.t);
          c.k.reach(c.k.x + 14 * facing(s), c.k.y - 110, 'front', 1);
          c.k.hold(p.bangle, 0.8);
          s.on(c.k, p.loupe, 10, -170, 1);
        }],
        K('Dấu 610, vàng 14K nha anh', 2), b.give(p.bangle, 0.8), b.bye(p.bangle),
      ],
    },
  ];
  return [...chores, ...guests];
}
