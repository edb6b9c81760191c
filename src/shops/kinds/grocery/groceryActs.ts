// The grocery's acts: the grocer's chores and the neighbourhood's shopping.

import { act, guestAct, type Routine, type ScriptAct } from '../../script/scriptTypes';
import { castOf } from '../../script/scriptLooks';
import { SHOP_FLOOR_Y } from '../../shopGeometry';
import { scriptTalk } from '../shared/scriptTalk';
import type { GroceryScene } from './GroceryScene';

const MAX_INSIDE = 4;
const INCENSE_AGAIN = 60;
const POINT_Y = SHOP_FLOOR_Y - 110;
const TOP_SHELF = SHOP_FLOOR_Y - 196;

export function groceryActs(s: GroceryScene): ScriptAct[] {
  const art = s.art;
  const p = s.props;
  const rand = () => s.rand();
  const crate = art.carryItem('crate');
  const bag = art.carryItem('bag');
  const bottle = art.sceneProp('bottle');

  const { reachAt } = scriptTalk(s);
  const sayFor = s.sayFor.bind(s);
  const guestSays = s.guestSays.bind(s);

  const chores: ScriptAct[] = [
    act('taphoa.demket', 'Đếm két nước ngọt', function* () {
      const counts = ['Một…', 'hai…', 'ba…', 'bốn…'].slice(0, s.insideN);
      for (let n = 0; n < counts.length; n++) {
        yield* s.kTo(s.right(60));
        yield* sayFor(counts[n], 0.7, 'point', () => s.kf(s.right(26)));
      }
      yield* sayFor(`Còn ${s.insideN} két, mai gọi thêm`, 1.2);
    }, { ok: () => s.insideN > 0 }),
    act('taphoa.maytinh', 'Bấm máy tính cộng sổ', function* () {
      yield* s.kTo(s.ix(175));
      s.kf(s.keeper.x - 10);
      yield* s.wait(3.4, (_q, n) => {
        s.kp('work', 'cash');
        s.kh(p.calculator, 0.7);
        if (n > 1.8) s.kSay('Hôm nay lời được mấy chục…', null);
      });
    }),
    act('taphoa.soNo', 'Dò sổ nợ', function* () {
      yield* s.kTo(s.ix(190));
      yield* s.wait(3.6, (_q, n) => {
        s.kp('work', 'wrap');
        s.kh(p.ledger, 0.7);
        if (n > 1.5) s.kSay('Bà Tư còn thiếu 85 ngàn…', null);
      });
    }),
    act('taphoa.goinuoc', 'Gọi điện đặt nước', function* () {
      yield* s.kTo(s.ix(200));
      yield* s.wait(3.6, (_q, n) => {
        s.kp('phone');
        s.kh(art.phone(), 0.6);
        s.kSay(n < 2.2 ? 'Alo, mai giao chị 2 bình nước nha' : 'Ừ, sáng sớm nha em', null);
      });
    }),
    act('taphoa.date', 'Xem hạn sử dụng', function* () {
      yield* reachAt(s.ix(140), POINT_Y, 0.7, null, bottle);
      yield* s.wait(2.4, (_q, n) => {
        s.kp('stand');
        s.kh(bottle, 0.9);
        s.kr(s.keeper.x + 14 * Math.sign(s.keeper.scale.x), s.keeper.y - 120);
        if (n > 1) s.kSay('Còn hạn tới tháng sau…', null);
      });
      yield* reachAt(s.ix(140), POINT_Y, 0.7, bottle, null);
    }),
    act('taphoa.quat', 'Ngồi quạt cho đỡ nóng', function* () {
      yield* s.sit(s.ix(200), 4.5, -1, (_q) => {
        s.kp('fan');
        s.kh(p.fanHand, 0.8);
        s.km('sad');
        if (_q < 2 / 4.5) s.kSay('Nóng muốn xỉu…', null);
      });
    }, { hours: [10.5, 16], weather: 'dry' }),
    act('taphoa.nhang', 'Thắp nhang ông Địa', function* () {
      yield* s.kTo(s.ix(14) + 30);
      s.kf(s.ix(14));
      yield* s.wait(1, () => {
        s.kp('stand');
        s.kh(p.incense, 0.8);
        s.kr(s.ix(14) + 10, SHOP_FLOOR_Y - 60);
      });
      yield* s.wait(2.4, (_q, n) => {
        s.kp('stand');
        s.kh(p.incense, 0.8);
        s.kr(s.keeper.x - 12, s.keeper.y - 110 + 14 * Math.abs(Math.sin((n / 0.8) * Math.PI)));
        s.puff(s.keeper.x - 14, s.keeper.y - 140, s.t, { n: 3, size: 2.5, color: 0xd8d2c8, alpha: 0.5 });
      });
      yield* s.wait(0.9, () => {
        s.kp('stand');
        s.kr(s.ix(14), SHOP_FLOOR_Y - 84);
      });
      s.litAt = s.t;
    }, { hours: [5.5, 9.5], weight: 2, ok: () => s.t - s.litAt > INCENSE_AGAIN }),
    act('taphoa.antrua', 'Ăn cơm trưa', function* () {
      s.tmp(p.bowlNoodle, s.cx(s.ix(205)) - 18, s.baseY - 50, { scale: 0.8 });
      yield* s.sit(s.ix(205), 6, -1, (_q, n) => {
        const bite = (n % 1.5) / 1.5;
        s.kh(art.sceneProp('chopsticks'), 0.6);
        s.kr(s.keeper.x - 16, s.keeper.y - (bite < 0.5 ? 70 + 50 * bite : 95));
        s.km('laugh', bite > 0.5);
      });
    }, { hours: [11, 13.5], weight: 2 }),
    act('taphoa.ngugat', 'Ngủ gật trên ghế', function* () {
      yield* s.sit(s.ix(210), 6, -1, () => {
        s.km('calm');
        s.keeper.lookAt(s.keeper.x - 20, s.keeper.y + 10 * Math.sin(1.3 * s.t));
        if (Math.sin(1.3 * s.t) > 0) s.say('Khò… khò…', s.keeper);
      });
    }, { hours: [12.5, 15] }),
    act('taphoa.luotdt', 'Lướt điện thoại', function* () {
      yield* s.kTo(s.ix(160));
      yield* s.wait(4, (_q, n) => {
        s.kp('phone');
        s.kh(art.sceneProp('phoneLit'), 0.5);
        s.km(n > 2.2 && n < 3.2 ? 'laugh' : 'happy', n > 2.2 && n < 3.2);
      });
    }),
    act('taphoa.doihang', 'Dời hàng ở cửa vào trong (mưa)', function* () {
      yield* s.kTo(s.door - 10);
      yield* s.kTo(s.ix(200) + 30, { speed: 55, tex: crate, scale: 0.7, mode: 'chest' });
      yield* sayFor('Mưa gì mưa dữ vậy trời', 1.4);
    }, { weather: 'rain', weight: 2 }),
    act('taphoa.demtien', 'Đếm tiền cuối ngày', function* () {
      yield* s.sit(s.ix(200), 4.6, -1, (_q) => {
        s.kp('work', 'cash');
        s.kh(art.bill(), 0.7);
        s.kSay(_q < 0.5 ? 'Hai trăm… hai trăm rưỡi…' : 'Đủ tiền lấy hàng mai rồi', null);
      });
    }, { hours: [18, 23], weight: 2 }),
    act('taphoa.beket', 'Bê két nước ngoài cửa vào', function* () {
      const x = s.cx(s.stackX + (s.stackX > s.door ? -30 : 30));
      yield* s.kTo(x);
      yield* s.wait(0.7, (q) => {
        s.kp('stand');
        s.kr(s.stackX, SHOP_FLOOR_Y + 36 - 30 * s.stackN, Math.min(1, q / 0.3));
      });
      s.stackN = Math.max(0, s.stackN - 1);
      yield* s.kTo(s.right(40), { speed: 55, tex: crate, scale: 0.7, mode: 'chest' });
      yield* s.wait(0.9, (q) => {
        s.kp('stand');
        s.kh(q < 0.6 ? crate : null, 0.7);
        s.kr(s.right(26), SHOP_FLOOR_Y - 34 - 26 * s.insideN, 1, true);
      });
      s.insideN = Math.min(MAX_INSIDE, s.insideN + 1);
    }, { weight: 3, ok: () => s.stackN > 0 && s.insideN < MAX_INSIDE && s.drop === 'wait' }),
    act('taphoa.tulanh', 'Xếp nước ngọt vào tủ lạnh', function* () {
      for (let n = 0; n < 3; n++) {
        yield* reachAt(s.right(40), SHOP_FLOOR_Y - 60 - 26 * s.insideN, 0.7, null, bottle);
        yield* reachAt(s.right(228) - 20 * Math.sign(s.right(228) - s.right(40)), SHOP_FLOOR_Y - 180 + 28 * n, 0.8, bottle, null);
      }
    }, { ok: () => s.insideN > 0 }),
    act('taphoa.xepmi', 'Xếp mì gói lên kệ', function* () {
      const x = s.ix(80);
      yield* s.kTo(x + 30);
      s.tmp(crate, x, SHOP_FLOOR_Y, { scale: 0.7, back: true, z: 2 });
      s.tmp(p.carton, x, SHOP_FLOOR_Y - 30, { scale: 0.8, back: true, z: 3 });
      for (let n = 0; n < 3; n++) {
        yield* reachAt(x + 30, SHOP_FLOOR_Y - 50, 0.7, null, p.noodle);
        yield* reachAt(x + 10 * n + 30, TOP_SHELF, 0.8, p.noodle, null);
        s.tmp(p.noodle, s.cx(x + 10 * n + 30) + 22 * Math.sign(s.keeper.scale.x), TOP_SHELF + 10, { back: true, z: 4 + n });
      }
    }),
    act('taphoa.lautu', 'Lau cửa tủ lạnh', function* () {
      const fridge = s.right(228);
      yield* s.kTo(fridge - 30 * Math.sign(fridge - s.keeper.x));
      yield* s.wait(3.2, (q) => {
        s.kf(fridge);
        s.kp('stand');
        s.kh(p.rag, 0.8);
        s.kr(fridge + 8 * Math.cos(8 * s.t), SHOP_FLOOR_Y - 70 - 80 * q + 8 * Math.sin(8 * s.t));
      });
    }),
    act('taphoa.quet', 'Quét vụn bánh dưới sàn', function* () {
      const crumbs = [
        [120, 0xf3c64b],
        [150, 0xd9544d],
        [170, 0xf2ede0],
      ].map(([x, color]) => ({ x: s.ix(x), color, sprite: s.tmp(p.egg, s.ix(x), SHOP_FLOOR_Y - 2, { scale: 0.4, z: 1170 }) }));
      for (const crumb of crumbs) crumb.sprite.tint = crumb.color;
      for (const crumb of crumbs) {
        yield* s.sweep(crumb.x - 30, 1.2, (q) => {
          if (q > 0.7) {
            crumb.sprite.visible = false;
            s.burst(crumb.x, SHOP_FLOOR_Y - 4, s.t * 2, crumb.color, 4, 10);
          }
        });
      }
      yield* s.wait(1.2, () => {
        s.kp('stand');
        s.kh(art.carryItem('broom'), 1.3);
        s.keeper.holdBack(p.dustpan, 0.6);
        s.kr(s.keeper.x + 20, SHOP_FLOOR_Y - 40, 1, true);
      });
    }),
    act('taphoa.phuibui', 'Phủi bụi kệ bằng chổi lông gà', function* () {
      for (const [x, up] of [[70, 150], [150, 108], [120, 196]]) {
        yield* s.kTo(s.ix(x));
        yield* s.wait(1.4, () => {
          s.kp('stand');
          s.kh(p.duster, 0.8);
          const hand = s.kr(s.keeper.x + 20 * Math.sign(s.keeper.scale.x) + 8 * Math.sin(12 * s.t), SHOP_FLOOR_Y - up);
          s.burst(hand.x, hand.y, s.t * 1.5, 0xc9b89a, 5, 12);
        });
      }
    }),
    act('taphoa.treobimbim', 'Treo dây bim bim', function* () {
      yield* reachAt(s.ix(180), POINT_Y, 0.7, null, art.sceneProp('snack'));
      yield* s.kTo(s.ix(110), { tex: art.sceneProp('snack') });
      yield* s.wait(1.6, (q) => {
        s.kp('stand');
        s.kh(q < 0.7 ? art.sceneProp('snack') : null, 0.9);
        s.kr(s.keeper.x + 16 * Math.sign(s.keeper.scale.x), TOP_SHELF - 10, Math.min(1, q * 3));
      });
      s.tmp(art.sceneProp('snack'), s.keeper.x + 16 * Math.sign(s.keeper.scale.x), TOP_SHELF + 20, { back: true, z: 5 });
    }),
    act('taphoa.xeptrung', 'Nhặt trứng ra vỉ', function* () {
      const tray = s.ix(112);
      const from = s.ix(140);
      s.tmp(crate, from, SHOP_FLOOR_Y - 66, { scale: 0.9, back: true, z: 2 });
      s.tmp(p.carton, from, SHOP_FLOOR_Y - 96, { scale: 0.6, back: true, z: 3 });
      for (let n = 0; n < 4; n++) {
        yield* reachAt(from - 22, SHOP_FLOOR_Y - 104, 0.6, null, p.egg, 0.8);
        yield* reachAt(tray - 6 + 4 * n - 22, SHOP_FLOOR_Y - 100, 0.6, p.egg, null, 0.8);
      }
    }),
    act('taphoa.lausan', 'Lau sàn ướt (mưa)', function* () {
      for (let n = 0; n < 3; n++) {
        const x = s.cx(s.door - 60 + 50 * n);
        const patch = s.tmp(p.ice, x + 26, SHOP_FLOOR_Y + 2, { scale: 1.4, z: 1169 });
        patch.tint = 0x7fb6d9;
        yield* s.sweep(x, 1.3, (q) => (patch.alpha = 0.5 * (1 - q)), p.mop);
      }
    }, { weather: 'rain', weight: 2 }),
  ];

  const guests: ScriptAct[] = [
    guestAct('taphoa.minuoc', 'Khách mua mì + nước', () => [castOf(rand() < 0.5 ? 'auntie' : 'worker', rand)], function* ([g]) {
      yield* guestSays(g, 'Lấy chị gói mì với chai nước', 1.6);
      yield* reachAt(s.ix(110), TOP_SHELF, 0.7, null, art.sceneProp('snack'));
      yield* reachAt(s.ix(160), POINT_Y, 0.7, art.sceneProp('snack'), bottle);
      yield* s.wait(1.2, () => {
        s.kp('work', 'wrap');
        s.kh(bag, 0.8);
      });
      yield* s.sell(g, bag);
    }, { weight: 2 }),
    guestAct('taphoa.keoxu', 'Con nít mua kẹo bằng tiền xu', () => [castOf('kid', rand)], function* ([g]) {
      yield* s.gTo(g, s.ix(40) + 16);
      yield* s.wait(1.8, () => {
        g.rig.pose('work', s.t, 'take');
        g.rig.setMood('laugh');
        g.held = art.sceneProp('lollipop');
      });
      yield* s.kTo(s.serveX(g));
      yield* s.pass(g.rig, s.keeper, p.coins, 0.8);
      yield* sayFor('Một, hai, ba…', 0.8, 'work');
      yield* sayFor('Đủ rồi nè con', 0.8);
    }, { weight: 2 }),
    guestAct('taphoa.ga', 'Khách đổi bình ga', () => [castOf('uncle', rand)], function* ([g]) {
      yield* guestSays(g, 'Chị ơi đổi bình ga', 1.4);
      yield* sayFor('Có liền anh ơi', 1.2);
      yield* s.kTo(s.right(58));
      s.gasN = Math.max(0, s.gasN - 1);
      yield* s.kTo(s.serveX(g), { speed: 42, tex: p.gas, mode: 'chest' });
      yield* sayFor('Van em khoá chặt rồi nha', 1.4);
      yield* s.pass(g.rig, s.keeper, art.bill(), 0.9);
      g.held = p.gas;
      g.mode = 'chest';
    }, { ok: () => s.gasN > 0 }),
    guestAct('taphoa.giaoga', 'Giao bình ga', () => [castOf('rider', rand, { hold: p.gas, mode: 'chest' })], function* ([g]) {
      yield* guestSays(g, 'Ga tới đây chị ơi!', 1.4);
      yield* s.gTo(g, s.right(58 + 20 * s.gasN) - 16);
      g.held = null;
      s.gasN = Math.min(2, s.gasN + 1);
      yield* s.kTo(s.serveX(g));
      yield* s.pass(s.keeper, g.rig, art.bill(), 0.9);
      yield* guestSays(g, 'Cảm ơn chị, em đi nha', 1.2);
    }, { ok: () => s.gasN < 2, weight: 2 }),
    guestAct('taphoa.ghino', 'Khách mua chịu, ghi sổ', () => [castOf('auntie', rand)], function* ([g]) {
      yield* guestSays(g, 'Lấy chị chai dầu ăn', 1.4);
      yield* s.sell(g, p.oil, { pay: 'none', thanks: '' });
      yield* guestSays(g, 'Ghi sổ giùm chị, cuối tháng trả nha', 1.8);
      yield* sayFor('Dạ, để em ghi', 1);
      yield* s.wait(2.4, () => {
        s.kp('work', 'wrap');
        s.kh(p.ledger, 0.7);
        s.kSay('Chị Ba: dầu ăn 45 ngàn', null);
      });
    }),
    guestAct('taphoa.hethang', 'Hỏi món hết hàng', () => [castOf('office', rand)], function* ([g]) {
      yield* guestSays(g, 'Có bán pin tiểu không em?', 1.6);
      for (const x of [60, 130, 190]) yield* reachAt(s.ix(x), POINT_Y, 0.9);
      yield* sayFor('Hết rồi anh ơi, mai em lấy thêm', 1.6);
      yield* guestSays(g, 'Ờ thôi để mai ghé', 1.2);
    }),
    guestAct('taphoa.binhnuoc', 'Khách mua bình nước', () => [castOf('uncle', rand)], function* ([g]) {
      yield* guestSays(g, 'Cho anh một bình nước', 1.4);
      yield* s.gTo(g, s.ix(66 + 22 * (s.jugN - 1)) + 20);
      yield* s.kTo(s.serveX(g));
      yield* s.pass(g.rig, s.keeper, art.bill(), 0.9);
      s.jugN = Math.max(0, s.jugN - 1);
      g.held = p.jug;
      g.mode = 'shoulder';
    }, { ok: () => s.jugN > 0 }),
    guestAct('taphoa.giaonuoc', 'Anh giao bình nước 20 lít', () => [castOf('rider', rand, { hold: p.jug, mode: 'shoulder' })], function* ([g]) {
      yield* guestSays(g, 'Nước tới chị ơi!', 1.4);
      yield* sayFor('Để vô góc kia giùm chị', 1.2);
      yield* s.gTo(g, s.ix(66 + 22 * s.jugN) + 20);
      g.held = null;
      s.jugN = Math.min(2, s.jugN + 1);
      yield* s.kTo(s.serveX(g));
      yield* s.pass(s.keeper, g.rig, art.bill(), 0.9);
      yield* guestSays(g, 'Vỏ bình cũ em lấy luôn nha', 1.4);
    }, { ok: () => s.jugN < 2, weight: 2 }),
    guestAct('taphoa.aomua', 'Trú mưa, mua áo mưa', () => [castOf(rand() < 0.5 ? 'office' : 'student', rand)], function* ([g]) {
      yield* guestSays(g, 'Mưa quá, có áo mưa không chị?', 1.6);
      yield* sayFor('Có nè, mười lăm ngàn', 1.2);
      yield* reachAt(s.ix(110), TOP_SHELF, 0.7, null, p.ponchoPack);
      yield* s.sell(g, p.ponchoPack, { thanks: '' });
      yield* s.wait(1.2, () => g.rig.pose('work', s.t, 'tear'));
      g.held = null;
      const poncho = s.tmp(art.poncho(0x7fb6d9), 0, -60, { scale: 0 });
      g.rig.addChild(poncho);
      yield* s.wait(0.9, (q) => poncho.scale.set(q));
      yield* guestSays(g, 'Vậy là đi được rồi', 1.2);
    }, { weather: 'rain', weight: 3 }),
    guestAct('taphoa.banhmi', 'Học sinh mua bánh + sữa đi học', () => [castOf('student', rand)], function* ([g]) {
      yield* guestSays(g, 'Cô ơi bánh mì với hộp sữa, lẹ lẹ con trễ học!', 2);
      yield* s.kTo(s.ix(110), { speed: 100 });
      yield* reachAt(s.ix(110), TOP_SHELF, 0.55, null, p.bread);
      yield* s.kTo(s.right(228), { speed: 100, tex: p.bread });
      yield* reachAt(s.right(228), POINT_Y, 0.55, p.bread, p.milk);
      yield* s.kTo(s.serveX(g), { speed: 100, tex: bag });
      yield* s.pass(s.keeper, g.rig, bag, 0.8, 0.8);
      g.held = bag;
      yield* s.pass(g.rig, s.keeper, art.bill(), 0.9, 0.8);
      yield* sayFor('Đi học ngoan nha con', 1, 'wave');
    }, { hours: [6, 8.5], weight: 3 }),
    guestAct('taphoa.trung', 'Khách mua trứng lẻ', () => [castOf('auntie', rand)], function* ([g]) {
      yield* guestSays(g, 'Bán chị năm cái trứng', 1.4);
      for (const count of ['Một', 'hai', 'ba', 'bốn', 'năm']) {
        yield* reachAt(s.ix(112), SHOP_FLOOR_Y - 100, 0.45, null, p.egg, 0.8);
        yield* sayFor(count, 0.4, 'work', () => s.kh(bag, 0.7));
      }
      yield* s.sell(g, bag, { thanks: 'Cầm nhẹ tay nha chị' });
    }),
    guestAct('taphoa.duong', 'Cân đường cho khách', () => [castOf(rand() < 0.5 ? 'granny' : 'auntie', rand)], function* ([g]) {
      yield* guestSays(g, 'Cân cho một ký đường', 1.4);
      const sack = s.right(98);
      const at = s.cx(sack - 40 * Math.sign(sack - s.spot.x));
      yield* s.kTo(at);
      s.tmp(art.sceneProp('riceScale'), at, SHOP_FLOOR_Y, { scale: 0.6, z: 1160 });
      const sugar = s.tmp(p.sugarBag, at, SHOP_FLOOR_Y - 40, { scale: 0.6, z: 1161 });
      for (let n = 0; n < 2; n++) {
        yield* s.wait(1, (q) => {
          s.kf(sack);
          s.kp('work', 'scoop');
          s.kh(art.sceneProp('scoop'), 0.7);
          sugar.scale.set(0.6 + 0.2 * (n + q));
          s.stream(at + 10, SHOP_FLOOR_Y - 70, at, SHOP_FLOOR_Y - 46, s.t, 0xfdfaf0, 5);
        });
      }
      yield* sayFor('Dư chút, tính một ký nha', 1.4, 'point', () =>
        s.fx.moveTo(at, SHOP_FLOOR_Y - 30).lineTo(at + 8 * Math.sin(6 * s.t), SHOP_FLOOR_Y - 40).stroke({ width: 1.4, color: 0xd9544d }));
      yield* s.wait(0.8, () => s.kp('work', 'wrap'));
      sugar.visible = false;
      yield* s.sell(g, p.sugarBag);
    }),
    guestAct('taphoa.trano', 'Khách trả nợ', () => [castOf('uncle', rand)], function* ([g]) {
      yield* guestSays(g, 'Anh trả tiền nợ tuần rồi nè', 1.6);
      yield* sayFor('Để em dò sổ coi', 1.2);
      yield* sayFor('Một trăm hai chục ngàn anh', 1.8, 'work', () => s.kh(p.ledger, 0.7));
      yield* s.kTo(s.serveX(g));
      yield* s.pass(g.rig, s.keeper, p.cash, 0.8);
      yield* sayFor('Gạch rồi nha, hết nợ!', 1.6, 'work', () => {
        s.kh(p.ledger, 0.7);
        g.rig.setMood('laugh', true);
        s.km('laugh', true);
      });
    }),
    guestAct('taphoa.thecao', 'Mua thẻ cào điện thoại', () => [castOf(rand() < 0.5 ? 'student' : 'worker', rand)], function* ([g]) {
      yield* guestSays(g, 'Cho em cái thẻ Viettel 50', 1.6);
      yield* s.sell(g, p.card, { thanks: '' });
      yield* s.wait(1.8, () => {
        g.rig.pose('work', s.t, 'tear');
        const hand = g.rig.reach(g.a.x + 16 * g.a.face, g.a.y - 90);
        s.burst(hand.x, hand.y, s.t * 3, 0x9aa3ad, 4, 8);
      });
      g.held = null;
      yield* s.wait(1.6, () => {
        g.rig.hold(art.phone(), 0.6);
        s.gSay(g, 'Nạp được rồi, cảm ơn chị', 'phone');
      });
      g.rig.hold(null);
    }),
    guestAct('taphoa.nuocda', 'Mua bịch nước đá', () => [castOf('worker', rand)], function* ([g]) {
      yield* guestSays(g, 'Chị ơi bịch đá', 1.2);
      const fridge = s.right(228);
      yield* reachAt(fridge - 20 * Math.sign(fridge - s.spot.x), SHOP_FLOOR_Y - 70, 0.9, null, p.ice);
      yield* s.wait(0.6, () => s.puff(fridge, SHOP_FLOOR_Y - 80, s.t, { color: 0xdff0f8, n: 4, size: 4, rise: 20 }));
      yield* s.sell(g, p.ice, { pay: 'coin', thanks: 'Năm ngàn nha anh' });
    }, { hours: [9, 18], weather: 'dry' }),
    guestAct('taphoa.nuocmam', 'Mua nước mắm, dầu ăn', () => [castOf('auntie', rand)], function* ([g]) {
      yield* guestSays(g, 'Lấy chai nước mắm với chai dầu', 1.6);
      yield* reachAt(s.ix(60), POINT_Y, 0.7, null, p.fishSauce);
      yield* reachAt(s.ix(90), POINT_Y, 0.7, p.fishSauce, p.oil);
      yield* s.wait(1.2, () => {
        s.kp('work', 'wrap');
        s.kh(bag, 0.8);
      });
      yield* s.sell(g, bag);
    }),
    guestAct('taphoa.doitien', 'Đổi tiền lẻ', () => [castOf('office', rand)], function* ([g]) {
      yield* guestSays(g, 'Đổi giùm anh tờ năm trăm ra lẻ', 1.6);
      yield* sayFor('Được anh', 0.8);
      yield* s.kTo(s.serveX(g));
      yield* s.pass(g.rig, s.keeper, art.bill(), 0.9);
      yield* sayFor('Một, hai, ba, bốn, năm…', 2.2, 'work', () => s.kh(p.cash, 0.7));
      yield* s.pass(s.keeper, g.rig, p.cash, 0.8);
      yield* guestSays(g, 'Cảm ơn em nha', 1);
    }),
    guestAct('taphoa.monap', 'Con nít nhờ mở nắp chai', () => [castOf('kid', rand)], function* ([g]) {
      yield* guestSays(g, 'Bán con chai nước ngọt', 1.4);
      yield* reachAt(s.right(228) - 20 * Math.sign(s.right(228) - s.spot.x), POINT_Y, 0.7, null, bottle);
      yield* s.sell(g, bottle, { pay: 'coin', thanks: '' });
      yield* s.wait(1.8, (_q, n) => {
        g.rig.pose('work', s.t, 'tear');
        g.rig.setMood('sad');
        if (n > 1) s.say('Cô ơi mở không được…', g.rig);
      });
      yield* s.pass(g.rig, s.keeper, bottle, 0.8, 0.8);
      yield* s.wait(0.8, () => {
        s.kp('work', 'stir');
        s.kh(bottle, 0.8);
        s.burst(s.keeper.x + 16 * Math.sign(s.keeper.scale.x), s.keeper.y - 120, s.t * 2, 0xdff0f8, 6, 8);
      });
      yield* s.pass(s.keeper, g.rig, bottle, 0.8, 0.8);
      g.held = bottle;
      yield* guestSays(g, 'Con cảm ơn cô!', 1.2);
    }),
    guestAct('taphoa.mecon', 'Mẹ dắt con mua sữa', () => [castOf('lady', rand), castOf('kid', rand, { dx: -40 })], function* ([mom, kid]) {
      yield* s.wait(1.6, () => {
        kid.rig.pose('point', s.t);
        s.gSay(kid, 'Mẹ ơi con muốn uống sữa!', 'point');
      });
      yield* guestSays(mom, 'Thôi được, một hộp thôi nha', 1.4);
      const fridge = s.right(228);
      yield* reachAt(fridge - 20 * Math.sign(fridge - s.spot.x), POINT_Y, 0.7, null, p.milk);
      yield* s.kTo(s.serveX(kid), { tex: p.milk });
      yield* s.pass(s.keeper, kid.rig, p.milk, 0.8);
      kid.held = p.milk;
      yield* s.kTo(s.serveX(mom));
      yield* s.pass(mom.rig, s.keeper, art.bill(), 0.9);
      yield* s.wait(1.2, () => {
        s.gSay(kid, 'Con cảm ơn cô!');
        s.kp('wave');
      });
    }),
  ];
  return [...chores, ...guests];
}
