// The phone shop's acts: the shopkeeper's chores and the customers' visits.

import type { Texture } from 'pixi.js';
import { COUNTER_TOP_Y, SHOP_FLOOR_Y } from '../../shopGeometry';
import { stepBuilders as b, stepEnvelope } from '../../step/stepBuilders';
import { stepLooks as L } from '../../step/stepLooks';
import type { Step, StepAct, StepContext } from '../../step/stepTypes';
import { twinkle } from '../../step/stepMarks';
import { besideKeeper, facing, stepTalk } from '../shared/stepTalk';
import type { PhoneScene } from './PhoneScene';

const ON_COUNTER = COUNTER_TOP_Y + 4;
const SHELF_Y = SHOP_FLOOR_Y - 126;
const HOOK_Y = SHOP_FLOOR_Y - 176;
const UNDER_Y = SHOP_FLOOR_Y - 60;
const NOTE = 0x3f7fb5;

export function phoneActs(s: PhoneScene): StepAct[] {
  const art = s.art;
  const p = s.props;
  const say = stepTalk(s);
  const { bench, takeIn } = say;
  const G = say.guest;
  const K = say.keeper;
  const lit = art.sceneProp('phoneLit');
  const boxed = art.carryItem('phone');
  const kside = () => besideKeeper(s);
  const fromShelf = (texture: Texture) => say.fetch(() => s.shelfX, SHELF_Y, texture);
  const fromUnder = (texture: Texture): Step => b.take(() => s.keeper.x + 24 * facing(s), UNDER_Y, texture, 0.8, 1.4);

  /** A tempered glass laid on a phone, then the bubbles pressed out with a card. */
  const applyFilm: Step[] = [
    bench(1.4, 'place', p.film, p.flat),
    bench(3, 'stir', p.card, p.flat, undefined, (c) => {
      const x = kside() - 14 + 28 * c.p;
      for (let i = 0; i < 3; i++) if (x < kside() - 10 + 10 * i) c.fx.circle(kside() - 10 + 10 * i, ON_COUNTER - 6, 1.6).stroke({ width: 1, color: 0xffffff });
    }),
  ];
  /** The guest holds something up and looks at it. */
  const look = (texture: Texture, said?: string, d = 2.2, extra?: (c: StepContext) => void): Step => [
    d,
    (c) => {
      if (!c.g) return;
      c.g.rig.pose('stand', c.t);
      const hand = c.g.rig.reach(c.g.a.x + 18 * c.g.a.face, c.g.a.y - 126, 'front', 1);
      c.g.rig.hold(texture, 0.6);
      c.g.rig.lookAt(hand.x, hand.y);
      if (said && c.p > 0.4) {
        s.chat(c.g.rig, c.t, 5, 'stand', 'laugh');
        s.sayLine(said, c.g.rig);
      }
      extra?.(c);
    },
  ];

  const chores: StepAct[] = [
    { id: 'p.film', name: 'Dán kính cường lực, miết bọt khí', at: () => s.kr, steps: [...applyFilm, bench(1.4, 'stand', null, p.flat, 'Láng o!', (c) => twinkle(c, kside(), ON_COUNTER - 8))] },
    {
      id: 'p.charge', name: 'Cắm sạc thử pin', at: () => s.kr,
      steps: [bench(4.6, 'place', p.cable, p.flat, undefined, (c) => {
        const bars = Math.min(4, Math.floor(c.st));
        for (let i = 0; i < bars; i++) c.fx.rect(kside() - 8 + 5 * i, ON_COUNTER - 20, 3, 6).fill(0x5fe07a);
      })],
    },
    {
      id: 'p.speaker', name: 'Bật nhạc test loa', at: () => s.kr,
      steps: [bench(4.6, 'stand', null, p.flat, undefined, (c) => {
        c.k.pose('stand', c.t);
        c.k.look(3 * Math.sin(6 * c.t), 2 * Math.abs(Math.sin(6 * c.t)));
        for (let i = 0; i < 3; i++) {
          const k = (0.8 * c.t + i / 3) % 1;
          const x = kside() + 8 * Math.sin(4 * k + i);
          const y = ON_COUNTER - 14 - 30 * k;
          c.fx.circle(x, y, 2).fill({ color: NOTE, alpha: 1 - k });
          c.fx.moveTo(x + 2, y).lineTo(x + 2, y - 7).stroke({ width: 1.2, color: NOTE, alpha: 1 - k });
        }
      })],
    },
    {
      id: 'p.screen', name: 'Hút màn hình thay màn mới', at: () => s.kr,
      steps: [bench(2, 'offer', p.heatGun, p.flat), bench(3, 'take', p.suction, p.flatOpen)],
    },
    {
      id: 'p.shelf', name: 'Xếp máy mẫu lên kệ', at: () => s.kr,
      steps: [
        b.take(kside, ON_COUNTER - 8, lit), b.to(() => s.shelfX, lit), b.place(() => s.shelfX, SHELF_Y, lit),
        b.to(() => s.kr), b.take(kside, ON_COUNTER - 8, lit), b.to(() => s.shelfX + 24, lit), b.place(() => s.shelfX + 24, SHELF_Y, lit),
      ],
    },
    {
      id: 'p.wipe', name: 'Lau tủ kính', at: () => s.ix(205),
      steps: [say.wipeCase(p.rag)],
    },
    { id: 'p.case', name: 'Treo ốp lưng lên móc', at: () => s.kr, steps: [b.take(kside, ON_COUNTER - 8, p.case), b.to(() => s.shelfX + 12, p.case), b.place(() => s.shelfX + 12, HOOK_Y, p.case)] },
    {
      id: 'p.photo', name: 'Chụp máy mẫu đăng bán online', at: () => s.kr,
      steps: [[4, (c) => {
        s.put(lit, kside() + 10, ON_COUNTER - 2, 0.7, { ay: 1 });
        c.k.pose('stand', c.t);
        c.k.hold(art.phone(), 0.6);
        c.k.reach(kside(), ON_COUNTER - 44, 'front', 1);
        if (c.p > 0.45 && c.p < 0.5) c.fx.circle(kside(), ON_COUNTER - 44, 16).fill({ color: 0xffffff, alpha: 0.8 });
        if (c.p > 0.55) s.sayLine('Đăng lên nhóm liền!', c.k);
      }]],
    },
    {
      id: 'p.live', name: 'Livestream chốt đơn', at: () => s.kr,
      steps: [[6.4, (c) => {
        const x = kside() + 12;
        s.put(p.tripod, x, ON_COUNTER, 0.7, { ay: 1 });
        if (Math.sin(6 * c.t) > 0) c.fx.circle(x + 6, ON_COUNTER - 34, 1.8).fill(0xd9544d);
        s.turn(c.k, x);
        s.chat(c.k, c.t, 3, c.p < 0.5 ? 'talk' : 'wave', 'laugh');
        c.k.hold(c.p < 0.5 ? lit : null, 0.5);
        s.sayLine(c.p < 0.5 ? 'Máy mới về cả nhà ơi!' : 'Chốt đơn nha, freeship!', c.k);
      }]],
    },
    {
      id: 'p.imei', name: 'Tra IMEI trên laptop', at: () => s.laptopX - 30,
      steps: [[4.4, (c) => {
        s.turn(c.k, s.laptopX);
        c.k.pose('work', c.t, 'cash');
        c.k.lookAt(s.laptopX, ON_COUNTER - 20);
        if (c.p > 0.6) s.sayLine('Máy chính hãng, còn bảo hành', c.k);
      }]],
    },
    { id: 'p.warranty', name: 'Dán tem bảo hành lên máy', at: () => s.kr, steps: [bench(3.2, 'place', p.sticker, p.flat)] },
    { id: 'p.cable', name: 'Cuộn dây sạc gọn gàng', at: () => s.kr, steps: [bench(4, 'wrap', p.cable, null)] },
    { id: 'p.tester', name: 'Đo dòng sạc bằng đồng hồ USB', at: () => s.kr, steps: [bench(4.2, 'check', p.cable, p.tester, '2 ampe, sạc zin')] },
    {
      id: 'p.lunch', name: 'Ăn bánh mì trưa', hours: [11, 13.5], w: 1.5, at: () => s.kr,
      steps: [[6, (c) => {
        const bite = (c.st % 1.6) / 1.6;
        c.k.pose('stand', c.t);
        c.k.reach(c.k.x + 14 * facing(s), c.k.y - (bite < 0.5 ? 96 : 116), 'front', 1);
        c.k.hold(p.bread, 0.8);
        c.k.setMood('happy', bite > 0.5 && Math.sin(c.t * 16) > 0);
      }]],
    },
    {
      id: 'p.game', name: 'Chơi game lúc vắng khách', hours: [13, 16], at: () => s.kr,
      steps: [[6, (c) => {
        c.k.pose('stand', c.t);
        c.k.reach(c.k.x + 14 * facing(s), c.k.y - 100 + 2 * Math.sin(20 * c.t), 'front', 1, true);
        c.k.hold(lit, 0.5);
        c.k.setMood(c.p > 0.75 ? 'sad' : 'happy');
        if (c.p > 0.75) s.sayLine('Thua nữa rồi!', c.k);
      }]],
    },
    {
      id: 'p.rainwrap', name: 'Mưa: bọc máy trưng bày gần cửa', rain: true, w: 2, at: () => s.standX + 24,
      steps: [
        b.take(() => s.standX, ON_COUNTER - 14, lit),
        bench(2.6, 'wrap', p.zip, null, 'Mưa tạt ướt hết máy…', (c) => c.k.setMood('sad')),
        b.place(() => s.standX, ON_COUNTER - 14, p.zip),
      ],
    },
    { id: 'p.sim', name: 'Cắt sim, lắp khay sim', at: () => s.kr, steps: [bench(2.2, 'cut', p.sim, null), bench(2.2, 'place', p.pin, p.flat)] },
  ];

  const guests: StepAct[] = [
    {
      id: 'p.buy', name: 'Mua máy mới', w: 2,
      guest: { looks: [L.student, L.worker, L.girl, L.office] },
      steps: [
        G('Cho em coi máy kia', 1.6, 'point'), ...fromShelf(lit), K('Máy mới về, pin trâu lắm'), b.give(lit, 0.6), look(lit),
        G('Lấy máy này nha anh!'), b.pay(), b.bye(boxed),
      ],
    },
    {
      id: 'p.water', name: 'Khách cầm máy rớt nước', w: 1.4,
      guest: { looks: [L.office, L.girl, L.biker], hold: () => s.props.dark, holdScale: 0.6 },
      steps: [
        G('Rớt vô ly trà đá, tắt ngúm luôn!', 2.2, 'talk', 'sad'), takeIn(p.dark, 0.6), K('Đừng sạc nha! Để em tháo ra sấy', 2.2),
        bench(3.4, 'offer', p.heatGun, p.flatOpen, undefined, (c) => {
          if (Math.sin(40 * c.t) > 0) c.fx.circle(kside() + 2, ON_COUNTER - 14, 4).fill({ color: 0xffb060, alpha: 0.6 });
        }),
        [1.8, (c) => {
          s.chat(c.k, c.t, 3, 'stand', 'laugh');
          c.k.hold(lit, 0.6);
          c.k.reach(c.k.x + 14 * facing(s), c.k.y - 110, 'front', 1);
          s.sayLine('Lên nguồn rồi nè!', c.k);
        }],
        b.give(lit, 0.6), G('Trời ơi, cảm ơn anh!', 1.8, 'talk', 'laugh'), b.pay(), b.bye(lit),
      ],
    },
    {
      id: 'p.selfie', name: 'Khách thử máy mới tự sướng',
      guest: { looks: [L.girl, L.bride, L.teen] },
      steps: [
        ...fromShelf(lit), b.give(lit, 0.6),
        look(lit, 'Camera nét quá trời!', 2.6, (c) => {
          if (c.g && c.p > 0.3 && c.p < 0.36) c.fx.circle(c.g.a.x + 18 * c.g.a.face, c.g.a.y - 126, 14).fill({ color: 0xffffff, alpha: 0.8 });
        }),
        G('Để em về suy nghĩ thêm nha', 2), takeIn(lit, 0.6), b.bye(undefined, 0.8, 'Dạ em cứ thong thả'),
      ],
    },
    {
      id: 'p.crack', name: 'Khách gửi máy vỡ màn hình',
      guest: { looks: [L.worker, L.student, L.uncle], hold: () => s.props.crack, holdScale: 0.6 },
      steps: [
        G('Làm rớt, bể màn hình rồi…', 2, 'talk', 'sad'), takeIn(p.crack, 0.6), K('Thay màn 1 triệu 2, chiều ghé lấy nha', 2.4),
        b.place(kside, ON_COUNTER - 6, p.crack, 0.6), b.bye(undefined, 0.8, 'Anh yên tâm nha!'),
      ],
    },
    {
      id: 'p.pickup', name: 'Khách quay lại lấy máy sửa xong',
      guest: { looks: [L.office, L.auntie, L.lady] },
      steps: [
        G('Em lấy máy sửa hôm qua'), K('Dạ xong rồi nè chị', 1.4), ...say.fetch(() => s.kr, ON_COUNTER - 8, lit), b.give(lit, 0.6),
        look(lit, 'Cảm ứng mượt rồi'), b.pay(), b.bye(lit),
      ],
    },
    {
      id: 'p.filmG', name: 'Khách dán cường lực tại chỗ',
      guest: { looks: [L.teen, L.student, L.worker], hold: () => s.art.sceneProp('phoneLit'), holdScale: 0.6 },
      steps: [takeIn(lit, 0.6), K('Dạ 80 nghìn, dán liền'), ...applyFilm, b.give(lit, 0.6), look(lit, 'Không một hạt bụi!'), b.pay(), b.bye(lit)],
    },
    {
      id: 'p.topup', name: 'Mua thẻ cào nạp tiền',
      guest: { looks: [L.worker, L.teen, L.uncle, L.shipper] },
      steps: [G('Bán em cái thẻ 50', 1.4), fromUnder(p.scratch), K('Nè em', 1), b.give(p.scratch), b.pay(), b.bye(p.scratch)],
    },
    {
      id: 'p.charger', name: 'Mua cục sạc với dây cáp',
      guest: { looks: [L.office, L.biker, L.girl] },
      steps: [G('Sạc nhanh loại tốt có không em?', 2), ...fromShelf(p.charger), K('Có, hàng zin nè anh'), b.give(p.charger), b.pay(), b.bye(p.cable)],
    },
    {
      id: 'p.newsim', name: 'Làm sim mới, gắn sim giùm',
      guest: { looks: [L.student, L.lady, L.worker], hold: () => s.props.id, holdScale: 0.8 },
      steps: [
        G('Em làm sim mới', 1.4), K('Cho anh mượn căn cước nha'), takeIn(p.id),
        [2.6, (c) => {
          s.turn(c.k, s.laptopX);
          c.k.pose('work', c.t, 'cash');
          s.put(p.id, kside(), ON_COUNTER - 4, 0.8);
        }],
        bench(2.2, 'place', p.pin, p.sim), b.give(p.id), b.pay(), b.bye(p.sim),
      ],
    },
    {
      id: 'p.bigfont', name: 'Ông cụ nhờ chỉnh chữ to',
      guest: { looks: [L.grandpa, L.granny], hold: () => s.art.sceneProp('phoneLit'), holdScale: 0.6 },
      steps: [
        G('Chữ nhỏ quá, ông đọc hổng thấy', 2.2, 'talk', 'sad'), takeIn(lit, 0.6), bench(3, 'cash', lit, null), b.give(lit, 0.6),
        look(lit, 'Ờ, thấy rõ rồi! Giỏi quá con', 2.6), b.bye(lit, 0.8, 'Dạ không có gì ông ơi!'),
      ],
    },
    {
      id: 'p.kid', name: 'Bé nghịch máy trưng bày',
      guest: { looks: [L.mom, L.auntie], with: { look: L.kid2, kid: true, dx: -36 } },
      steps: [
        G('Cho chị xem cái ốp lưng'), ...fromShelf(p.case), b.give(p.case),
        [2.2, (c) => {
          const kid = c.g2;
          if (!kid) return;
          kid.rig.pose('stand', c.t);
          kid.rig.reach(s.standX, ON_COUNTER - 10, 'front', stepEnvelope(c.st, 2.2, 0.5, 0.1));
          if (c.p > 0.5) kid.rig.hold(lit, 0.5);
          kid.rig.setMood('laugh');
        }],
        [2, (c) => {
          if (!c.g) return;
          if (c.g2) c.g.a.face = c.g2.a.x > c.g.a.x ? 1 : -1;
          s.chat(c.g.rig, c.t, 5, 'point', 'angry');
          s.sayLine('Bin! Để máy xuống coi!', c.g.rig);
          c.g2?.rig.hold(c.p < 0.6 ? lit : null, 0.5);
        }],
        b.pay(), b.bye(p.case),
      ],
    },
    {
      id: 'p.tradein', name: 'Thu máy cũ đổi máy mới',
      guest: { looks: [L.office, L.uncle, L.teen], hold: () => s.art.sceneProp('phoneLit'), holdScale: 0.6 },
      steps: [
        G('Máy cũ này đổi lên máy mới được không?', 2.2), K('Để em kiểm tra máy', 1.4), takeIn(lit, 0.6), bench(2.4, 'check', lit, p.tester),
        K('Máy trầy nhẹ, thu 3 triệu nha anh', 2.2), G('Thêm chút nữa đi em!', 1.6), K('Thôi 3 triệu 2, chốt!', 1.8, 'talk', 'laugh'),
        [1.2, (c) => {
          if (!c.g) return;
          s.faceEachOther(c.g);
          const x = (c.k.x + c.g.a.x) / 2;
          const y = COUNTER_TOP_Y - 14 + 4 * Math.sin(14 * c.t);
          c.k.pose('stand', c.t);
          c.g.rig.pose('stand', c.t);
          c.k.reach(x, y, 'front', stepEnvelope(c.st, 1.2));
          c.g.rig.reach(x, y, 'front', stepEnvelope(c.st, 1.2));
          c.k.hold(null);
        }],
        b.give(boxed), b.pay(), b.bye(boxed),
      ],
    },
    {
      id: 'p.earbuds', name: 'Khách đeo thử tai nghe',
      guest: { looks: [L.teen, L.student, L.girl] },
      steps: [
        G('Tai nghe không dây có không anh?', 2), ...fromShelf(p.buds), b.give(p.buds), K('Đeo thử đi em', 1.4),
        [2.4, (c) => {
          if (!c.g) return;
          c.g.rig.pose('stand', c.t);
          c.g.rig.hold(null);
          s.on(c.g.rig, p.bud, -4, -160, 1);
          c.g.rig.look(0, 3 * Math.abs(Math.sin(7 * c.t)));
          c.g.rig.setMood('laugh', c.p > 0.4);
          if (c.p > 0.4) s.sayLine('Bass đã quá!', c.g.rig);
        }],
        b.pay(), b.bye(p.buds),
      ],
    },
    {
      id: 'p.battery', name: 'Máy hao pin, thay pin',
      guest: { looks: [L.auntie, L.office, L.worker], hold: () => s.art.sceneProp('phoneLit'), holdScale: 0.6 },
      steps: [
        G('Sạc đầy mà xài nửa ngày là hết', 2.2, 'talk', 'sad'), takeIn(lit, 0.6), K('Pin chai rồi chị, thay pin nha', 2),
        bench(3.4, 'wrap', art.sceneProp('screwdriver'), p.flatOpen), b.give(lit, 0.6), b.pay(), b.bye(lit),
      ],
    },
    {
      id: 'p.rainbag', name: 'Khách xin túi bọc điện thoại đi mưa', rain: true, w: 2,
      guest: { looks: [L.wet, L.biker, L.shipper] },
      steps: [G('Có túi chống nước không anh?', 1.8), fromUnder(p.zip), b.give(p.zip), look(p.zip), b.pay(art.coin(), 0.8), b.bye(p.zip)],
    },
    {
      id: 'p.parcel', name: 'Shipper giao thùng linh kiện',
      guest: { looks: [L.shipper], hold: () => s.props.parcel, holdScale: 0.9 },
      steps: [
        G('Hàng của anh Tuấn nè!', 1.8), K('Ờ để đó em', 1.4), takeIn(p.parcel, 0.9),
        b.place(() => s.keeper.x + 24 * facing(s), UNDER_Y, p.parcel, 0.9), K('Cảm ơn em nha!', 1.4), b.bye(),
      ],
    },
    {
      id: 'p.password', name: 'Khách quên mật khẩu máy',
      guest: { looks: [L.auntie, L.granny, L.uncle], hold: () => s.art.sceneProp('phoneLit'), holdScale: 0.6 },
      steps: [
        G('Quên mật khẩu, bấm hoài không vô!', 2.2, 'talk', 'sad'), takeIn(lit, 0.6), bench(3.6, 'cash', lit, p.laptop),
        K('Xong rồi, lần sau ghi ra giấy nha', 2.2), b.give(lit, 0.6), b.pay(), b.bye(lit),
      ],
    },
    {
      id: 'p.compare', name: 'Khách so hai máy hỏi giá',
      guest: { looks: [L.office, L.lady, L.student] },
      steps: [
        [4.4, (c) => {
          s.put(lit, s.spotX + 24, ON_COUNTER, 0.7, { ay: 1 });
          s.put(p.dark, s.spotX + 52, ON_COUNTER, 0.7, { ay: 1 });
          if (c.g) s.faceEachOther(c.g);
          s.chat(c.k, c.t, 3, 'point');
          s.sayLine(c.p < 0.5 ? 'Máy này 8 triệu, camera đẹp' : 'Máy này 5 triệu, pin lâu', c.k);
        }],
        G('Hmm… để em hỏi ý vợ', 2), G('Khó chọn quá ta…', 1.8, 'talk', 'sad'), b.bye(),
      ],
    },
  ];
  return [...chores, ...guests];
}
