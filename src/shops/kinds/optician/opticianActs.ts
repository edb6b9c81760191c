// The optician's acts: the optician's bench work and the customers' visits.

import type { Texture } from 'pixi.js';
import { COUNTER_TOP_Y, SHOP_FLOOR_Y } from '../../shopGeometry';
import { stepBuilders as b, stepEnvelope } from '../../step/stepBuilders';
import type { StepGuest } from '../../step/StepGuest';
import { stepLooks as L } from '../../step/stepLooks';
import type { Step, StepAct, StepContext } from '../../step/stepTypes';
import { dozing, twinkle, zMarks } from '../../step/stepMarks';
import { besideKeeper, facing, stepTalk, tankBubbles } from '../shared/stepTalk';
import { FACE, type OpticianScene } from './OpticianScene';

const ON_COUNTER = COUNTER_TOP_Y + 4;
const ROW_SECS = 1.4;
const TEST_SECS = 8.4;
const TOP_ROW_Y = SHOP_FLOOR_Y - 202;
const ROW_STEP = 9;
const LIFT_SECS = 0.8;

/** The letters read on each row of the chart, and what is said once the rows get too small. */
const LETTER_ROWS = ['E… F… P', 'T O Z', 'L P E D', 'P E C F D'];
const LETTERS_LOST = 'Hàng này… mờ quá, chịu';
const E_ROWS = ['Qua phải!', 'Qua trái!', 'Chỉa lên!', 'Qua phải!'];
const E_LOST = 'Con hổng thấy…';

