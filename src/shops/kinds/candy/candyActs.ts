// The sweet shop's acts: the keeper's chores and the neighbourhood's sweet tooth.

import type { Texture } from 'pixi.js';
import { castOf } from '../../script/scriptLooks';
import { act, guestAct, type Routine, type ScriptAct } from '../../script/scriptTypes';
import type { ShopGuest } from '../../script/ShopGuest';
import { COUNTER_TOP_Y, SHOP_FLOOR_Y } from '../../shopGeometry';
import { scriptTalk } from '../shared/scriptTalk';
import { JAR_PLACES, type CandyScene } from './CandyScene';

const COVER_SECS = 0.5;
const ON_COUNTER = COUNTER_TOP_Y - 2;
const KID_LOWER = 8;

export function candyActs(s: CandyScene): ScriptAct[] {
  const art = s.art;
  const p = s.props;
  const rand = () => s.rand();
  const say = scriptTalk(s);
  const { keeper, guest, turns, reachAt, work, doze } = say;
  const bag = art.sceneProp('candyBag');
  const lolly = art.sceneProp('lollipop');
  const jarTex = art.sceneProp('candyJar');

  /** Takes jar place i down from its shelf to the counter. */
  function* jarDown(i: number): Routine {
    const at = s.place(i);
    yield* reachAt(at.x, at.y - 20, 0.7, null, jarTex, 0.6);
    s.jarDown = i;
    yield* s.kTo(s.kx, { tex: jarTex, scale: 0.6 });
    s.kh(null);
  }
  /** Puts the counter jar back on its shelf. */
  function* jarUp(): Routine {
    const i = s.jarDown;
    if (i < 0) return;
    s.jarDown = -1;
    const at = s.place(i);
    yield* s.kTo(at.x, { tex: jarTex, scale: 0.6 });
    yield* reachAt(at.x, at.y - 20, 0.7, jarTex, null, 0.6);
  }
  /** Scoops sweets from the counter jar into a bag. */
  function* scoop(d = 1.6): Routine {
    yield* work(d, 'scoop', art.sceneProp('scoop'), '', () => s.stream(s.kx - 34, ON_COUNTER - 40, s.kx - 14, ON_COUNTER - 10, s.t, 0xf08a4b, 5, 2));
  }
  /** Weighs a bag on the dish scale, the needle swinging up. */
  function* weigh(text: string, d = 2): Routine {
    yield* s.kTo(s.dishX + 30);
    s.kf(s.dishX);
    yield* work(d, 'place', null, text, (q) => {
      s.fx.moveTo(s.dishX, ON_COUNTER - 12).lineTo(s.dishX + 6 * Math.sin(-1.2 + 2.2 * q), ON_COUNTER - 18).stroke({ width: 1.4, color: 0xd9544d });
      s.stream(s.dishX - 6, ON_COUNTER - 40, s.dishX, ON_COUNTER - 24, s.t, 0xf08a4b, 5, 2);
    });
  }
  /** A jar sale: the jar comes down, a bag is filled, the jar goes back, the guest buys. */
  function* jarSale(g: ShopGuest, i: number, texture: Texture, thanks?: string, pay: 'bill' | 'coin' = 'bill'): Routine {
    yield* jarDown(i);
    yield* scoop();
    yield* jarUp();
    yield* s.sell(g, texture, { pay, thanks });
  }
  const kids = (n: number, dx: number) => () => [castOf('kid', rand), ...Array.from({ length: n - 1 }, () => castOf('kid', rand, { dx }))];
  const one = (role: Parameters<typeof castOf>[0]) => () => [castOf(role, rand)];

  const chores: ScriptAct[] = [
    act('banhkeo.xephu', 'Xếp lại hũ kẹo cho ngay', function* () {
      for (const i of [0, 2, 4]) {
        const at = s.place(i);
        yield* reachAt(at.x, at.y - 20, 0.8);
      }
    }),
    act('banhkeo.lauhu', 'Lau hũ thuỷ tinh', function* () {
      yield* jarDown(Math.floor(rand() * JAR_PLACES));
      yield* work(3, 'stir', p.rag, '', () => s.kr(s.kx - 30 + 6 * Math.sin(9 * s.t), ON_COUNTER - 24));
      yield* jarUp();
    }),
    act('banhkeo.cham', 'Châm thêm kẹo vào hũ', function* () {
      yield* jarDown(Math.floor(rand() * JAR_PLACES));
      yield* work(2.4, 'pour', p.bigBag, '', () => s.stream(s.kx - 20, ON_COUNTER - 50, s.kx - 34, ON_COUNTER - 30, s.t, 0xe7a0b8, 6, 2));
      yield* jarUp();
    }),
    act('banhkeo.can', 'Cân kẹo chia bịch', function* () {
      yield* weigh('Hai lạng, vừa đẹp', 2.6);
    }),
    act('banhkeo.goiqua', 'Gói hộp quà', function* () {
      yield* s.kTo(s.kx);
      s.tmp(p.giftBox, s.kx - 26, ON_COUNTER + 2, { z: 1149 });
      yield* work(3.6, 'wrap', p.ribbon, 'Đẹp chưa nè');
    }),
    act('banhkeo.no', 'Thắt nơ giỏ quà', function* () {
      yield* s.kTo(s.kx);
      s.tmp(p.basket, s.kx - 28, ON_COUNTER + 2, { z: 1149 });
      yield* work(3.4, 'wrap', p.bow);
    }),
    act('banhkeo.demxu', 'Đếm tiền xu', function* () {
      yield* s.kTo(s.kx);
      yield* work(3.6, 'cash', p.coins, '', (_q, n) => {
        for (let i = 0; i < Math.min(6, Math.floor(2 * n)); i++) s.fx.ellipse(s.kx - 30 + 5 * (i % 3), ON_COUNTER - 3 - 3 * Math.floor(i / 3), 4, 2).fill(0xe0b354);
      });
    }),
    act('banhkeo.ruoi', 'Quạt đuổi ruồi', function* () {
      yield* s.kTo(s.showcaseX + 36);
      yield* s.wait(3.6, (q) => {
        s.kp('fan');
        s.kh(p.fanHand, 0.8);
        s.km('angry');
        if (q > 0.3) s.kSay('Ruồi đâu ra lắm vậy!', null);
        for (let i = 0; i < 2; i++) s.fx.circle(s.showcaseX + 12 * Math.sin(5 * s.t + 2 * i), ON_COUNTER - 40 + 8 * Math.cos(7 * s.t + i), 1.6).fill(0x3c3a38);
      });
    }, { hours: [9, 17], weather: 'dry' }),
    act('banhkeo.gia', 'Bắn giá lên hũ', function* () {
      for (const i of [5, 7]) {
        const at = s.place(i);
        yield* reachAt(at.x, at.y - 16, 0.9, p.priceGun, p.priceGun, 0.7);
      }
    }),
    act('banhkeo.keolac', 'Bẻ kẹo lạc', function* () {
      yield* s.kTo(s.kx);
      yield* work(3.2, 'tear', p.brittle, 'Kẹo lạc giòn rụm', () => s.burst(s.kx + 16, ON_COUNTER - 30, s.t * 1.5));
    }),
    act('banhkeo.hantui', 'Hàn miệng túi kẹo', function* () {
      yield* s.kTo(s.kx);
      s.tmp(p.sealer, s.kx - 30, ON_COUNTER + 2, { z: 1149 });
      yield* work(3, 'place', bag, '', () => s.puff(s.kx - 30, ON_COUNTER - 12, s.t, { n: 2, size: 2, rise: 16, color: 0xd8d2c8 }));
    }),
    act('banhkeo.anvung', 'Ăn vụng một viên kẹo', function* () {
      yield* s.kTo(s.kx);
      yield* s.wait(2.6, (q) => {
        s.kp('stand');
        s.kh(p.candy, 0.9);
        s.kr(s.keeper.x + 10 * Math.sign(s.keeper.scale.x), s.keeper.y - (q < 0.4 ? 90 : 112));
        s.keeper.look(q < 0.7 ? 8 * Math.sin(4 * s.t) : 0, 0);
        s.km('laugh');
        if (q > 0.5) s.kSay('Suỵt… ngọt ghê', null);
      });
    }),
    act('banhkeo.date', 'Xem hạn hộp bánh', function* () {
      yield* s.kTo(s.kx);
      yield* work(2.8, 'check', p.tin, 'Còn hạn tới Tết');
    }),
    act('banhkeo.kien', 'Xịt kiến bu quầy', function* () {
      yield* s.kTo(s.showcaseX + 40);
      yield* work(3, 'offer', p.spray, 'Kiến bu kẹo nữa rồi', () => s.puff(s.showcaseX + 20, ON_COUNTER - 10, s.t, { n: 3, size: 4, drift: -10, rise: 10, color: 0xdff0f8 }));
    }),
    act('banhkeo.phukhan', 'Phủ khăn lên hũ kẹo', function* () {
      while (s.coverN < JAR_PLACES) {
        const at = s.place(s.coverN);
        yield* reachAt(at.x, at.y - 20, COVER_SECS, p.cover, null, 0.7);
        s.coverN += 1;
      }
    }, { hours: [19, 23], weight: 3, ok: () => !s.covered }),
    act('banhkeo.gokhan', 'Giở khăn phủ hũ kẹo đầu ngày', function* () {
      while (s.coverN > 0) {
        const at = s.place(s.coverN - 1);
        yield* reachAt(at.x, at.y - 20, COVER_SECS, null, p.cover, 0.7);
        s.coverN -= 1;
      }
      yield* s.kTo(s.kx);
      yield* work(1.6, 'wrap', p.cover);
    }, { hours: [5, 19], weight: 6, ok: () => s.covered }),
    act('banhkeo.nhang', 'Thắp nhang đầu ngày', () => say.incense(s.altarX, p.incense, 'Cầu cho hôm nay đắt hàng'), {
      hours: [6, 8.5], weight: 2,
    }),
    act('banhkeo.ngugat', 'Chống cằm ngủ gật', () => doze(s.kx), {
      hours: [12, 14.5],
    }),
    act('banhkeo.laukinh', 'Lau tủ kính bị hắt mưa', function* () {
      yield* s.kTo(s.showcaseX + 40);
      s.kf(s.showcaseX);
      yield* work(4, 'stir', p.rag, '', () => s.kr(s.showcaseX + 12 * Math.sin(6 * s.t), ON_COUNTER - 20));
    }, { weather: 'rain', weight: 2 }),
    act('banhkeo.dienthoai', 'Nhận đặt giỏ quà qua điện thoại', function* () {
      yield* s.kTo(s.kx + 20);
      yield* s.wait(4.4, (_q, n) => {
        s.kp('phone');
        s.kh(p.phone, 0.7);
        s.kSay(n < 2.2 ? 'Dạ, giỏ quà năm trăm hả chị?' : 'Chiều em gói xong, chị ghé lấy', null);
      });
    }),
  ];

  const guests: ScriptAct[] = [
    guestAct('banhkeo.danmat', 'Con nít dán mặt vào tủ kính', kids(1, 0), function* ([k]) {
      yield* s.gTo(k, s.showcaseX, k.spot.y);
      yield* s.wait(1.6, () => {
        k.rig.pose('point', s.t);
        k.rig.lookAt(s.showcaseX, ON_COUNTER - 20);
      });
      yield* turns([[null, 'Thích cái nào con?'], [k, 'Cái bánh con gấu đó cô!']]);
      yield* s.sell(k, art.sceneProp('snack'), { pay: 'coin', thanks: 'Ăn ngon nha con' });
    }, { weight: 2 }),
    guestAct('banhkeo.keomut', 'Con nít mua kẹo mút bằng xu', kids(1, 0), function* ([k]) {
      yield* guest(k, 'Cô ơi bán con cây kẹo mút');
      yield* s.sell(k, lolly, { pay: 'coin', thanks: '' });
      yield* keeper('Hai ngàn, đủ rồi', 1.4, k);
      yield* keeper('Nè con', 1, k, 'wave');
    }, { weight: 2 }),
    guestAct('banhkeo.anva', 'Con ăn vạ đòi kẹo', () => [castOf('lady', rand), castOf('kid', rand, { dx: -40 })], function* ([mom, kid]) {
      yield* guest(kid, 'Mẹ ơi mua kẹo cho con!', 1.8, 'point');
      yield* guest(mom, 'Không, sâu răng bây giờ', 1.8);
      yield* s.wait(2.2, () => {
        kid.rig.pose('stand', s.t);
        kid.rig.setMood('sad', true);
        kid.rig.look(6 * Math.sin(12 * s.t), 0);
        s.say('Oa oa… con muốn kẹo!', kid.rig);
      });
      yield* guest(mom, 'Thôi một cây thôi đó', 1.6);
      yield* s.sell(mom, lolly, { thanks: '' });
      yield* s.pass(mom.rig, kid.rig, lolly, 0.8, 0.9);
      kid.held = lolly;
      yield* guest(kid, 'Hí hí', 1.2, 'wave', 'laugh');
    }),
    guestAct('banhkeo.hopthiec', 'Mua hộp bánh thiếc biếu', one('office'), function* ([g]) {
      yield* guest(g, 'Lấy anh hộp bánh thiếc đi biếu');
      yield* keeper('Gói giấy quà luôn nha anh', 1.8, g);
      yield* s.kTo(s.kx);
      s.tmp(p.tin, s.kx - 26, ON_COUNTER + 2, { z: 1149 });
      yield* work(2.2, 'wrap', p.paper);
      yield* s.sell(g, p.giftBox);
    }),
    guestAct('banhkeo.keocuoi', 'Cân kẹo đám cưới', one('auntie'), function* ([g]) {
      yield* guest(g, 'Cân chị hai ký kẹo đám cưới', 2);
      yield* keeper('Trộn ba loại nha chị', 1.6, g);
      for (const i of [1, 3, 6]) {
        yield* jarDown(i);
        yield* scoop(1);
        yield* jarUp();
      }
      yield* weigh('Dư một lạng, tặng chị luôn', 2.4);
      yield* s.sell(g, p.bigBag, { thanks: 'Chúc mừng đám cưới nha chị' });
    }),
    guestAct('banhkeo.omai', 'Nếm ô mai chua nhăn mặt', one('lady'), function* ([g]) {
      yield* guest(g, 'Ô mai mơ có chua không chị?');
      yield* keeper('Em nếm thử đi', 1.4, g);
      yield* s.pass(s.keeper, g.rig, p.piece, 0.8);
      yield* s.wait(1.8, () => {
        g.rig.pose('stand', s.t);
        g.rig.reach(g.a.x + 8 * g.a.face, g.a.y - 110);
        g.rig.setMood('surprised', true);
        s.say('Ui chua quá trời!', g.rig);
      });
      yield* guest(g, 'Mà ngon, lấy chị một bịch', 1.8, 'talk', 'laugh');
      yield* s.sell(g, p.plum);
    }),
    guestAct('banhkeo.nemthu', 'Mời khách nếm thử', one('uncle'), function* ([g]) {
      yield* s.kTo(s.kx);
      s.tmp(p.sample, s.kx - 24, ON_COUNTER + 2, { z: 1149 });
      yield* keeper('Kẹo dừa mới về, anh ăn thử', 1.8, g, 'point');
      yield* s.wait(1.2, () => {
        g.rig.pose('stand', s.t);
        g.rig.reach(g.a.x + 8 * g.a.face, g.a.y - 110);
        g.rig.hold(p.piece, 0.7);
      });
      yield* guest(g, 'Béo ngậy, lấy anh hai bịch', 1.8, 'talk', 'laugh');
      yield* s.sell(g, bag);
    }),
    guestAct('banhkeo.tanhoc', 'Học sinh tan trường ghé mua', () => [castOf('student', rand), castOf('student', rand, { dx: -44 })], function* ([a, b]) {
      yield* guest(a, 'Cô ơi bim bim với kẹo dẻo!', 1.8, 'point');
      yield* guest(b, 'Con nữa, con nữa!', 1.4, 'wave');
      yield* s.sell(a, art.sceneProp('snack'), { pay: 'coin', thanks: '' });
      yield* s.sell(b, p.gummy, { pay: 'coin', thanks: 'Đi đường cẩn thận nha!' });
    }, { hours: [10.5, 12], weight: 3 }),
    guestAct('banhkeo.tanhoc2', 'Học sinh tan học chiều', kids(2, -36), function* ([a, b]) {
      yield* guest(a, 'Cô ơi bim bim với kẹo dẻo!', 1.8, 'point');
      yield* guest(b, 'Con nữa, con nữa!', 1.4, 'wave');
      yield* s.sell(a, art.sceneProp('snack'), { pay: 'coin', thanks: '' });
      yield* s.sell(b, p.gummy, { pay: 'coin', thanks: 'Đi đường cẩn thận nha!' });
    }, { hours: [16.5, 18], weight: 3 }),
    guestAct('banhkeo.giao', 'Giao thùng bánh', () => [castOf('rider', rand, { hold: p.carton, mode: 'chest' })], function* ([r]) {
      yield* guest(r, 'Giao bánh chị ơi, năm thùng', 1.8);
      yield* s.wait(1, () => {
        r.rig.pose('stand', s.t);
        r.rig.reach(r.a.x + 20 * r.a.face, SHOP_FLOOR_Y - 20, 'front', 1, true);
      });
      r.held = null;
      s.tmp(p.carton, r.a.x + 20 * r.a.face, SHOP_FLOOR_Y + 2, { scale: 0.9 });
      yield* s.pass(s.keeper, r.rig, art.sceneProp('pen'), 0.7, 1);
      yield* guest(r, 'Ký nhận nè em', 1.4);
      yield* s.pass(r.rig, s.keeper, art.sceneProp('pen'), 0.7, 0.8);
    }),
    guestAct('banhkeo.rotxu', 'Con nít làm rớt đồng xu', kids(1, 0), function* ([k]) {
      yield* guest(k, 'Con mua viên kẹo sữa');
      const coin = s.tmp(art.coin(), k.a.x + 10 * k.a.face, k.a.y - 70, { scale: 0.6, z: 1170 });
      yield* s.wait(1.6, (q) => {
        coin.y = k.a.y - 70 + 70 * Math.min(1, q * 2);
        k.rig.setMood('surprised', true);
        s.say('Ủa rớt tiền!', k.rig);
      });
      yield* s.wait(1, () => {
        k.a.y = k.spot.y + KID_LOWER * Math.sin(Math.PI * Math.min(1, s.t % 1));
        k.rig.reach(coin.x, coin.y);
      });
      coin.visible = false;
      k.a.y = k.spot.y;
      yield* s.sell(k, p.candy, { pay: 'coin', thanks: 'Cầm cho chắc nha con' });
    }),
    guestAct('banhkeo.gung', 'Bà cụ mua kẹo gừng', one('granny'), function* ([g]) {
      yield* guest(g, 'Có kẹo gừng không cô? Bà ho quá', 2.2, 'talk', 'sad');
      yield* keeper('Dạ có, ngậm ấm cổ lắm bà', 1.8, g);
      yield* jarSale(g, 8, bag, 'Bà mau khoẻ nha');
    }),
    guestAct('banhkeo.doikeo', 'Con nít đổi kẹo khác', () => [castOf('kid', rand, { hold: lolly })], function* ([k]) {
      yield* guest(k, 'Cô ơi con đổi kẹo dẻo được hông?', 2);
      yield* keeper('Được, đưa cô', 1.2, k);
      yield* s.kTo(s.serveX(k));
      k.held = null;
      yield* s.pass(k.rig, s.keeper, lolly, 0.8);
      yield* s.sell(k, p.gummy, { pay: 'none', thanks: 'Nè, lần sau chọn kỹ nha' });
    }),
    guestAct('banhkeo.keodeo', 'Mua kẹo dẻo', one('student'), function* ([g]) {
      yield* guest(g, 'Chị ơi kẹo dẻo hình gấu còn không?', 2);
      yield* jarSale(g, 3, p.gummy);
    }),
  ];
  return [...chores, ...guests];
}
