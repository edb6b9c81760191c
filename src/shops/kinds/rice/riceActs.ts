// The rice shop's acts: the keeper's chores with sacks, scale and cat, and
// the neighbourhood buying rice by the kilo, the can and the sack.

import type { Texture } from 'pixi.js';
import { castOf, type ScriptRole } from '../../script/scriptLooks';
import { act, guestAct, type Routine, type ScriptAct } from '../../script/scriptTypes';
import type { ShopGuest } from '../../script/ShopGuest';
import { SHOP_FLOOR_Y } from '../../shopGeometry';
import { scriptTalk } from '../shared/scriptTalk';
import { MAX_PALLET, MAX_PILE, type RiceScene } from './RiceScene';

const LOW = SHOP_FLOOR_Y - 40;
const CHEST = SHOP_FLOOR_Y - 90;

export function riceActs(s: RiceScene): ScriptAct[] {
  const art = s.art;
  const p = s.props;
  const rand = () => s.rand();
  const say = scriptTalk(s);
  const { keeper, guest, turns, reachAt, work } = say;
  const bag = art.sceneProp('riceBag');
  const scoopTex = art.sceneProp('scoop');

  /** Scoops rice from an open sack into a bag on the scale until it reads the load. */
  function* weigh(load: number, text = '', d = 2.4): Routine {
    const mouth = s.mouthX(Math.floor(rand() * 3));
    yield* reachAt(mouth, s.mouthY + 10, 0.8, null, scoopTex);
    yield* s.kTo(s.kx, { tex: scoopTex });
    s.kf(s.scaleX);
    yield* work(d, 'pour', scoopTex, text, (q) => {
      s.fill = load * q;
      s.stream(s.kx + 18, SHOP_FLOOR_Y - 96, s.scaleX, SHOP_FLOOR_Y - 50, s.t);
    });
  }
  /** A weighed sale: the bag filled on the scale, then sold. */
  function* scaleSale(g: ShopGuest, load: number, text: string, texture: Texture = bag): Routine {
    yield* weigh(load, text);
    s.fill = 0;
    yield* s.sell(g, texture);
  }
  /** The keeper takes a closed sack off the pile, hugging it. */
  function* sackOffPile(): Routine {
    yield* reachAt(s.pileX + 30, LOW, 0.8, null, p.sack, 0.8);
    s.pileN = Math.max(0, s.pileN - 1);
  }
  const one = (role: ScriptRole, extra = {}) => () => [castOf(role, rand, extra)];
  const canSale = (g: ShopGuest, thanks: string, pay: 'bill' | 'coin' | 'none' = 'coin'): Routine =>
    (function* () {
      const mouth = s.mouthX(0);
      yield* reachAt(mouth, s.mouthY + 10, 1, null, p.can, 0.9);
      yield* s.sell(g, bag, { pay, thanks });
    })();

  const chores: ScriptAct[] = [
    act('gao.donglon', 'Đong gạo bằng lon, gạt ngang miệng', function* () {
      yield* reachAt(s.mouthX(1), s.mouthY + 10, 1, null, p.can);
      yield* work(2.2, 'wrap', p.can, 'Một lon đầy, gạt cho bằng', () => s.burst(s.keeper.x + 20, s.keeper.y - 90, s.t * 1.4, 0xfdfaf0, 5, 10));
    }),
    act('gao.sang', 'Sàng gạo bằng nia', function* () {
      yield* s.kTo(s.ix(150));
      yield* s.wait(4.4, () => {
        s.kp('stand');
        const x = s.keeper.x + 24 * Math.sign(s.keeper.scale.x) + 6 * Math.sin(8 * s.t);
        s.kr(x, SHOP_FLOOR_Y - 86, 1, true);
        s.kh(p.tray, 1);
        s.burst(x, SHOP_FLOOR_Y - 84, s.t * 2, 0xc9b89a, 4, 12);
      });
    }),
    act('gao.vuotmeo', 'Vuốt con mèo nằm trên bao gạo', function* () {
      const at = s.catSpot();
      yield* s.kTo(at.x + 26);
      s.kf(at.x);
      yield* s.wait(3.6, (q) => {
        s.kp('stand');
        s.kr(at.x + 6 * Math.sin(4 * s.t), at.y - 12, 1);
        if (q > 0.3) s.kSay('Mướp ngoan, bắt chuột giùm chị', null);
      });
    }, { ok: () => s.catStill }),
    act('gao.duoimeo', 'Đuổi mèo xuống khỏi bao gạo', function* () {
      const at = s.catSpot();
      yield* s.kTo(at.x + 30);
      s.kf(at.x);
      s.catOn = -1;
      yield* s.wait(2.2, () => {
        s.kp('wave');
        s.km('angry', true);
        s.say('Xuống! Lông mèo dính gạo hết', s.keeper);
      });
    }, { ok: () => s.catStill }),
    act('gao.dobao', 'Trút bao lớn vào bao bán', function* () {
      yield* sackOffPile();
      yield* s.kTo(s.mouthX(2) + 30, { tex: p.sack, mode: 'chest', scale: 0.8 });
      s.kf(s.mouthX(2));
      yield* work(2.6, 'pour', p.sack, 'Đầy bao rồi', () => s.stream(s.keeper.x - 20, s.keeper.y - 110, s.mouthX(2), s.mouthY + 4, s.t), 0.8);
    }, { ok: () => s.pileN > 0 }),
    act('gao.banggia', 'Cắm bảng giá lên bao', function* () {
      yield* reachAt(s.mouthX(1), s.mouthY - 10, 1, p.tag, null, 0.8);
      yield* s.wait(1.6, () => s.kSay('ST25: 32 ngàn', 'point'));
    }),
    act('gao.nhatsan', 'Nhặt sạn trong gạo', function* () {
      yield* s.kTo(s.ix(150));
      yield* work(4, 'take', p.tray, '', undefined, 1);
    }),
    act('gao.quet', 'Quét gạo rơi vãi', function* () {
      yield* s.sweep(s.ix(130), 3.6, () => s.burst(s.ix(130) + 30, SHOP_FLOOR_Y - 4, s.t, 0xfdfaf0, 4, 10), p.broom);
    }),
    act('gao.cantu', 'Cắn thử hạt gạo', function* () {
      yield* reachAt(s.mouthX(0), s.mouthY + 10, 0.8);
      yield* s.wait(2.2, (q) => {
        s.kp('stand');
        s.kr(s.keeper.x + 8 * Math.sign(s.keeper.scale.x), s.keeper.y - 112);
        if (q > 0.4) s.kSay('Hạt chắc, không ẩm', null);
      });
    }),
    act('gao.soi', 'Soi hạt gạo dưới đèn', function* () {
      yield* reachAt(s.mouthX(2), s.mouthY + 10, 0.8);
      yield* s.wait(2.6, (q) => {
        s.kp('stand');
        const hand = s.kr(s.keeper.x + 14 * Math.sign(s.keeper.scale.x), s.keeper.y - 150);
        s.keeper.lookAt(hand.x, hand.y);
        if (q > 0.4) s.kSay('Gạo mới, trắng trong', null);
      });
    }),
    act('gao.gapbao', 'Gấp bao không', function* () {
      yield* s.kTo(s.ix(120));
      yield* work(3.2, 'wrap', p.folded);
      s.tmp(p.folded, s.ix(120) + 20, SHOP_FLOOR_Y, { z: 1157 });
      yield* s.wait(0.6, () => s.kp('stand'));
    }),
    act('gao.maymieng', 'May miệng bao', function* () {
      yield* s.kTo(s.pileX + 50);
      s.kf(s.pileX);
      yield* work(4, 'wrap', p.bigNeedle, '', () => s.kr(s.pileX + 30 + 4 * Math.sin(8 * s.t), LOW));
    }),
    act('gao.demtien', 'Đếm tiền', function* () {
      yield* s.sit(s.ix(160), 4.4, -1, (q) => {
        s.kp('work', 'cash');
        s.kh(p.cash, 0.7);
        if (q > 0.4) s.kSay('Hôm nay bán được bốn bao…', null);
      });
    }, { hours: [16, 20] }),
    act('gao.chuot', 'Đuổi chuột', function* () {
      yield* s.kTo(s.pileX + 60);
      s.startRat();
      yield* s.wait(1.2, () => {
        s.kp('cower');
        s.km('surprised', true);
        s.say('Á! Chuột!', s.keeper);
      });
      yield* s.kTo(s.door, { tex: p.broom, scale: 1.3, speed: 140 });
      yield* s.wait(1.6, () => {
        s.kf(s.ratX);
        s.kp('wave');
        s.kh(p.broom, 1.3);
        s.km('angry', true);
        s.say('Đi! Đi ra!', s.keeper);
      });
    }, { hours: [15, 20] }),
    act('gao.palet', 'Kê bao gạo lên pa-lét (mưa ẩm)', function* () {
      yield* sackOffPile();
      yield* s.kTo(s.palletX + 30, { tex: p.sack, mode: 'chest', scale: 0.8 });
      yield* reachAt(s.palletX + 30, LOW, 0.8, p.sack, null, 0.8);
      s.onPallet = Math.min(MAX_PALLET, s.onPallet + 1);
      yield* keeper('Kê lên cho khỏi ẩm', 1.6);
    }, { weather: 'rain', weight: 3, ok: () => s.onPallet < MAX_PALLET && s.pileN > 0 }),
    act('gao.nhang', 'Thắp nhang đầu ngày', () => say.incense(s.ix(14), p.incense, 'Buôn may bán đắt'), {
      hours: [6, 8.5], weight: 2,
    }),
    act('gao.quat', 'Ngồi quạt', function* () {
      yield* s.sit(s.ix(170), 4.6, -1, (q) => {
        s.kp('fan');
        s.kh(p.fanHand, 0.8);
        s.km('sad');
        if (q < 0.5) s.kSay('Trưa nắng quá…', null);
      });
    }, { hours: [10, 16], weather: 'dry' }),
    act('gao.laucan', 'Lau cân, chỉnh kim về số 0', function* () {
      yield* s.kTo(s.kx);
      s.kf(s.scaleX);
      yield* work(3.4, 'stir', p.rag, 'Kim về số không rồi', () => s.kr(s.scaleX + 6 * Math.sin(8 * s.t), SHOP_FLOOR_Y - 56));
    }),
    act('gao.goisan', 'Đóng sẵn bịch 5 ký', function* () {
      yield* weigh(1, '', 2);
      yield* work(1.4, 'wrap', p.bag5, 'Bịch sẵn, khách tới lấy liền');
      s.fill = 0;
      s.tmp(p.bag5, s.kx - 30, SHOP_FLOOR_Y, { z: 1157 });
      yield* s.wait(0.6, () => s.kp('stand'));
    }),
    act('gao.vacbao', 'Vác bao ngoài cửa vào đổ', function* () {
      s.pileN = Math.max(0, s.pileN - 1);
      yield* s.kTo(s.door, { speed: 90 });
      yield* s.kTo(s.mouthX(3) + 30, { tex: p.sack, mode: 'shoulder', scale: 0.8 });
      s.kf(s.mouthX(3));
      yield* work(2.2, 'pour', p.sack, '', () => s.stream(s.keeper.x - 20, s.keeper.y - 110, s.mouthX(3), s.mouthY + 4, s.t), 0.8);
    }, { ok: () => s.pileN > 0 }),
  ];

  const guests: ScriptAct[] = [
    guestAct('gao.mua', 'Khách mua gạo cân ký', () => [castOf(rand() < 0.5 ? 'auntie' : 'uncle', rand)], function* ([g]) {
      yield* turns([[g, 'Lấy 5 ký ST25 nha em'], [null, 'Dạ có liền']]);
      yield* scaleSale(g, 0.8, 'Dư chút xíu, tính chẵn');
    }, { weight: 3 }),
    guestAct('gao.nguyenbao', 'Mua nguyên bao, vác vai', one('worker'), function* ([g]) {
      yield* guest(g, 'Lấy anh nguyên bao hai lăm ký', 2);
      yield* keeper('Để em đặt lên cân', 1.4, g);
      yield* sackOffPile();
      yield* s.kTo(s.kx, { tex: p.sack, mode: 'chest', scale: 0.8 });
      yield* work(1.8, 'place', p.sack, 'Đủ hai lăm ký nha anh', (q) => (s.fill = q), 0.8);
      s.fill = 0;
      yield* s.sell(g, p.sack, { mode: 'shoulder' });
    }, { ok: () => s.pileN > 0 }),
    guestAct('gao.motlon', 'Bà cụ mua một lon gạo', one('granny'), function* ([g]) {
      yield* turns([[g, 'Bán bà một lon gạo thôi con'], [null, 'Dạ bà']]);
      yield* canSale(g, 'Bà đi cẩn thận');
    }),
    guestAct('gao.nep', 'Mua nếp nấu xôi', one('auntie'), function* ([g]) {
      yield* turns([[g, 'Bán chị hai ký nếp nấu xôi'], [null, 'Dạ có liền']]);
      yield* scaleSale(g, 0.4, 'Dư chút xíu, tính chẵn');
    }, { hours: [6, 12] }),
    guestAct('gao.thu', 'Khách ngửi thử gạo', one('lady'), function* ([g]) {
      yield* guest(g, 'Gạo này thơm không em?');
      yield* reachAt(s.mouthX(1), s.mouthY + 10, 0.8);
      yield* keeper('Chị ngửi thử nè', 1.4, g);
      yield* s.wait(1.6, () => {
        g.rig.pose('stand', s.t);
        g.rig.reach(g.a.x + 6 * g.a.face, g.a.y - 104);
        g.rig.setMood('happy');
      });
      yield* guest(g, 'Ừ thơm, lấy chị ba ký', 1.6, 'talk', 'laugh');
      yield* scaleSale(g, 0.5, '');
    }),
    guestAct('gao.sosanh', 'So hạt hai loại gạo', one('office'), function* ([g]) {
      yield* guest(g, 'Loại nào dẻo hơn em?');
      yield* keeper('Bao đầu dẻo, bao kia nở, nấu cơm chiên', 2.4, g, 'point');
      yield* guest(g, 'Vậy lấy dẻo đi');
      yield* scaleSale(g, 0.5, '');
    }),
    guestAct('gao.tam', 'Mua tấm cho gà', one('uncle'), function* ([g]) {
      yield* guest(g, 'Cho chú ký tấm cho gà ăn', 1.8);
      yield* scaleSale(g, 0.2, '');
    }),
    guestAct('gao.dauxanh', 'Mua đậu xanh', one('auntie'), function* ([g]) {
      yield* guest(g, 'Nửa ký đậu xanh nấu chè', 1.8);
      yield* reachAt(s.binXs[0], SHOP_FLOOR_Y - 30, 1, null, scoopTex);
      yield* s.sell(g, bag, { pay: 'coin' });
    }),
    guestAct('gao.doi', 'Khách đổi gạo', () => [castOf('auntie', rand, { hold: bag })], function* ([g]) {
      yield* guest(g, 'Gạo hôm qua nấu khô quá em ơi', 2, 'talk', 'sad');
      yield* keeper('Chết, để em đổi bao khác cho chị', 2, g);
      yield* s.kTo(s.serveX(g));
      g.held = null;
      yield* s.pass(g.rig, s.keeper, bag);
      yield* weigh(0.6, '', 1.8);
      s.fill = 0;
      yield* s.sell(g, bag, { pay: 'none', thanks: 'Gạo dẻo nè chị, xin lỗi nha' });
    }),
    guestAct('gao.mecon', 'Mẹ dắt con mua gạo, con xách phụ', () => [castOf('lady', rand), castOf('kid', rand, { dx: -40 })], function* ([mom, kid]) {
      yield* guest(mom, 'Lấy chị ba ký gạo thường', 1.8);
      yield* weigh(0.5, '', 2);
      s.fill = 0;
      yield* s.sell(mom, bag, { thanks: '' });
      yield* guest(kid, 'Mẹ để con xách cho!', 1.6, 'wave');
      yield* s.pass(mom.rig, kid.rig, bag);
      mom.held = null;
      kid.held = bag;
      yield* keeper('Giỏi quá ta, khoẻ ghê', 1.6, kid, 'wave');
    }),
    guestAct('gao.muon', 'Hàng xóm mượn lon gạo', one('granny'), function* ([g]) {
      yield* turns([[g, 'Cho bà mượn lon gạo, mai con bà trả'], [null, 'Dạ bà cứ lấy, khỏi trả']], 2);
      yield* canSale(g, 'Cảm ơn con nha', 'none');
    }),
    guestAct('gao.xeom', 'Xe ôm lấy bao đi giao', one('rider'), function* ([r]) {
      yield* guest(r, 'Chị ơi bao gạo giao nhà cô Sáu đâu?', 2);
      yield* sackOffPile();
      yield* s.kTo(s.serveX(r), { tex: p.sack, mode: 'chest', scale: 0.8 });
      yield* keeper('Đây em, chở cẩn thận', 1.6, r, null);
      yield* s.pass(s.keeper, r.rig, p.sack, 0.8);
      r.held = p.sack;
      r.mode = 'shoulder';
    }, { ok: () => s.pileN > 0 }),
    guestAct('gao.giao', 'Anh giao gạo vác bao tới', () => [castOf('worker', rand, { hold: p.sack, mode: 'shoulder' })], function* ([w]) {
      yield* guest(w, 'Gạo tới chị ơi, để đâu?');
      yield* keeper('Chất sát cửa giùm chị', 1.6, w, 'point');
      yield* s.gTo(w, s.pileX + 40, w.spot.y, 90);
      yield* s.wait(0.8, () => {
        w.rig.pose('stand', s.t);
        w.rig.reach(s.pileX + 24, CHEST, 'front', 1, true);
      });
      w.held = null;
      s.pileN = Math.min(MAX_PILE, s.pileN + 1);
      yield* guest(w, 'Mai em giao thêm hai bao nữa', 1.8);
    }, { weight: 2, ok: () => s.pileN < MAX_PILE }),
    guestAct('gao.cho', 'Cho cụ bán vé số lon gạo', () => [castOf('granny', rand, { hold: art.ticket() })], function* ([g]) {
      yield* guest(g, 'Mua vé số giùm bà đi con', 1.8);
      yield* s.kTo(s.serveX(g));
      g.held = null;
      yield* s.pass(g.rig, s.keeper, art.ticket(), 0.7);
      yield* s.pass(s.keeper, g.rig, art.bill(), 0.9);
      yield* keeper('Con mua một tờ, bà cầm bịch gạo về nấu cơm', 2.4, g);
      yield* canSale(g, '', 'none');
      yield* guest(g, 'Bà cảm ơn con, trúng lớn nha', 1.8, 'talk', 'laugh');
    }),
  ];
  return [...chores, ...guests];
}