export function opticianActs(s: OpticianScene): StepAct[] {
  const art = s.art;
  const p = s.props;
  const say = stepTalk(s);
  const G = say.guest;
  const K = say.keeper;
  const clear = art.sceneProp('glasses0');
  const kside = () => besideKeeper(s);

  /** The one who reads: the guest, or the companion when a child is tested. */
  const reader = (c: StepContext, child: boolean): StepGuest | null => (child ? c.g2 : c.g) ?? c.g;

  /** The guest lifts the pair to its face, then wears it for the rest of the act. */
  const tryOn = (texture: Texture, child = false): Step => [
    LIFT_SECS,
    (c) => {
      const g = reader(c, child);
      if (!g) return;
      g.rig.pose('stand', c.t);
      g.rig.hold(c.p < 0.9 ? texture : null, 0.7);
      g.rig.reach(g.a.x + 6 * g.a.face, g.a.y - 160 * (g.a.k / 0.72), 'front', stepEnvelope(c.st, LIFT_SECS, 0.3, 0.2));
      if (c.p >= 0.9) s.tryOn(g, texture);
    },
  ];
  /** The guest looks into the stand mirror. */
  const mirror = (said: string, d = 2): Step => [
    d,
    (c) => {
      if (!c.g) return;
      c.g.a.face = s.mirrorX > c.g.a.x ? 1 : -1;
      s.chat(c.g.rig, c.t, 5, 'point');
      c.g.rig.lookAt(s.mirrorX, ON_COUNTER - 30);
      s.sayLine(said, c.g.rig);
    },
  ];
  const keep = (texture: Texture, child = false): Step => [
    0.1,
    (c) => {
      const g = reader(c, child);
      if (g && g.worn.length === 0) s.keepOn(g, texture);
    },
  ];
  const fromShelf = (texture: Texture, row = 1) => say.fetch(s.shelfX, s.shelfY(row) - 6, texture);
  const { bench, takeIn } = say;

  /** The chart test: the reader covers an eye, the optician points row by row. */
  const chartTest = (rows: readonly string[], lost: string, child: boolean): Step => [
    TEST_SECS,
    (c) => {
      const g = reader(c, child);
      if (!g) return;
      const row = Math.min(5, Math.floor(c.st / ROW_SECS));
      const y = TOP_ROW_Y + ROW_STEP * row;
      g.a.face = s.chartX > g.a.x ? 1 : -1;
      g.rig.lookAt(s.chartX, y);
      s.on(g.rig, p.occluder, FACE.x + 8, FACE.y, 1);
      const stuck = row >= rows.length;
      s.chat(g.rig, c.t, 5, 'talk', stuck ? 'sad' : 'happy');
      s.sayLine(stuck ? lost : rows[row], g.rig);
      s.turn(c.k, s.chartX);
      c.k.pose('stand', c.t);
      const hand = c.k.reach(c.k.x + 24 * facing(s), c.k.y - 110, 'front', 1);
      c.k.hold(null);
      c.fx.moveTo(hand.x, hand.y).lineTo(s.chartX, y).stroke({ width: 2.2, color: 0xc98f3f });
    },
  ];

  const chores: StepAct[] = [
    {
      id: 'gl.arrange', name: 'Xếp gọng kính lên kệ tường', at: () => s.kr,
      steps: [
        b.take(kside, ON_COUNTER - 8, p.gold), b.to(() => s.shelfX, p.gold), b.place(() => s.shelfX, s.shelfY(0) - 6, p.gold),
        b.to(() => s.kr), b.take(kside, ON_COUNTER - 8, p.blue), b.to(() => s.shelfX + 20, p.blue), b.place(() => s.shelfX + 20, s.shelfY(1) - 6, p.blue),
      ],
    },
    {
      id: 'gl.clean', name: 'Lau tròng kính bằng khăn', at: () => s.kr,
      steps: [bench(4.5, 'stir', p.cloth, null, undefined, (c) => {
        const hand = c.k.reach(kside(), c.k.y - 96 + 3 * Math.sin(9 * c.t), 'back', 1);
        s.put(clear, hand.x, hand.y, 0.8);
        if (c.p > 0.8) twinkle(c, hand.x + 8, hand.y - 6);
      })],
    },
    { id: 'gl.screw', name: 'Siết ốc bản lề gọng', at: () => s.kr, steps: [bench(4.5, 'wrap', p.tiny, p.gold)] },
    {
      id: 'gl.edge', name: 'Mài tròng kính bằng máy', at: () => s.edgerX - 24,
      steps: [
        b.take(() => s.edgerX, ON_COUNTER - 20, p.lens, 0.8, 1),
        [4, (c) => {
          s.turn(c.k, s.edgerX);
          c.k.pose('work', c.t, 'cash');
          c.k.hold(p.lens, 0.8);
          if (c.p > 0.2) s.sayLine('Rè rè…', c.k);
          const k = (c.t * 2) % 1;
          for (let i = 0; i < 5; i++) {
            const a = (i / 5) * Math.PI;
            c.fx.circle(s.edgerX - 8 + Math.cos(a) * 14 * k, ON_COUNTER - 26 - Math.sin(a) * 10 * k, 1.2).fill({ color: 0xfff3b0, alpha: 1 - k });
          }
        }],
      ],
    },
    { id: 'gl.lensometer', name: 'Đo độ tròng trên máy', at: () => s.kr, steps: [bench(4.6, 'check', p.gold, p.lensometer, 'Cận 2 độ 5, chuẩn')] },
    {
      id: 'gl.heat', name: 'Hơ nóng gọng nhựa rồi uốn', at: () => s.kr,
      steps: [
        bench(3, 'offer', p.sun, p.heater, undefined, (c) => {
          for (let i = 0; i < 3; i++) {
            const k = (c.t * 1.2 + i / 3) % 1;
            c.fx.circle(kside() + 4 * Math.sin(9 * k + i), ON_COUNTER - 24 - 24 * k, 2).fill({ color: 0xffd8a0, alpha: 0.6 * (1 - k) });
          }
        }),
        bench(2.4, 'wrap', p.sun, null),
      ],
    },
    {
      id: 'gl.ultra', name: 'Rửa kính trong máy siêu âm', at: () => s.kr,
      steps: [
        b.place(kside, ON_COUNTER - 8, p.gold),
        bench(4, 'stand', null, p.tank, undefined, (c) => {
          c.k.pose('wait', c.t);
          tankBubbles(c.fx, c.t, kside(), ON_COUNTER - 12);
        }),
        b.take(kside, ON_COUNTER - 8, p.gold),
      ],
    },
    {
      id: 'gl.selfTry', name: 'Tự đeo thử kính râm soi gương', at: () => s.mirrorX + 30,
      steps: [
        b.take(() => s.mirrorX + 10, ON_COUNTER - 10, p.sun, 0.8, 1),
        [3.6, (c) => {
          s.turn(c.k, s.mirrorX);
          c.k.hold(null);
          c.k.pose(c.p < 0.5 ? 'stand' : 'point', c.t);
          s.on(c.k, p.sun, FACE.x, FACE.y, FACE.scale);
          c.k.setMood('laugh', c.p > 0.4 && c.p < 0.8);
          if (c.p > 0.4) s.sayLine('Nhìn cũng ngầu ghê ta', c.k);
        }],
        b.place(() => s.mirrorX + 10, ON_COUNTER - 10, p.sun, 0.8, 1),
      ],
    },
    {
      id: 'gl.call', name: 'Gọi báo khách kính làm xong', at: () => s.kr,
      steps: [[4.4, (c) => {
        c.k.pose('phone', c.t);
        c.k.hold(art.phone(), 0.6);
        c.k.setMood('happy', Math.sin(c.t * 17) > 0);
        s.sayLine(c.p < 0.45 ? 'Alo chị Hạnh phải không?' : 'Kính xong rồi, chị ghé lấy nha!', c.k);
      }]],
    },
    {
      id: 'gl.cases', name: 'Gấp khăn lau, xếp hộp kính', at: () => s.kr,
      steps: [bench(5, 'wrap', p.cloth, null, undefined, (c) => {
        for (let i = 0; i < Math.min(4, Math.floor(c.st)); i++) s.put(p.case, kside(), ON_COUNTER - 6 - 9 * i, 0.8);
      })],
    },
    { id: 'gl.order', name: 'Ghi phiếu đơn kính', at: () => s.kr, steps: [bench(4.2, 'wrap', art.sceneProp('pen'), p.paper)] },
    {
      id: 'gl.lunch', name: 'Ăn tô hủ tiếu trưa', hours: [11, 13.3], w: 1.5, at: () => s.kr,
      steps: [[7, (c) => {
        s.put(art.sceneProp('bowl'), kside(), ON_COUNTER - 6, 0.6);
        const bite = (c.st % 1.8) / 1.8;
        c.k.pose('stand', c.t);
        c.k.reach(kside(), c.k.y - (bite < 0.5 ? 90 + 40 * bite : 110), 'front', 1);
        c.k.hold(art.sceneProp('chopsticks'), 0.6);
        c.k.setMood('happy', bite > 0.5 && Math.sin(c.t * 16) > 0);
      }]],
    },
    {
      id: 'gl.nap', name: 'Ngủ gật sau quầy', hours: [13, 15.3], at: () => s.kr,
      steps: [
        [6, (c) => {
          c.k.pose('wait', c.t);
          c.k.setMood('calm');
          dozing(s, c.k);
          zMarks(c, c.k.x + 16, c.k.y - 130);
        }],
        [1, (c) => {
          c.k.setMood('surprised');
          c.k.pose('stand', c.t);
        }],
      ],
    },
    {
      id: 'gl.wipe', name: 'Lau tủ kính', at: () => s.ix(205),
      steps: [
        say.wipeCase(p.cloth, (c, x) => {
          if (Math.sin(5 * c.t) > 0.8) twinkle(c, x - 30, ON_COUNTER - 2);
        }),
      ],
    },
    { id: 'gl.pads', name: 'Thay đệm mũi cho gọng', at: () => s.kr, steps: [bench(4.4, 'wrap', p.tweezers, p.gold)] },
    {
      id: 'gl.stock', name: 'Đếm hộp tròng kính tồn', at: () => s.kr,
      steps: [[5, (c) => {
        const n = Math.min(6, 1 + Math.floor(c.st * 1.2));
        for (let i = 0; i < n; i++) s.put(p.pack, kside() + 9 * (i % 3), ON_COUNTER - 6 - 11 * Math.floor(i / 3), 0.8);
        c.k.pose('point', c.t);
        c.k.lookAt(kside(), ON_COUNTER - 10);
      }]],
    },
  ];

  const guests: StepAct[] = [
    {
      id: 'gl.try', name: 'Thử hai cặp gọng, soi gương', w: 2,
      guest: { looks: [L.office, L.girl, L.uncle, L.student] },
      steps: [
        G('Cho em thử cặp kia', 1.8, 'point'), ...fromShelf(p.gold), b.give(p.gold), tryOn(p.gold), mirror('Gọng này hơi to ha?'),
        ...fromShelf(p.blue, 2), b.give(p.blue), tryOn(p.blue), mirror('Cái này đẹp nè!'), keep(p.blue), b.pay(), b.bye(p.case),
      ],
    },
    {
      id: 'gl.eyetest', name: 'Đo mắt bằng bảng chữ', w: 1.5,
      guest: { looks: [L.office, L.student, L.lady, L.worker] },
      steps: [
        G('Dạo này nhìn xa mờ quá', 2, 'talk', 'sad'), K('Để chị đo mắt cho nha'), chartTest(LETTER_ROWS, LETTERS_LOST, false),
        K('Em cận 1 độ rưỡi, làm kính nha', 2.2), ...fromShelf(clear), b.give(clear), tryOn(clear),
        [2.2, (c) => {
          if (!c.g) return;
          c.g.a.face = s.doorX > c.g.a.x ? 1 : -1;
          c.g.rig.lookAt(s.doorX, s.streetY - 200);
          s.chat(c.g.rig, c.t, 5, 'point', 'surprised');
          s.sayLine('Ủa, thấy rõ từng chiếc lá!', c.g.rig);
        }],
        keep(clear), b.pay(), b.bye(p.case),
      ],
    },
    {
      id: 'gl.auto', name: 'Đo khúc xạ bằng máy tự động',
      guest: { looks: [L.lady, L.office, L.teen, L.uncle] },
      steps: [
        G('Đo mắt máy được không chị?'), K('Được em, nhìn vô ống kính nha'),
        [3.2, (c) => {
          const x = s.spotX + 36;
          s.put(p.refractor, x, ON_COUNTER, 0.9, { ay: 1 });
          if (!c.g) return;
          c.g.rig.pose('stand', c.t);
          c.g.rig.lookAt(x, ON_COUNTER - 26);
          c.k.pose('work', c.t, 'cash');
          if (c.p > 0.4) s.sayLine('Tít tít', c.k);
          if (Math.sin(12 * c.t) > 0) c.fx.circle(x + 10, ON_COUNTER - 40, 2).fill(0x4caf64);
        }],
        K('Loạn thị nhẹ, cận 0 độ 75', 2.2), b.pay(), b.bye(),
      ],
    },
    {
      id: 'gl.kid', name: 'Bé đo mắt bảng chữ E',
      guest: { looks: [L.mom, L.auntie], with: { look: L.kid, kid: true, dx: -34 } },
      steps: [
        G('Cô giáo nói bé nheo mắt nhìn bảng', 2.2), K('Để cô đo cho bé nha'), chartTest(E_ROWS, E_LOST, true),
        K('Bé cận nhẹ, đeo kính sớm cho đỡ tăng độ', 2.4), ...fromShelf(p.blue), b.give(p.blue), tryOn(p.blue, true),
        say.companion('Mẹ ơi con thấy rõ rồi!', 2, 'wave', 'laugh'), keep(p.blue, true), b.pay(), b.bye(p.case),
      ],
    },
    {
      id: 'gl.reading', name: 'Ông cụ thử kính lão đọc báo',
      guest: { looks: [L.grandpa, L.granny] },
      steps: [
        G('Chữ báo giờ in nhỏ xíu à!', 2), K('Ông thử kính lão này coi'), ...fromShelf(p.gold), b.give(p.gold), tryOn(p.gold),
        [2.4, (c) => {
          if (!c.g) return;
          c.g.rig.pose('stand', c.t);
          const hand = c.g.rig.reach(c.g.a.x + 20 * c.g.a.face, c.g.a.y - 100, 'front', 1, true);
          s.put(p.paper, hand.x, hand.y, 1.3);
          c.g.rig.lookAt(hand.x, hand.y);
          c.g.rig.setMood(c.p > 0.5 ? 'laugh' : 'calm', c.p > 0.5);
          if (c.p > 0.5) s.sayLine('Ờ! Đọc được rồi nè!', c.g.rig);
        }],
        keep(p.gold), b.pay(), b.bye(p.case),
      ],
    },
    {
      id: 'gl.sun', name: 'Cô gái thử kính râm tạo dáng', rain: false, w: 1.3,
      guest: { looks: [L.girl, L.bride, L.teen] },
      steps: [
        G('Có kính râm đi biển không chị?'), K('Mẫu mới về nè'), ...fromShelf(p.sun, 0), b.give(p.sun), tryOn(p.sun),
        G('Nhìn giống người mẫu hông?', 2.4, 'wave', 'laugh'), keep(p.sun), b.pay(), b.bye(p.case),
      ],
    },
    {
      id: 'gl.broken', name: 'Khách mang kính gãy ốc tới sửa',
      guest: { looks: [L.worker, L.office, L.student], hold: () => s.props.gold, holdScale: 0.7 },
      steps: [
        G('Rớt con ốc, gọng lủng lẳng…', 2, 'talk', 'sad'), takeIn(p.gold), bench(3.6, 'wrap', p.tiny, p.gold), b.give(p.gold),
        G('Chắc chắn rồi! Bao nhiêu em?'), K('Dạ miễn phí anh ơi!'), keep(p.gold), b.bye(),
      ],
    },
    {
      id: 'gl.pickup', name: 'Khách lấy kính làm xong',
      guest: { looks: [L.lady, L.office, L.auntie] },
      steps: [
        G('Chị lấy kính đặt hôm trước'), K('Dạ xong rồi nè chị'), b.to(() => s.kr), b.take(kside, ON_COUNTER - 8, p.blue), b.to(() => s.kx, p.blue),
        b.give(p.blue), tryOn(p.blue), G('Nhìn xa rõ, đỡ nhức mắt hẳn', 2.2), keep(p.blue), b.pay(), b.bye(p.case),
      ],
    },
    {
      id: 'gl.adjust', name: 'Kính tuột mũi, chỉnh càng',
      guest: { looks: [L.uncle, L.grandpa, L.office], hold: () => s.props.gold, holdScale: 0.7 },
      steps: [
        G('Kính cứ tuột xuống mũi hoài', 2), takeIn(p.gold), bench(2.4, 'offer', p.gold, p.heater), bench(2, 'wrap', p.gold, null),
        b.give(p.gold), tryOn(p.gold),
        [2.2, (c) => {
          if (!c.g) return;
          c.g.rig.pose('stand', c.t);
          c.g.rig.look(6 * Math.sin(10 * c.t), 0);
          c.g.rig.setMood('laugh', true);
          s.sayLine('Lắc đầu cũng không tuột!', c.g.rig);
        }],
        K('Dạ miễn phí anh ơi!', 1.4), keep(p.gold), b.bye(),
      ],
    },
    {
      id: 'gl.fog', name: 'Mưa: khách vào kính mờ hơi', rain: true, w: 2,
      guest: { looks: [L.wet, L.office, L.biker] },
      steps: [
        [0.1, (c) => c.g && s.tryOn(c.g, p.fog)],
        G('Mưa ướt, kính mờ tịt luôn!', 2.2, 'talk', 'sad'),
        [0.9, (c) => c.g && (s.tryOn(c.g, null), s.faceEachOther(c.g), s.pass(c.g.rig, c.k, c.p, p.fog, 0.7))],
        bench(3, 'stir', p.cloth, null, undefined, (c) => {
          const hand = c.k.reach(kside(), c.k.y - 96, 'back', 1);
          s.put(c.p < 0.6 ? p.fog : clear, hand.x, hand.y, 0.8);
        }),
        b.give(clear), tryOn(clear), G('Cảm ơn chị, sáng trưng luôn'), K('Dạ đứng trú mưa chút đi em'), keep(clear), b.bye(),
      ],
    },
    {
      id: 'gl.contact', name: 'Mua kính áp tròng đeo thử',
      guest: { looks: [L.girl, L.teen, L.lady] },
      steps: [
        G('Em muốn thử lens màu nâu'), K('Rửa tay rồi đeo thử nha em'), ...say.fetch(() => s.kr, ON_COUNTER - 8, p.contact), b.give(p.contact, 0.7),
        [2.4, (c) => {
          if (!c.g) return;
          c.g.rig.pose('stand', c.t);
          c.g.rig.hold(c.p < 0.5 ? p.contact : null, 0.6);
          c.g.rig.reach(c.g.a.x + 6 * c.g.a.face, c.g.a.y - 170 * (c.g.a.k / 0.72), 'front', stepEnvelope(c.st, 2.4));
        }],
        [2, (c) => {
          if (c.g) s.faceEachOther(c.g);
          s.chat(c.k, c.t, 3);
          s.sayLine('Mắt long lanh chưa!', c.k);
          if (c.g) twinkle(c, c.g.a.x + 8 * c.g.a.face, c.g.a.y - 128);
        }],
        b.pay(), b.bye(p.pack),
      ],
    },
    {
      id: 'gl.student', name: 'Học sinh chọn gọng, mẹ trả tiền',
      guest: { looks: [L.mom], with: { look: L.student, dx: -40 } },
      steps: [
        G('Cho con chị chọn cái gọng', 2), K('Dạ con thích màu gì?'), ...fromShelf(p.blue),
        [1.2, (c) => c.g2 && (s.turn(c.k, c.g2.a.x), s.pass(c.k, c.g2.rig, c.p, p.blue, 0.7))],
        tryOn(p.blue, true), K('Đẹp trai quá con!'), G('Lấy cái này nha em'), keep(p.blue, true), b.pay(), b.bye(p.case),
      ],
    },
    {
      id: 'gl.bluelight', name: 'Hỏi kính chống ánh sáng xanh',
      guest: { looks: [L.office, L.lady, L.student] },
      steps: [
        G('Ngồi máy tính cả ngày, mỏi mắt quá', 2.2, 'talk', 'sad'), ...fromShelf(p.blue), K('Tròng lọc ánh sáng xanh nè anh', 2.2),
        b.give(p.blue), tryOn(p.blue), mirror('Cái này đẹp nè!', 1.2), keep(p.blue), b.pay(), b.bye(p.case),
      ],
    },
    {
      id: 'gl.lens', name: 'Tròng bung ra, lắp lại',
      guest: { looks: [L.worker, L.teen, L.auntie], hold: () => s.props.gold, holdScale: 0.7 },
      steps: [
        G('Tròng kính rớt ra ngoài rồi', 2, 'talk', 'sad'), takeIn(p.gold), bench(2.4, 'wrap', p.lens, p.gold),
        bench(0.8, 'place', p.gold, null, 'Tách!'), b.give(p.gold), K('Lần sau đừng bỏ túi quần nha!', 2.2), b.pay(art.coin(), 0.8), b.bye(p.gold),
      ],
    },
    {
      id: 'gl.price', name: 'Hỏi giá tròng đổi màu rồi về',
      guest: { looks: [L.uncle, L.worker, L.girl] },
      steps: [
        G('Tròng đổi màu đi nắng nhiêu em?', 2.2, 'point'), K('Dạ 1 triệu 8 một cặp'), G('Trời đất!', 1.2, 'talk', 'surprised'),
        G('Để về bàn với bả đã…', 2), b.bye(undefined, 0.8, 'Dạ anh ghé lại nha!'),
      ],
    },
    {
      id: 'gl.extra', name: 'Mua thêm hộp đựng và khăn lau',
      guest: { looks: [L.student, L.office, L.lady] },
      steps: [
        G('Bán em cái hộp kính với khăn lau', 2), K('Chọn màu đi em'),
        [2, (c) => {
          for (let i = 0; i < 3; i++) s.put(p.case, s.spotX + 30 + 14 * i, ON_COUNTER - 4, 0.8, { alpha: 1 - 0.2 * i });
          if (c.g) c.g.rig.pose('point', c.t);
        }],
        b.give(p.case), b.pay(art.coin(), 0.8), b.bye(p.cloth),
      ],
    },
  ];
  return [...chores, ...guests];
}
