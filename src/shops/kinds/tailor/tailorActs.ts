// The tailor's acts: sewing, cutting and pressing, and the customers who are
// measured, fitted and come back for their clothes.

import type { Texture } from 'pixi.js';
import { castOf, type ScriptRole } from '../../script/scriptLooks';
import { act, guestAct, type Routine, type ScriptAct } from '../../script/scriptTypes';
import type { ShopGuest } from '../../script/ShopGuest';
import { SHOP_FLOOR_Y } from '../../shopGeometry';
import { scriptTalk } from '../shared/scriptTalk';
import { MAX_FOLDED, MAX_HUNG, type TailorScene } from './TailorScene';

const HUM = ['♪ tình tang tính tang…', '♪ la la la…'];
const WAIST_UP = 66;

export function tailorActs(s: TailorScene): ScriptAct[] {
  const p = s.props;
  const scissors = s.art.sceneProp('scissors');
  const rand = () => s.rand();
  const say = scriptTalk(s);
  const { keeper, guest, turns, reachAt, work } = say;

  /** Sits at the machine and sews for d s, the needle running; lines hummed in turn when given. */
  function* sew(d: number, lines: readonly string[] = []): Routine {
    yield* s.sit(s.stoolX, d, 1, (_q, n) => {
      s.sewing = true;
      s.kp('work', 'place');
      s.kr(s.needleX - 10 + 3 * Math.sin(6 * s.t), s.machineTop - 4, 1, true);
      if (lines.length) s.kSay(lines[Math.floor(n / 2) % lines.length], null);
    });
  }
  /** Works at the cutting table for d s. */
  function* atTable(d: number, action: string, tool: Texture | null, cloth: Texture | null = p.sheet, text = '', extra?: () => void): Routine {
    yield* s.kTo(s.tableX + 36);
    s.kf(s.tableX);
    if (cloth) s.tmp(cloth, s.tableX, s.tableTop - 2, { z: 1154 });
    yield* work(d, action, tool, text, () => {
      s.kr(s.tableX + 8 * Math.sin(4 * s.t), s.tableTop - 6);
      extra?.();
    });
  }
  /** Measures a guest with the tape round the waist. */
  function* measure(g: ShopGuest, d: number, text = ''): Routine {
    yield* s.kTo(s.cx(g.a.x + 34));
    s.kf(g.a.x);
    yield* s.wait(d, () => {
      s.kp('stand');
      s.tapeAround = { x: g.a.x, y: g.a.y - WAIST_UP };
      if (text) s.kSay(text, null);
      g.rig.pose('stand', s.t);
    });
  }
  /** Hands the guest a garment from the pile or the hooks, using one up. */
  function* handOver(g: ShopGuest, thanks?: string, pay: 'bill' | 'none' = 'bill'): Routine {
    let item: Texture = p.bundle;
    if (s.foldN > 0) {
      yield* reachAt(s.tableX + 10, s.tableTop - 10, 0.8, null, p.folded);
      s.foldN -= 1;
      item = p.folded;
    } else if (s.hung > 0) {
      yield* reachAt(s.hookX, SHOP_FLOOR_Y - 160, 0.8, null, p.shirt);
      s.hung -= 1;
      item = p.shirt;
    }
    yield* s.sell(g, item, { pay, thanks });
  }
  const one = (role: ScriptRole, extra = {}) => () => [castOf(role, rand, extra)];
  const either = (a: ScriptRole, b: ScriptRole) => () => [castOf(rand() < 0.5 ? a : b, rand)];

  const chores: ScriptAct[] = [
    act('maydo.may', 'Đạp máy may', function* () {
      yield* sew(6, HUM);
    }, { weight: 3 }),
    act('maydo.hat', 'Vừa may vừa ngân nga', function* () {
      yield* sew(5, HUM);
    }),
    act('maydo.xochi', 'Xỏ chỉ vào kim', function* () {
      yield* s.kTo(s.tableX + 36);
      yield* s.wait(3.6, (q) => {
        s.kp('stand');
        s.kh(p.needleHand, 0.9);
        const hand = s.kr(s.keeper.x + 14 * Math.sign(s.keeper.scale.x), s.keeper.y - 118 + 3 * Math.sin(7 * s.t), 1, true);
        s.keeper.lookAt(hand.x, hand.y);
        if (q > 0.3) s.kSay('Xỏ hoài không lọt…', null);
      });
    }),
    act('maydo.suot', 'Thay suốt chỉ', function* () {
      yield* s.kTo(s.needleX - 20);
      yield* work(3, 'take', p.spool, '', () => s.kr(s.needleX + 6, s.machineTop - 10));
    }),
    act('maydo.daumay', 'Tra dầu máy may', function* () {
      yield* s.kTo(s.needleX - 20);
      yield* work(3, 'pour', p.oilCan, '', () => s.kr(s.needleX + 4, s.machineTop - 20));
    }),
    act('maydo.catvai', 'Cắt vải trên bàn', function* () {
      yield* atTable(4, 'cut', scissors);
    }),
    act('maydo.phan', 'Vạch phấn lên vải', function* () {
      yield* atTable(3.4, 'wrap', p.chalk);
    }),
    act('maydo.ui', 'Ủi đồ (hơi nước)', function* () {
      yield* atTable(4.4, 'stir', p.iron, p.shirt, '', () => s.puff(s.tableX, s.tableTop - 10, s.t));
    }),
    act('maydo.nut', 'Đính nút áo bằng tay', function* () {
      yield* s.sit(s.stoolX, 4.4, -1, () => {
        s.kp('work', 'wrap');
        s.kh(p.needleHand, 0.9);
      });
    }),
    act('maydo.ghim', 'Ghim kim lên ma nơ canh', function* () {
      for (const y of [120, 100, 80]) yield* reachAt(s.mannequinX - 26, SHOP_FLOOR_Y - y, 0.9, p.cushion, p.cushion, 0.8);
    }),
    act('maydo.manocanh', 'Mặc / thay áo dài cho ma nơ canh', function* () {
      yield* reachAt(s.mannequinX - 26, SHOP_FLOOR_Y - 110, 1, null, p.aoDai, 0.7);
      yield* reachAt(s.mannequinX - 26, SHOP_FLOOR_Y - 110, 1, p.aoDai2, null, 0.7);
    }),
    act('maydo.gap', 'Gấp đồ xếp chồng', function* () {
      yield* atTable(3, 'wrap', null, p.shirt);
      s.foldN = Math.min(MAX_FOLDED, s.foldN + 1);
    }, { ok: () => s.foldN < MAX_FOLDED }),
    act('maydo.treo', 'Treo đồ lên móc', function* () {
      yield* reachAt(s.tableX + 10, s.tableTop - 10, 0.8, null, p.shirt);
      yield* reachAt(s.hookX, SHOP_FLOOR_Y - 160, 0.9, p.shirt, null);
      s.hung = Math.min(MAX_HUNG, s.hung + 1);
    }, { ok: () => s.hung < MAX_HUNG }),
    act('maydo.thaochi', 'Tháo đường chỉ may lỗi', function* () {
      yield* atTable(3.8, 'tear', p.ripper, p.sheet, 'Đường này may lệch rồi');
    }),
    act('maydo.chithua', 'Cắt chỉ thừa', function* () {
      yield* atTable(3, 'cut', scissors, p.shirt);
    }),
    act('maydo.giuvai', 'Giũ tấm vải', function* () {
      yield* s.kTo(s.tableX + 40);
      yield* s.wait(2.6, () => {
        s.kp('stand');
        s.kh(p.sheet, 1);
        s.kr(s.keeper.x + 20 * Math.sign(s.keeper.scale.x), s.keeper.y - 110 + 16 * Math.sin(10 * s.t), 1, true);
      });
    }),
    act('maydo.cuonvai', 'Cất cây vải lên kệ', function* () {
      yield* reachAt(s.tableX + 10, s.tableTop - 10, 0.8, null, p.bundle);
      yield* reachAt(s.hookX + 40, SHOP_FLOOR_Y - 200, 1, p.bundle, null);
    }),
    act('maydo.dot', 'Hứng nước dột (mưa)', function* () {
      const x = s.ix(100);
      yield* reachAt(x, SHOP_FLOOR_Y - 20, 0.9, p.basin, null);
      const basin = s.tmp(p.basin, x + 20, SHOP_FLOOR_Y, { z: 1156 });
      yield* s.wait(2.6, () => {
        s.kp('stand');
        s.km('sad', true);
        s.say('Mưa dột nữa rồi…', s.keeper);
        s.stream(basin.x, s.iy(10), basin.x, SHOP_FLOOR_Y - 14, s.t, 0x7fb6d9, 4, 1.4);
      });
    }, { weather: 'rain', weight: 3 }),
    act('maydo.quetvun', 'Quét vải vụn', function* () {
      yield* s.sweep(s.tableX + 20, 3.6, () => s.burst(s.tableX + 46, SHOP_FLOOR_Y - 4, s.t, 0xe7a0b8, 4, 10), p.broom);
    }, { hours: [7.5, 10] }),
    act('maydo.sodon', 'Ghi sổ đơn hàng', function* () {
      yield* s.sit(s.stoolX, 4, -1, (q) => {
        s.kp('work', 'wrap');
        s.kh(p.ledger, 0.7);
        if (q > 0.4) s.kSay('Mai giao ba bộ cho chị Hạnh…', null);
      });
    }, { hours: [15, 18] }),
    act('maydo.tra', 'Ngồi uống ly trà', function* () {
      yield* s.sit(s.stoolX, 4.4, -1, (_q, n) => {
        s.kh(p.tea, 0.7);
        s.kr(s.keeper.x - 10, s.keeper.y - (Math.sin(n * 2) > 0 ? 112 : 90));
        s.km('happy');
      });
    }),
  ];

  const guests: ScriptAct[] = [
    guestAct('maydo.do', 'Đo người khách bằng thước dây', either('office', 'lady'), function* ([g]) {
      yield* keeper('Em đo cho chị nha', 1.4, g);
      yield* measure(g, 3.2, 'Vai 38, eo 68… thứ Bảy lấy nha');
      yield* s.sell(g, null, { pay: 'none', thanks: '' });
    }, { weight: 3 }),
    guestAct('maydo.layDo', 'Khách lấy đồ may xong', either('auntie', 'office'), function* ([g]) {
      yield* turns([[g, 'Chị ơi đồ em may xong chưa?'], [null, 'Xong rồi, để chị lấy']]);
      yield* handOver(g, 'Mặc vừa thì ghé lại nha');
    }, { weight: 2 }),
    guestAct('maydo.thuao', 'Khách thử áo dài', one('lady'), function* ([g]) {
      yield* turns([[g, 'Em thử áo dài hôm bữa'], [null, 'Vô buồng thử đi em']]);
      const spot = { ...g.spot };
      yield* s.gTo(g, s.curtainX, spot.y, 90);
      try {
        g.rig.visible = false;
        yield* s.wait(2.4, () => s.kp('wait'));
      } finally {
        g.rig.visible = true;
      }
      yield* say.show(g.rig, p.aoDai, 1.8, 'Đẹp không chị?');
      yield* s.gTo(g, spot.x, spot.y, 90);
      yield* measure(g, 2, 'Eo hơi rộng, chị bóp lại xíu');
      yield* guest(g, 'Dạ, cuối tuần em ghé lấy');
      g.rig.hold(null);
    }, { weight: 2 }),
    guestAct('maydo.lai', 'Sửa lai quần', () => [castOf('uncle', rand, { hold: p.pants })], function* ([g]) {
      yield* guest(g, 'Lên lai giùm anh cái quần, dài quá', 2);
      yield* s.kTo(s.serveX(g));
      g.held = null;
      yield* s.pass(g.rig, s.keeper, p.pants);
      yield* atTable(2, 'wrap', p.chalk, p.pants);
      yield* turns([[null, 'Cắt lên ba phân, chiều anh ghé lấy'], [g, 'Ừ, bao nhiêu em?'], [null, 'Hai chục thôi anh']]);
      yield* s.sell(g, null, { thanks: '' });
    }),
    guestAct('maydo.chonvai', 'Khách chọn vải', one('auntie'), function* ([g]) {
      yield* guest(g, 'Cây vải xanh đó cho chị coi', 1.8, 'point');
      yield* reachAt(s.hookX + 40, SHOP_FLOOR_Y - 200, 0.9, null, p.bundle);
      yield* s.kTo(s.serveX(g), { tex: p.bundle });
      yield* guest(g, 'Vải mát ghê, lấy hai mét', 1.8, 'talk', 'laugh');
      yield* atTable(2.2, 'cut', scissors, p.sheet);
      yield* s.sell(g, p.folded);
    }),
    guestAct('maydo.tragia', 'Khách trả giá', one('auntie'), function* ([g]) {
      yield* turns([
        [g, 'Bộ đồ bộ này nhiêu em?'], [null, 'Hai trăm rưỡi chị'], [g, 'Bớt chút đi, hai trăm nha'],
        [null, 'Vải tốt mà chị, hai trăm hai'], [g, 'Thôi được, gói đi'],
      ]);
      yield* handOver(g);
    }),
    guestAct('maydo.ship', 'Shipper tới lấy hàng', one('rider'), function* ([r]) {
      yield* guest(r, 'Giao hàng chị ơi, đơn chị Lan', 1.8);
      yield* reachAt(s.tableX + 10, s.tableTop - 10, 0.8, null, p.bundle);
      yield* keeper('Thu hộ ba trăm nha em', 1.6, r);
      yield* s.sell(r, p.bundle, { pay: 'none', thanks: '', mode: 'chest' });
    }),
    guestAct('maydo.uom', 'Ướm áo lên người khách', one('office'), function* ([g]) {
      yield* guest(g, 'Áo sơ mi em đặt đâu chị?');
      const fromHook = s.hung > 0;
      yield* reachAt(s.hookX, SHOP_FLOOR_Y - 160, 0.8, null, p.shirt);
      if (fromHook) s.hung -= 1;
      yield* s.kTo(s.cx(g.a.x + 30), { tex: p.shirt });
      yield* s.wait(2, () => {
        s.kf(g.a.x);
        s.kp('stand');
        s.kh(p.shirt, 1);
        s.kr(g.a.x + 6, g.a.y - 90, 1, true);
        s.kSay('Vừa in luôn nè', null);
      });
      yield* s.sell(g, p.shirt);
    }),
    guestAct('maydo.meconnut', 'Mẹ dắt con đơm lại nút', () => [castOf('lady', rand, { hold: p.shirt }), castOf('kid', rand, { dx: -40 })], function* ([mom]) {
      yield* guest(mom, 'Áo thằng nhỏ đứt nút, đơm giùm chị', 2);
      yield* s.kTo(s.serveX(mom));
      mom.held = null;
      yield* s.pass(mom.rig, s.keeper, p.shirt);
      yield* keeper('Chờ em xíu', 1.2);
      yield* atTable(2.6, 'wrap', p.needleHand, p.shirt);
      yield* keeper('Khỏi tiền, con nít mà', 1.6, mom);
      yield* s.sell(mom, p.shirt, { pay: 'none', thanks: '' });
      yield* guest(mom, 'Cảm ơn em nhiều nha', 1.4, 'wave');
    }),
    guestAct('maydo.daykeo', 'Thay dây kéo, khách ngồi chờ', () => [castOf('student', rand, { hold: p.pants })], function* ([g]) {
      yield* guest(g, 'Cô ơi thay giùm con dây kéo');
      yield* s.kTo(s.serveX(g));
      g.held = null;
      yield* s.pass(g.rig, s.keeper, p.pants);
      yield* keeper('Ngồi chờ mười phút nha con', 1.6, g);
      yield* sew(3.6);
      yield* s.sell(g, p.pants, { thanks: '' });
      yield* guest(g, 'Kéo thử coi trơn chưa', 1.6);
    }),
    guestAct('maydo.dongphuc', 'Đặt may đồng phục', one('office'), function* ([g]) {
      yield* turns([
        [g, 'Chị may cho công ty em mười bộ đồng phục'], [null, 'Được em, áo trắng quần tây hả?'], [g, 'Dạ, giao trước cuối tháng'],
      ], 2);
      yield* s.wait(2.2, () => {
        s.kp('work', 'wrap');
        s.kh(p.ledger, 0.7);
        s.kSay('Mười bộ… size M sáu, L bốn', null);
      });
      yield* guest(g, 'Em cọc trước một nửa nha', 1.6);
      yield* s.sell(g, null, { thanks: '' });
    }),
    guestAct('maydo.chuphinh', 'Khách chụp hình áo dài', one('student'), function* ([g]) {
      yield* s.gTo(g, s.mannequinX - 40, g.spot.y, 80);
      yield* s.wait(1.8, (q) => {
        g.a.face = s.mannequinX > g.a.x ? 1 : -1;
        g.rig.pose('phone', s.t);
        g.rig.hold(p.phone, 0.7);
        if (q > 0.5 && q < 0.56) s.fx.circle(g.a.x + 20 * g.a.face, g.a.y - 120, 12).fill({ color: 0xffffff, alpha: 0.8 });
      });
      yield* guest(g, 'Áo dài đẹp quá, chụp đăng Facebook', 1.8);
      yield* keeper('Đặt may thì ghé nha em', 1.6, g);
      yield* guest(g, 'Dạ để em hỏi mẹ', 1.4);
      g.rig.hold(null);
    }),
  ];
  return [...chores, ...guests];
}
