// The stationery shop's acts: copies, lamination and the shop's upkeep, and
// the pupils, teachers and office workers who come in.

import type { Texture } from 'pixi.js';
import { castOf, type ScriptRole } from '../../script/scriptLooks';
import { act, guestAct, type Routine, type ScriptAct } from '../../script/scriptTypes';
import type { ShopGuest } from '../../script/ShopGuest';
import { COUNTER_TOP_Y } from '../../shopGeometry';
import { scriptTalk } from '../shared/scriptTalk';
import type { StationeryScene } from './StationeryScene';

const ON_COUNTER = COUNTER_TOP_Y + 2;
const LID_SECS = 0.4;
const PASS_SECS = 1.4;

export function stationeryActs(s: StationeryScene): ScriptAct[] {
  const art = s.art;
  const p = s.props;
  const rand = () => s.rand();
  const say = scriptTalk(s);
  const { keeper, guest, turns, reachAt, work, doze } = say;
  const notebook = art.sceneProp('notebook1');
  const pen = art.sceneProp('pen');

  /** Copies an original: the lid lifts, the sheet goes on the glass, the light passes `passes` times. */
  function* copy(original: Texture, passes: number, text = ''): Routine {
    yield* s.kTo(s.copierX + 34);
    s.kf(s.copierX);
    yield* s.wait(LID_SECS, (q) => {
      s.lid = q;
      s.kp('stand');
      s.kr(s.copierX - 20, ON_COUNTER - 44);
    });
    yield* s.wait(0.6, () => {
      s.lid = 1;
      s.kp('stand');
      s.kh(original, 0.7);
      s.kr(s.copierX - 6, ON_COUNTER - 40);
    });
    s.kh(null);
    yield* s.wait(LID_SECS, (q) => (s.lid = 1 - q));
    const stack = s.tmp(p.sheet, s.copierX + 28, ON_COUNTER - 14, { scale: 0.7, z: 1152 });
    yield* s.wait(passes * PASS_SECS, (_q, n) => {
      s.lid = 0;
      s.scan = (n % PASS_SECS) / PASS_SECS;
      stack.scale.y = 0.7 * (1 + Math.min(4, Math.floor(n / PASS_SECS)) * 0.12);
      s.kp('wait');
      if (text && n > PASS_SECS) s.kSay(text, null);
    });
    s.scan = -1;
    stack.visible = false;
  }
  /** Runs a sheet through the laminator. */
  function* laminate(item: Texture, text = ''): Routine {
    yield* s.kTo(s.laminatorX + 30);
    s.kf(s.laminatorX);
    yield* work(2.6, 'place', item, text, (q) => {
      const x = s.laminatorX + 20 - 40 * q;
      s.fx.rect(x - 8, ON_COUNTER - 18, 16, 3).fill({ color: 0xfff3c8, alpha: 0.9 });
      s.puff(s.laminatorX, ON_COUNTER - 26, s.t, { n: 2, size: 2, rise: 14, color: 0xffffff, alpha: 0.4 });
    }, 0.7);
  }
  /** Takes an item off the shelf behind and sells it. */
  function* shelfSale(g: ShopGuest, item: Texture, thanks?: string, pay: 'bill' | 'coin' = 'bill'): Routine {
    yield* reachAt(s.ix(180), s.iy(120), 0.8, null, item, 0.8);
    yield* s.sell(g, item, { pay, thanks });
  }
  const one = (role: ScriptRole, extra = {}) => () => [castOf(role, rand, extra)];
  const either = (a: ScriptRole, b: ScriptRole) => () => [castOf(rand() < 0.5 ? a : b, rand)];

  const chores: ScriptAct[] = [
    act('vpp.photo', 'Photo tài liệu', function* () {
      yield* copy(p.sheet, 3);
    }),
    act('vpp.ep', 'Ép plastic', function* () {
      yield* laminate(p.certificate, 'Láng o luôn');
    }),
    act('vpp.got', 'Gọt bút chì', function* () {
      yield* s.kTo(s.sharpenerX - 30);
      s.kf(s.sharpenerX);
      yield* work(3, 'stir', p.pencil, '', () => s.burst(s.sharpenerX, ON_COUNTER - 20, s.t * 1.6, 0xc98f3f, 4, 10), 0.8);
    }),
    act('vpp.xepbut', 'Cắm bút vào ống', function* () {
      for (let i = 0; i < 3; i++) yield* reachAt(s.kx + 26, ON_COUNTER - 26, 0.7, pen, null, 0.7);
    }),
    act('vpp.ram', 'Đếm ram giấy trên kệ', function* () {
      for (const count of ['Một chục…', 'hai chục…', 'ba chục ram']) {
        yield* s.kTo(s.ix(160));
        yield* s.wait(0.9, () => {
          s.kp('point');
          s.kr(s.ix(160) + 20, s.iy(110 + 24 * Math.floor(s.t % 2)));
          s.kSay(count, null);
        });
      }
    }),
    act('vpp.muc', 'Thay hộp mực máy photo', function* () {
      yield* s.kTo(s.copierX + 34);
      s.kf(s.copierX);
      yield* work(2.4, 'take', p.toner, '', undefined, 0.8);
      yield* work(1.8, 'place', p.toner, 'Dính mực đen thui cái tay', () => s.km('sad'), 0.8);
    }),
    act('vpp.ket', 'Gỡ giấy kẹt máy photo', function* () {
      yield* s.kTo(s.copierX + 34);
      s.kf(s.copierX);
      yield* s.wait(1.6, () => {
        s.kp('stand');
        s.km('angry', true);
        s.say('Lại kẹt giấy!', s.keeper);
      });
      yield* work(2.2, 'tear', p.scrap, '', () => s.kr(s.copierX + 10 + 4 * Math.sin(12 * s.t), ON_COUNTER - 24), 0.8);
      yield* copy(p.sheet, 1, 'Xong, chạy tiếp');
    }),
    act('vpp.bangkeo', 'Dán băng keo thùng hàng', function* () {
      yield* s.kTo(s.ix(150));
      s.tmp(p.a4box, s.ix(150) + 24, ON_COUNTER + 2, { z: 1149 });
      yield* work(3, 'wrap', p.tapeGun, '', () => s.kr(s.ix(150) + 8 + 30 * ((s.t * 0.8) % 1), ON_COUNTER - 32), 0.8);
    }),
    act('vpp.catgiay', 'Cắt giấy bằng bàn cắt', function* () {
      yield* s.kTo(s.ix(150));
      s.tmp(p.cutter, s.ix(150) + 26, ON_COUNTER + 2, { z: 1149 });
      yield* work(3, 'cut', null, '', () => s.kr(s.ix(150) + 40, ON_COUNTER - 20 + 10 * Math.abs(Math.sin(3 * s.t))));
    }),
    act('vpp.banggia', 'Viết bảng giá', function* () {
      yield* s.kTo(s.ix(150));
      s.tmp(p.priceBoard, s.ix(150) + 24, ON_COUNTER + 2, { z: 1149 });
      yield* work(3.6, 'wrap', p.marker, '', undefined, 0.8);
    }),
    act('vpp.hac', 'Gấp hạc giấy', function* () {
      yield* s.kTo(s.kx);
      yield* work(3.6, 'wrap', p.scrap, '', undefined, 0.7);
      yield* work(1.8, 'offer', p.crane, 'Con hạc thứ một trăm', undefined, 0.8);
    }),
    act('vpp.lau', 'Lau máy photo', function* () {
      yield* s.kTo(s.copierX + 34);
      s.kf(s.copierX);
      yield* work(3.6, 'stir', p.rag, '', () => s.kr(s.copierX + 14 * Math.sin(5 * s.t), ON_COUNTER - 38));
    }),
    act('vpp.ngugat', 'Ngủ gật buổi trưa', () => doze(s.kx), {
      hours: [12, 14],
    }),
    act('vpp.khoidong', 'Bật máy photo đầu ngày', function* () {
      yield* s.kTo(s.copierX + 34);
      s.kf(s.copierX);
      yield* s.wait(3.4, (q) => {
        s.kp('wait');
        s.scan = q < 0.5 ? -1 : ((s.t * 0.4) % 1);
        s.kSay('Đợi máy nóng cái đã', null);
      });
    }, { hours: [7, 8.5], weight: 3 }),
    act('vpp.mua', 'Lau nước mưa hắt trên quầy', function* () {
      yield* s.kTo(s.ix(100));
      yield* s.wait(4.4, (q) => {
        const x = s.ix(100) - 40 + 80 * q;
        s.keeper.x = s.cx(x + 20);
        s.kp('work', 'stir');
        s.kh(p.rag, 0.8);
        s.kr(x, ON_COUNTER - 6);
        s.km('sad');
      });
    }, { weather: 'rain', weight: 2 }),
    act('vpp.xeptap', 'Xếp tập lên kệ', function* () {
      for (const y of [110, 150]) {
        yield* reachAt(s.ix(150), ON_COUNTER - 10, 0.7, null, notebook, 0.8);
        yield* reachAt(s.ix(190), s.iy(y), 0.8, notebook, null, 0.8);
      }
    }),
  ];

  const guests: ScriptAct[] = [
    guestAct('vpp.taptap', 'Học sinh mua tập', either('student', 'kid'), function* ([g]) {
      yield* guest(g, g.a.k < 0.7 ? 'Cô ơi bán con vở 96 trang' : 'Cho em xấp vở với bút bi', 1.8);
      yield* shelfSale(g, notebook, undefined, 'coin');
    }, { weight: 2 }),
    guestAct('vpp.cccd', 'Photo căn cước', () => [castOf(rand() < 0.5 ? 'uncle' : 'auntie', rand, { hold: p.idcard })], function* ([g]) {
      yield* guest(g, 'Photo giùm căn cước hai bản');
      yield* s.kTo(s.serveX(g));
      g.held = null;
      yield* s.pass(g.rig, s.keeper, p.idcard, 0.8);
      yield* copy(p.idcard, 2);
      yield* keeper('Bản gốc cất kỹ nha', 1.4, g);
      yield* s.sell(g, p.sheet, { pay: 'coin' });
    }, { weight: 2 }),
    guestAct('vpp.giaykhen', 'Ép plastic giấy khen', () => [castOf('lady', rand), castOf('kid', rand, { dx: -40, hold: p.certificate })], function* ([mom, kid]) {
      yield* guest(kid, 'Cô ơi ép giấy khen giùm con!', 1.8, 'wave');
      yield* guest(mom, 'Học sinh giỏi đó chị', 1.6, 'talk', 'laugh');
      yield* s.kTo(s.serveX(kid));
      kid.held = null;
      yield* s.pass(kid.rig, s.keeper, p.certificate, 0.8);
      yield* laminate(p.certificate);
      yield* keeper('Giỏi quá ta!', 1.4, kid, 'wave');
      yield* s.sell(mom, p.certificate, { thanks: '' });
    }),
    guestAct('vpp.boc', 'Bọc sách cho học sinh', () => [castOf('kid', rand, { hold: notebook })], function* ([k]) {
      yield* guest(k, 'Cô bọc giùm con ba cuốn sách');
      yield* s.kTo(s.serveX(k));
      k.held = null;
      yield* s.pass(k.rig, s.keeper, notebook, 0.8);
      yield* work(3.6, 'wrap', p.cover, '', undefined, 0.8);
      yield* s.sell(k, notebook, { pay: 'coin', thanks: 'Nhớ giữ sách sạch nha con' });
    }),
    guestAct('vpp.casio', 'Mua máy tính bỏ túi', one('student'), function* ([g]) {
      yield* guest(g, 'Chị ơi máy tính Casio thi đại học', 2);
      yield* reachAt(s.ix(180), s.iy(130), 0.8, null, p.calc, 0.8);
      yield* work(1.8, 'cash', p.calc, 'Một cộng một… chạy ngon', undefined, 0.8);
      yield* s.sell(g, p.calc, { thanks: 'Thi tốt nha em' });
    }),
    guestAct('vpp.compa', 'Mua compa, thước', one('kid'), function* ([k]) {
      yield* guest(k, 'Bán con cây compa với thước kẻ', 1.8);
      yield* shelfSale(k, p.compass, undefined, 'coin');
    }),
    guestAct('vpp.bamkim', 'Bấm kim đóng tập hồ sơ', () => [castOf('office', rand, { hold: p.sheet })], function* ([g]) {
      yield* guest(g, 'Bấm kim giùm anh bộ hồ sơ');
      yield* s.kTo(s.serveX(g));
      g.held = null;
      yield* s.pass(g.rig, s.keeper, p.sheet, 0.8);
      s.tmp(p.stapler, s.kx - 24, ON_COUNTER + 2, { z: 1149 });
      yield* work(1.2, 'place', p.sheet, 'Cộp!', undefined, 0.8);
      yield* s.sell(g, p.sheet, { pay: 'coin' });
    }),
    guestAct('vpp.thubut', 'Thử bút trên giấy nháp', one('student'), function* ([g]) {
      s.tmp(p.scrap, s.spot.x + 20, ON_COUNTER + 2, { z: 1149 });
      yield* s.wait(2.2, () => {
        g.rig.pose('work', s.t, 'wrap');
        g.rig.hold(pen, 0.7);
        g.rig.reach(s.spot.x + 20 + 6 * Math.sin(8 * s.t), ON_COUNTER - 6);
      });
      yield* guest(g, 'Bút này viết trơn, lấy năm cây', 1.8);
      yield* s.sell(g, pen, { pay: 'coin', thanks: '' });
      yield* guest(g, 'Cảm ơn em', 1.2, 'wave');
    }),
    guestAct('vpp.phongbi', 'Mua phong bì', one('auntie'), function* ([g]) {
      yield* turns([[g, 'Có phong bì đỏ không em? Đi đám cưới'], [null, 'Dạ ba ngàn chị']], 2);
      yield* shelfSale(g, p.envelope, undefined, 'coin');
    }),
    guestAct('vpp.a4', 'Mua thùng giấy A4', one('office'), function* ([g]) {
      yield* guest(g, 'Lấy anh thùng giấy A4, công ty hết giấy', 2.2);
      yield* s.kTo(s.ix(140), { speed: 70 });
      yield* reachAt(s.ix(140), s.iy(230), 0.9, null, p.a4box, 0.8);
      yield* s.kTo(s.serveX(g), { tex: p.a4box, mode: 'chest', scale: 0.8 });
      yield* keeper('Nặng đó anh, sáu trăm ngàn', 1.8, g, null);
      yield* s.sell(g, p.a4box, { mode: 'chest' });
    }),
    guestAct('vpp.tre', 'Học sinh trễ giờ mua bút', one('student'), function* ([g]) {
      yield* guest(g, 'Cô ơi cây bút bi, trống đánh rồi!', 1.6, 'talk', 'surprised');
      yield* s.sell(g, pen, { pay: 'coin', thanks: 'Chạy lẹ đi con!' });
    }, { hours: [6.5, 8], weight: 3 }),
    guestAct('vpp.giaygoi', 'Cắt giấy gói quà', one('lady'), function* ([g]) {
      yield* guest(g, 'Cắt chị hai tờ giấy gói quà', 1.8);
      yield* work(2.6, 'cut', p.roll, '', undefined, 0.8);
      yield* s.sell(g, p.roll);
    }),
    guestAct('vpp.boccap', 'Mua bao nilon bọc cặp (mưa)', one('kid'), function* ([k]) {
      yield* guest(k, 'Cô ơi bao nilon bọc cặp, mưa ướt hết', 2.2, 'talk', 'sad');
      yield* shelfSale(k, p.plasticBag, 'Bọc kỹ kẻo ướt tập nha', 'coin');
    }, { weather: 'rain', weight: 3 }),
    guestAct('vpp.dethi', 'Cô giáo photo đề thi', () => [castOf('lady', rand, { hold: p.sheet })], function* ([g]) {
      yield* guest(g, 'Photo giùm cô bốn chục bản đề kiểm tra', 2.2);
      yield* keeper('Dạ, cô đợi chút', 1.2, g);
      yield* s.kTo(s.serveX(g));
      g.held = null;
      yield* s.pass(g.rig, s.keeper, p.sheet, 0.8);
      yield* copy(p.sheet, 4, 'Bốn chục bản đủ rồi cô');
      yield* s.sell(g, p.ream, { thanks: 'Cô đi dạy vui nha' });
    }),
    guestAct('vpp.keo', 'Mua keo dán', one('kid'), function* ([k]) {
      yield* guest(k, 'Con mua lọ keo dán, làm thủ công', 1.8);
      yield* shelfSale(k, p.glue, undefined, 'coin');
    }),
    guestAct('vpp.butxoa', 'Mua bút xoá', one('student'), function* ([g]) {
      yield* guest(g, 'Chị ơi bút xoá kéo', 1.4);
      yield* shelfSale(g, p.correction, undefined, 'coin');
    }),
  ];
  return [...chores, ...guests];
}
