// The grocery's acts: the grocer's chores and the neighbourhood's shopping.

import { act, guestAct, type Routine, type ScriptAct } from '../../script/scriptTypes';
import { castOf } from '../../script/scriptLooks';
import type { ShopGuest } from '../../script/ShopGuest';
import { SHOP_FLOOR_Y } from '../../shopGeometry';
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

  /** Walks to x and reaches 22 px ahead at height y, swapping what it holds halfway. */
  function* reachAt(x: number, y: number, d = 0.7, from: Parameters<typeof s.kh>[0] = null, to: Parameters<typeof s.kh>[0] = null, scale = 0.9): Routine {
    yield* s.kTo(x, { tex: from, scale });
    const ahead = s.keeper.scale.x < 0 ? -22 : 22;
    yield* s.wait(d, (q) => {
      s.kp('stand');
      s.kr(s.keeper.x + ahead, y, Math.min(1, q / 0.25, (1 - q) / 0.2));
      s.kh(q < 0.5 ? from : to, scale);
    });
  }

  function* sayFor(text: string, d: number, pose: string | null = 'talk', callback?: (q: number) => void): Routine {
    yield* s.wait(d, (q) => {
      s.kSay(text, pose);
      callback?.(q);
    });
  }

  function* guestSays(g: ShopGuest, text: string, d: number, pose = 'talk'): Routine {
    yield* s.wait(d, () => {
      s.kf(g.a.x);
      s.gSay(g, text, pose);
    });
  }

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
  ];
  return [...chores, ...guests];
}
