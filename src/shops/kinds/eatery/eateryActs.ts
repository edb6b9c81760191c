// The eatery's acts: the cook's prep in a noodle or a broken-rice shop, the
// takeaway customers, and the two order acts the waitress's orders start.

import type { Texture } from 'pixi.js';
import { castOf } from '../../script/scriptLooks';
import { act, guestAct, type Routine, type ScriptAct } from '../../script/scriptTypes';
import { SHOP_FLOOR_Y } from '../../shopGeometry';
import type { EateryScene } from './EateryScene';

/** The height of the cook's work top. */
const WORK_Y = SHOP_FLOOR_Y - 92;
const POT_Y = SHOP_FLOOR_Y - 112;
const STEAM = 0xffffff;
const SIZZLE = 0xf3c64b;

export function orderActs(s: EateryScene): { dish: ScriptAct; extra: ScriptAct } {
  const art = s.art;
  const p = s.props;
  const { work } = helpers(s);
  return {
    dish: act('food.make', 'Làm món khách gọi', function* () {
      const dish = s.tmp(s.dish, 0, WORK_Y, { scale: 0.6, z: 1160 });
      dish.visible = false;
      yield* s.kTo(s.cookX);
      if (s.rice) {
        yield* work(1, art.sceneProp('scoop'), s.potX + 20, WORK_Y - 10);
        dish.position.set(s.keeper.x + 20 * face(s), WORK_Y);
        dish.visible = true;
        yield* work(0.7, null, dish.x, WORK_Y - 6);
        yield* work(0.8, p.tongs, dish.x, WORK_Y - 8);
        yield* work(0.8, p.spoon, dish.x, WORK_Y - 10, () => s.stream(dish.x, WORK_Y - 18, dish.x + 4, WORK_Y - 4, s.t, 0x9bd15a, 4, 1.2));
      } else {
        yield* work(1.4, p.basket, s.potX + 10, POT_Y, () => s.puff(s.potX, POT_Y - 10, s.t, { color: STEAM, n: 3 }));
        dish.position.set(s.keeper.x + 20 * face(s), WORK_Y);
        dish.visible = true;
        yield* work(0.7, p.basket, dish.x, WORK_Y - 14);
        yield* work(0.7, p.beef, dish.x, WORK_Y - 8);
        yield* work(0.9, art.sceneProp('ladle'), s.potX + 10, POT_Y);
        yield* work(1, art.sceneProp('ladle'), dish.x, WORK_Y - 12, () => s.stream(dish.x - 4, WORK_Y - 20, dish.x, WORK_Y - 6, s.t, 0xe0c28a));
      }
      yield* s.kTo(s.passAt.x - 16, { tex: s.dish, scale: 0.6 });
      dish.visible = false;
      s.served('dish');
    }),
    extra: act('food.extra', 'Làm món gọi thêm', function* () {
      yield* s.kTo(s.cookX);
      if (s.rice) {
        s.tmp(p.stove, s.keeper.x + 22 * face(s), WORK_Y + 8, { z: 1158 });
        yield* work(2.4, p.pan, s.keeper.x + 22 * face(s), WORK_Y - 6, () => {
          s.burst(s.keeper.x + 22 * face(s), WORK_Y - 8, s.t * 2, SIZZLE, 5, 10);
          s.kSay('Xèo xèo…', null);
        });
      } else {
        s.tmp(p.quayStick, s.keeper.x + 22 * face(s), WORK_Y, { z: 1158 });
        yield* work(1.8, art.sceneProp('scissors'), s.keeper.x + 22 * face(s), WORK_Y - 6);
      }
      yield* s.kTo(s.passAt.x - 16, { tex: s.extra, scale: 0.6 });
      s.served('extra');
    }),
  };
}

const face = (s: EateryScene) => (s.keeper.scale.x < 0 ? -1 : 1);

function helpers(s: EateryScene) {
  /** The cook turns to x and works there at height y for d seconds with the tool. */
  function* work(d: number, tool: Texture | null, x: number, y: number, each?: (q: number) => void): Routine {
    yield* s.wait(d, (q) => {
      s.kf(x);
      s.kp('stand');
      s.kh(tool, 0.7);
      s.kr(x + 3 * Math.sin(9 * s.t), y + 2 * Math.cos(7 * s.t), Math.min(1, q * 6, (1 - q) * 6 + 0.3));
      each?.(q);
    });
  }
  return { work };
}

export function eateryActs(s: EateryScene): ScriptAct[] {
  const art = s.art;
  const p = s.props;
  const rand = () => s.rand();
  const rice = s.rice;
  const { work } = helpers(s);
  const bag = art.carryItem('bag');
  const here = () => s.keeper.x + 22 * face(s);

  const say = s.sayFor.bind(s);
  const guestSays = s.guestSays.bind(s);
  /** The cook at the pot with a tool, steam rising. */
  function* atPot(d: number, tool: Texture, line?: string): Routine {
    yield* s.kTo(s.potX + 34);
    yield* work(d, tool, s.potX + 6, POT_Y, (q) => {
      s.puff(s.potX, POT_Y - 10, s.t, { color: STEAM, n: 4, size: 6 });
      if (line && q > 0.3) s.kSay(line, null);
    });
  }
  /** Cutting something on the board at the work top. */
  function* onBoard(d: number, food: Texture, tool: Texture, x = s.ix(150)): Routine {
    yield* s.kTo(x);
    s.tmp(p.board, here(), WORK_Y + 4, { z: 1157 });
    s.tmp(food, here(), WORK_Y, { z: 1158, scale: 0.9 });
    yield* work(d, tool, here(), WORK_Y - 4, () => {
      if (Math.sin(14 * s.t) > 0.8) s.burst(here(), WORK_Y - 2, s.t * 3, 0xf2ede0, 3, 6);
    });
  }

  const common: ScriptAct[] = [
    act('food.tra', 'Pha bình trà đá', function* () {
      yield* s.kTo(s.ix(200));
      s.tmp(p.jug, here(), WORK_Y + 6, { z: 1158 });
      yield* work(3, p.kettle, here(), WORK_Y - 30, () => s.stream(here() - 4, WORK_Y - 26, here(), WORK_Y - 8, s.t, 0xc98f3f));
    }),
    act('food.lauban', 'Lau bàn trong quán', function* () {
      yield* s.kTo(s.ix(160));
      yield* work(3.5, p.rag, here(), WORK_Y);
    }),
    act('food.xepto', rice ? 'Xếp dĩa chồng' : 'Xếp tô chồng', function* () {
      const dish = rice ? art.sceneProp('plate') : art.sceneProp('bowl');
      const stackX = s.ix(170);
      for (let n = 0; n < 3; n++) {
        yield* s.kTo(s.ix(205));
        yield* work(0.6, null, here(), WORK_Y);
        yield* s.kTo(stackX, { tex: dish, scale: 0.5 });
        yield* work(0.6, dish, stackX + 22 * face(s), WORK_Y - 6 * n);
        s.tmp(dish, stackX + 22 * face(s), WORK_Y + 2 - 6 * n, { scale: 0.5, z: 1158 + n });
      }
    }),
    act('food.rua', rice ? 'Rửa dĩa' : 'Rửa tô', function* () {
      s.tmp(p.basin, s.cx(s.ix(210)) - 22, SHOP_FLOOR_Y, { z: 1159 });
      yield* s.sit(s.ix(210), 4.5, -1, () => {
        s.kp('work', 'wash');
        s.kh(rice ? art.sceneProp('plate') : art.sceneProp('bowl'), 0.5);
        s.puff(s.cx(s.ix(210)) - 22, SHOP_FLOOR_Y - 18, s.t, { n: 3, size: 2, rise: 12, color: 0xffffff, alpha: 0.8 });
      });
    }),
    act('food.demtien', 'Đếm tiền', function* () {
      yield* s.sit(s.ix(205), 4.4, -1, (q) => {
        s.kp('work', 'cash');
        s.kh(art.bill(), 0.7);
        if (q > 0.4) s.kSay(rice ? 'Bán được trăm dĩa…' : 'Bán được tám chục tô…', null);
      });
    }, { hours: [19, 23], weight: 2 }),
    act('food.quat', 'Đứng quạt cho đỡ nóng', function* () {
      yield* s.wait(3.6, (q) => {
        s.kp('fan');
        s.kh(art.hatFan(), 0.3);
        s.km('sad', q > 0.3 && q < 0.8);
        if (q > 0.3) s.say('Đứng bếp nóng muốn chảy mỡ', s.keeper);
      });
    }, { hours: [11, 15], weather: 'dry' }),
    act('food.mua', 'Lau nước mưa tạt vào', function* () {
      for (let n = 0; n < 3; n++) {
        const x = s.cx(s.door - 50 + 50 * n);
        yield* s.kTo(x, { tex: art.carryItem('broom'), scale: 1.3 });
        yield* s.wait(1.2, () => {
          s.kp('stand');
          s.kh(art.carryItem('broom'), 1.3);
          s.kr(x + 24 + 8 * Math.sin(8 * s.t), SHOP_FLOOR_Y - 50, 1, true);
          s.fx.ellipse(x + 24, SHOP_FLOOR_Y - 2, 20, 4).fill({ color: 0x7fb6d9, alpha: 0.35 });
        });
      }
    }, { weather: 'rain', weight: 2 }),
    act('food.hanh', 'Thái hành lá', function* () {
      yield* onBoard(4, p.herbs, p.knife);
    }),
  ];

  const noodle: ScriptAct[] = [
    act('pho.khuay', 'Khuấy nồi nước lèo', function* () {
      yield* atPot(4, art.sceneProp('ladle'));
    }, { weight: 2 }),
    act('pho.hotbot', 'Hớt bọt nồi nước lèo', function* () {
      s.tmp(art.sceneProp('bowl'), s.potX + 60, WORK_Y, { scale: 0.5, z: 1158 });
      yield* atPot(2.4, art.sceneProp('ladle'), 'Hớt bọt cho nước trong');
      yield* work(1, p.foam, s.potX + 60, WORK_Y - 6);
    }),
    act('pho.nem', 'Nêm nếm nước dùng', function* () {
      yield* atPot(1.6, art.sceneProp('ladle'));
      yield* s.wait(2, (q) => {
        s.kp('stand');
        s.kh(art.sceneProp('ladle'), 0.7);
        s.kr(s.keeper.x + 8 * face(s), s.keeper.y - 112);
        if (q > 0.4) s.kSay('Ngọt xương, vừa rồi', null);
      });
    }),
    act('pho.thit', 'Thái thịt bò', function* () {
      yield* onBoard(4.5, p.beef, p.knife);
    }, { weight: 2 }),
    act('pho.rau', 'Nhặt rau thơm ra dĩa', function* () {
      yield* s.kTo(s.ix(160));
      s.tmp(art.sceneProp('plate'), here(), WORK_Y + 2, { scale: 0.6, z: 1157 });
      const pile = s.tmp(p.herbs, here(), WORK_Y - 2, { scale: 0.2, z: 1158 });
      yield* work(4, p.herbs, here() + 10, WORK_Y - 6, (q) => pile.scale.set(0.2 + 0.7 * q));
    }),
    act('pho.gung', 'Nướng gừng, hành tây', function* () {
      yield* s.kTo(s.ix(150));
      s.tmp(p.stove, here(), WORK_Y + 10, { z: 1157 });
      s.tmp(p.ginger, here() - 6, WORK_Y - 6, { z: 1158 });
      s.tmp(p.onion, here() + 8, WORK_Y - 6, { z: 1158 });
      yield* work(4, p.tongs, here(), WORK_Y - 8, () => s.puff(here(), WORK_Y - 16, s.t, { color: 0xb8b0a4, n: 3, size: 4 }));
    }),
    act('pho.xuong', 'Thả xương vào nồi', function* () {
      for (let n = 0; n < 3; n++) {
        yield* s.kTo(s.ix(150));
        yield* work(0.6, p.bone, here(), WORK_Y);
        yield* s.kTo(s.potX + 34, { tex: p.bone, scale: 0.8 });
        yield* work(0.6, p.bone, s.potX + 6, POT_Y, (q) => {
          if (q > 0.6) s.burst(s.potX + 4, POT_Y - 4, s.t * 2, 0xdff0f8, 5, 10);
        });
      }
    }),
    act('pho.chamnuoc', 'Châm nước vào nồi', function* () {
      yield* s.kTo(s.potX + 34);
      yield* work(3, p.kettle, s.potX + 14, POT_Y - 26, () => s.stream(s.potX + 10, POT_Y - 22, s.potX + 2, POT_Y, s.t, 0xdff0f8));
    }),
    act('pho.quay', 'Cắt quẩy', function* () {
      yield* onBoard(3.5, p.quay, art.sceneProp('scissors'));
    }),
    act('pho.monap', 'Mở nắp nồi đầu ngày (hơi bốc mù)', function* () {
      yield* s.kTo(s.potX + 34);
      yield* work(3, null, s.potX + 6, POT_Y - 14, (q) => {
        s.puff(s.potX, POT_Y - 20, s.t, { color: STEAM, n: 8, size: 10, rise: 60, alpha: 0.7 });
        if (q > 0.3) s.kSay('Thơm lừng cả xóm', null);
      });
    }, { hours: [5.5, 7.5], weight: 3 }),
  ];

  const broken: ScriptAct[] = [
    act('comtam.xoi', 'Xới cơm, quạt cho tơi', function* () {
      yield* atPot(2, art.sceneProp('scoop'));
      yield* s.wait(2, () => {
        s.kp('fan');
        s.kh(art.hatFan(), 0.3);
      });
    }, { weight: 2 }),
    act('comtam.suon', 'Cắt sườn bằng kéo', function* () {
      yield* onBoard(4, p.ribTray, art.sceneProp('scissors'));
    }, { weight: 2 }),
    act('comtam.trung', 'Chiên trứng ốp la', function* () {
      yield* s.kTo(s.ix(150));
      s.tmp(p.stove, here(), WORK_Y + 10, { z: 1157 });
      s.tmp(p.eggFry, here(), WORK_Y - 4, { z: 1159 });
      yield* work(3.5, p.pan, here(), WORK_Y - 8, () => {
        s.burst(here(), WORK_Y - 8, s.t * 2, SIZZLE, 5, 10);
        s.kSay('Xèo xèo…', null);
      });
    }),
    act('comtam.cha', 'Cắt chả trứng', function* () {
      yield* onBoard(3.5, p.cha, p.knife);
    }),
    act('comtam.bi', 'Trộn bì', function* () {
      yield* s.kTo(s.ix(160));
      s.tmp(p.mixBowl, here(), WORK_Y + 2, { z: 1157 });
      yield* s.wait(4, () => {
        s.kp('work', 'stir');
        s.kh(art.sceneProp('chopsticks'), 0.6);
      });
    }),
    act('comtam.mohanh', 'Làm mỡ hành', function* () {
      yield* s.kTo(s.ix(150));
      s.tmp(p.stove, here(), WORK_Y + 10, { z: 1157 });
      yield* work(3.5, p.pan, here(), WORK_Y - 8, (q) => {
        s.burst(here(), WORK_Y - 8, s.t * 2, 0x9bd15a, 5, 10);
        if (q > 0.2) s.kSay('Xèo! Thơm hành phi', null);
      });
    }),
    act('comtam.nuocmam', 'Pha nước mắm', function* () {
      yield* s.kTo(s.ix(160));
      s.tmp(p.sauceBowl, here(), WORK_Y + 2, { z: 1157 });
      yield* s.wait(3.5, (q) => {
        s.kp('work', 'stir');
        s.kh(p.spoon, 0.7);
        if (q > 0.5) s.kSay('Chua ngọt vừa ăn', null);
      });
    }),
    act('comtam.dua', 'Cắt dưa leo, cà chua', function* () {
      yield* onBoard(4, p.cucumber, p.knife);
    }),
    act('comtam.canh', 'Nấu nồi canh', function* () {
      yield* atPot(4, art.sceneProp('ladle'), 'Canh khổ qua nè');
    }),
  ];

  /** Packs a takeaway: the cook fills a box or a bag, broth apart. */
  function* pack(d: number): Routine {
    yield* s.kTo(s.cookX);
    s.tmp(rice ? p.box : p.brothBag, here(), WORK_Y, { z: 1158 });
    yield* work(d, rice ? art.sceneProp('scoop') : art.sceneProp('ladle'), here(), WORK_Y - 8, () =>
      s.puff(here(), WORK_Y - 14, s.t, { color: STEAM, n: 3, size: 3 }));
  }

  const guests: ScriptAct[] = [
    guestAct('food.mangve', rice ? 'Khách mua cơm tấm mang về' : 'Khách mua phở mang về', () => [castOf(rand() < 0.5 ? 'office' : 'auntie', rand)], function* ([g]) {
      yield* guestSays(g, rice ? 'Hai dĩa sườn bì chả mang về' : 'Một tô tái mang về, nước lèo để riêng', 2);
      yield* say('Dạ, chờ chút nha', 1.2);
      yield* pack(3);
      yield* s.sell(g, bag, { thanks: 'Ăn ngon nha!' });
    }, { weight: 2 }),
    guestAct('food.ship', 'Shipper tới lấy đơn', () => [castOf('rider', rand)], function* ([g]) {
      yield* guestSays(g, 'Đơn app anh Tuấn, xong chưa chị?', 1.8, 'phone');
      yield* pack(1.6);
      yield* say(rice ? 'Xong rồi, ba hộp nè' : 'Xong rồi, hai tô nè', 1.2);
      yield* s.sell(g, bag, { pay: 'none', thanks: 'Chạy cẩn thận nha em' });
      yield* s.wait(1.4, () => {
        g.rig.pose('phone', s.t);
        g.rig.holdBack(art.phone(), 0.6);
        s.say('Đã lấy hàng…', g.rig);
      });
      g.rig.holdBack(null);
    }),
    rice
      ? guestAct('comtam.chau', 'Bà mua hộp cơm cho cháu đi học', () => [castOf('granny', rand)], function* ([g]) {
          yield* guestSays(g, 'Gói bà hộp cơm, ít mỡ hành cho thằng cháu', 2.2);
          yield* say('Dạ, chờ chút nha', 1.2);
          yield* pack(2.6);
          yield* s.sell(g, p.box, { thanks: 'Ăn ngon nha!' });
        }, { hours: [6, 9] })
      : guestAct('pho.xuongcho', 'Bà cụ xin ít xương cho chó', () => [castOf('granny', rand)], function* ([g]) {
          yield* guestSays(g, 'Con ơi có xương dư cho bà xin về cho con Vện', 2.4);
          yield* say('Dạ có, để con gói', 1.2);
          yield* s.kTo(s.ix(150));
          s.tmp(p.bone, here(), WORK_Y, { z: 1158 });
          yield* s.wait(1.4, () => {
            s.kp('work', 'wrap');
            s.kh(bag, 0.7);
          });
          yield* s.sell(g, bag, { pay: 'none', thanks: 'Bà cầm về nha' });
          yield* guestSays(g, 'Cảm ơn con, làm ăn phát đạt', 1.6);
        }),
  ];
  return [...common, ...(rice ? broken : noodle), ...guests];
}
