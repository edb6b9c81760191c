// The barber's acts: chair acts planned per customer, a few other visits and the barber's chores.

import type { Look } from '../../../shared';
import { SHOP_FLOOR_Y } from '../../shopGeometry';
import { pickByRun, stepBuilders as b, stepEnvelope } from '../../step/stepBuilders';
import { stepLooks } from '../../step/stepLooks';
import { dozing, zMarks } from '../../step/stepMarks';
import type { Step, StepAct, StepContext } from '../../step/stepTypes';
import { barberGroups, feelCut, getUp, headOf, planGroups, type PlanItem } from './barberGroups';
import { barberLooks } from './barberLooks';
import type { BarberScene } from './BarberScene';

const LEDGE_Y = SHOP_FLOOR_Y - 120;
const MIRROR_Y = SHOP_FLOOR_Y - 180;
const SWEEP_TIME = 7;
const SWEEP_SPAN = 50;
const SWEEP_SPEED = 40;
const BROOM_REACH = 22;
const NOTE = 0x5a4632;

const chairLooks = (...names: (keyof typeof barberLooks)[]): Look[] => names.map((n) => barberLooks[n].look);

export function barberActs(s: BarberScene): StepAct[] {
  const art = s.art;
  const props = s.props;
  const groups = barberGroups(s);
  const facing = () => (s.keeper.scale.x < 0 ? -1 : 1);
  const seat = () => s.seat();

  /** The guest faces the mirror, no cape, no swivel, not yet cut. */
  const reset: Step = [0.1, (c) => {
    s.caped = false;
    s.swivel = false;
    if (!c.g) return;
    s.cut.delete(c.g);
    c.g.rig.setHead(c.g.look.head);
  }];
  const planned = (items: readonly PlanItem[], ...tail: Step[]) => (): Step[] => [
    reset,
    ...planGroups(items, () => s.rand()).flatMap((name) => groups[name]()),
    ...tail,
  ];
  const chairGuest = (looks: Look[]) => ({ looks, sit: true, spot: seat });

  /** The keeper does something where it stands for d seconds. */
  const chore = (d: number, draw: (c: StepContext) => void): Step => [d, (c) => {
    c.k.pose('stand', c.t);
    draw(c);
  }];
  const sitOnStool = (d: number, draw: (c: StepContext) => void): Step => [d, (c) => {
    c.k.pose('sit', c.t);
    s.turn(c.k, s.chairX);
    draw(c);
  }];
  const notes = (c: StepContext, x: number, y: number) => {
    for (let i = 0; i < 2; i++) {
      const k = (c.t * 0.5 + i / 2) % 1;
      c.top.circle(x + 8 * i + 6 * Math.sin(4 * c.t + i), y - 30 * k, 2.2).fill({ color: NOTE, alpha: 1 - k });
      c.top.moveTo(x + 2.2 + 8 * i + 6 * Math.sin(4 * c.t + i), y - 30 * k).lineTo(x + 2.2 + 8 * i + 6 * Math.sin(4 * c.t + i), y - 30 * k - 8).stroke({ width: 1.2, color: NOTE, alpha: 1 - k });
    }
  };

  const chairActs: StepAct[] = [
    {
      id: 'b.cut', name: 'Khách hớt tóc thường', w: 3, guest: chairGuest(chairLooks('young', 'shaggy', 'worker', 'office', 'teen')),
      plan: planned(
        [['photo', 0.35], 'cape', 'spray', 'scissors', { shuffled: ['clippers', ['nape', 0.5], ['sleep', 0.4], ['phoneCall', 0.3]] }, ['swivel', 0.5], 'brushOff', { either: ['wax', 'dry'], chance: 0.5 }, 'uncape', ['handMirror', 0.6], 'pay'],
        b.bye(undefined, 0.8, 'Cảm ơn anh, ghé nha!'),
      ),
    },
    {
      id: 'b.full', name: 'Khách làm trọn gói: cắt, cạo mặt, ráy tai', guest: chairGuest(chairLooks('uncle', 'office', 'worker')),
      plan: planned(['cape', 'scissors', 'clippers', 'hotTowel', 'shave', ['earwax', 0.6], ['massage', 0.6], 'powder', 'uncape', 'pay'], b.bye(undefined, 0.8, 'Khoẻ re chưa anh!')),
    },
    {
      id: 'b.old', name: 'Ông cụ cạo mặt, lấy ráy tai, nhổ tóc bạc', guest: chairGuest(chairLooks('grandpa')),
      plan: planned(['cape', { shuffled: ['hotTowel', 'gray', 'beard'] }, 'shave', 'earwax', ['massage', 0.5], 'uncape', 'pay'], b.bye(undefined, 0.8, 'Bác đi mạnh giỏi nha!')),
    },
    {
      id: 'b.kid', name: 'Bé hớt tóc, mẹ đứng dỗ',
      guest: { ...chairGuest(chairLooks('kid')), kid: true, with: { look: stepLooks.mom, dx: -64 } },
      plan: planned(
        ['cape', 'spray', 'scissors', 'kidCry', 'powder', 'uncape'],
        [2.2, (c) => {
          if (!c.g2) return;
          s.chat(c.g2.rig, c.t, 5);
          s.sayLine('Con trai mẹ đẹp trai quá!', c.g2.rig);
        }],
        getUp(s),
        b.to(() => s.chairX - 10),
        [1.2, (c) => {
          if (!c.g2) return;
          s.turn(c.k, c.g2.a.x);
          c.k.pose('stand', c.t);
          c.g2.rig.pose('stand', c.t);
          s.pass(c.g2.rig, c.k, c.p, art.bill(), 0.9);
        }],
        b.bye(undefined, 0.8, 'Bé ngoan quá!'),
      ),
    },
    {
      id: 'b.student', name: 'Học sinh hớt đầu đinh đi học', guest: chairGuest(chairLooks('student', 'teen')),
      plan: planned(
        ['photo', 'cape', 'clippers', 'clippers', 'nape', 'powder', 'uncape'],
        [2, (c) => {
          const g = feelCut(c);
          if (!g) return;
          s.chat(g.rig, c.t, 5, 'sit', c.r < 0.5 ? 'sad' : 'laugh');
          s.sayLine(pickByRun(c.r, ['Ngắn dữ vậy trời…', 'Cô chủ nhiệm hết la rồi']), g.rig);
        }],
        ...groups.pay(),
        b.bye(),
      ),
    },
    {
      id: 'b.wash', name: 'Khách gội đầu, sấy, vuốt sáp', guest: chairGuest(chairLooks('office', 'young', 'shaggy')),
      plan: planned(['cape', 'wash', ['massage', 0.5], 'dry', 'wax', 'uncape', 'handMirror', 'pay'], b.bye(undefined, 0.8, 'Đi chơi vui nha!')),
    },
  ];

  const otherGuests: StepAct[] = [
    {
      id: 'b.ask', name: 'Khách hỏi giá rồi hẹn bữa khác',
      guest: { looks: [stepLooks.uncle, stepLooks.worker, stepLooks.biker], spot: () => ({ x: s.doorX + 10, y: SHOP_FLOOR_Y - 16 }) },
      at: () => s.doorX + 60,
      steps: [
        b.talk('Hớt tóc bao nhiêu anh?', 'Dạ 60 nghìn, gội thêm 30'),
        b.talk('Để chiều rảnh tui ghé', 'Dạ, anh ghé nha!'),
        b.bye(),
      ],
    },
    {
      id: 'b.rainIn', name: 'Khách trú mưa ngồi nhờ', rain: true, w: 2,
      guest: { looks: [stepLooks.wet, stepLooks.shipper, stepLooks.biker], spot: () => ({ x: s.chairX - 50, y: SHOP_FLOOR_Y - 16 }) },
      at: () => s.chairX - 10,
      steps: [
        b.talk('Anh cho em đứng nhờ chút', 'Cứ tự nhiên, mưa lớn quá'),
        b.give(props.towel),
        [2.4, (c) => {
          const g = c.g;
          if (!g) return;
          const head = headOf(g);
          g.rig.pose('stand', c.t);
          g.rig.hold(props.towel, 0.8);
          g.rig.reach(head.x + 4 * Math.sin(10 * c.t), head.y + 10);
        }],
        [1.2, (c) => c.g && s.pass(c.g.rig, c.k, c.p, props.towel)],
        b.talk('Tạnh rồi, cảm ơn anh!', null, 1.6),
        b.bye(),
      ],
    },
  ];

  const chores: StepAct[] = [
    {
      id: 'b.sweep', name: 'Quét tóc rơi quanh ghế', w: 3, when: () => s.tufts.lying, at: () => s.chairX - SWEEP_SPAN,
      steps: [[SWEEP_TIME, (c) => {
        const span = 4 * SWEEP_SPAN;
        const run = (SWEEP_SPEED * c.st) % span;
        const x = s.chairX - SWEEP_SPAN + (run < span / 2 ? run : span - run);
        c.k.x = x;
        const dir = run < span / 2 ? 1 : -1;
        s.turn(c.k, x + dir);
        c.k.pose('stand', c.t);
        const broomX = x + 26 * dir + 6 * Math.sin(9 * c.t);
        c.k.reach(broomX, SHOP_FLOOR_Y - 56, 'front', 1);
        c.k.hold(art.carryItem('broom'), 1.3);
        c.k.holdBack(props.dustpan, 0.9);
        s.tufts.sweep(broomX, BROOM_REACH);
      }]],
    },
    {
      id: 'b.strop', name: 'Liếc dao cạo trên dây da', at: () => s.ix(30) + 22,
      steps: [chore(4, (c) => {
        const stroke = (c.st * 1.5) % 1;
        s.turn(c.k, s.ix(30));
        c.k.reach(s.ix(30), LEDGE_Y + 20 + 30 * (stroke < 0.5 ? stroke * 2 : 2 - 2 * stroke));
        c.k.hold(props.razor, 0.7);
        if (stroke > 0.4 && stroke < 0.6) s.sayLine('Xoẹt', c.k);
      })],
    },
    {
      id: 'b.sanitize', name: 'Nhúng lược kéo vào nước sát khuẩn', at: () => s.ix(64) + 20,
      steps: [chore(4.4, (c) => {
        s.turn(c.k, s.ix(64));
        const dip = Math.abs(Math.sin(c.st * 1.4));
        c.k.reach(s.ix(64), LEDGE_Y - 30 + 22 * dip);
        c.k.hold(c.st < 2.2 ? props.comb : art.sceneProp('scissors'), 0.7);
      })],
    },
    {
      id: 'b.towels', name: 'Gấp khăn sạch xếp chồng', at: () => s.stoolX + 30 * Math.sign(s.chairX - s.stoolX),
      steps: [chore(4.5, (c) => {
        const folded = Math.min(4, Math.floor(c.st / 1.1));
        for (let i = 0; i < folded; i++) s.put(props.towel, s.stoolX, SHOP_FLOOR_Y - 44 - 5 * i, 0.9);
        c.k.pose('work', c.t, 'wrap');
        c.k.hold(props.towel, 0.8);
      })],
    },
    {
      id: 'b.mirror', name: 'Xịt lau gương lớn', at: () => s.ix(100),
      steps: [
        chore(1.4, (c) => {
          c.k.reach(s.ix(100), MIRROR_Y);
          c.k.hold(props.spray, 0.8);
          for (let i = 0; i < 4; i++) c.fx.circle(s.ix(100) - 10 + 6 * i, MIRROR_Y - 6 + 4 * Math.sin(i + 8 * c.t), 1.4).fill({ color: 0xffffff, alpha: 0.8 });
        }),
        chore(4, (c) => {
          const x = s.ix(100) + 60 * Math.sin(c.st * 1.2);
          c.k.x = s.ix(100) + 20 * Math.sin(c.st * 1.2);
          const hand = c.k.reach(x + 8 * Math.cos(9 * c.t), MIRROR_Y + 8 * Math.sin(9 * c.t));
          s.put(props.towel, hand.x, hand.y, 0.8);
          if (Math.sin(5 * c.t) > 0.8) c.fx.star(x - 20, MIRROR_Y - 20, 4, 4, 1.5).fill({ color: 0xfff3b0, alpha: 0.9 });
        }),
      ],
    },
    {
      id: 'b.oil', name: 'Tra dầu, lau lưỡi tông đơ',
      steps: [
        chore(2, (c) => {
          c.k.pose('work', c.t, 'pour');
          c.k.hold(props.oil, 0.8);
          c.k.holdBack(art.sceneProp('clippers'), 0.7);
        }),
        chore(2.4, (c) => {
          c.k.pose('work', c.t, 'wash');
          c.k.hold(props.towel, 0.7);
          c.k.holdBack(art.sceneProp('clippers'), 0.7);
        }),
      ],
    },
    {
      id: 'b.paper', name: 'Ngồi ghế đẩu đọc báo', at: () => s.stoolX,
      steps: [sitOnStool(6, (c) => {
        c.k.hold(props.paper, 0.9);
        c.k.reach(c.k.x + 20 * facing(), c.k.y - 100);
        if (c.p > 0.4) s.sayLine(pickByRun(c.r, ['Xăng lại tăng giá nữa…', 'Đội nhà thắng rồi!']), c.k);
      })],
    },
    {
      id: 'b.radio', name: 'Mở radio nghe cải lương', at: () => s.ix(214) - 20,
      steps: [
        chore(0.9, (c) => {
          s.turn(c.k, s.ix(214));
          c.k.reach(s.ix(214), LEDGE_Y - 10, 'front', stepEnvelope(c.st, 0.9));
        }),
        chore(6, (c) => {
          c.k.x = s.ix(214) - 20 + 3 * Math.sin(2.4 * c.t);
          c.k.setMood('happy', Math.sin(3 * c.t) > 0);
          notes(c, s.ix(214), LEDGE_Y - 30);
          if (c.p > 0.3) s.sayLine('Tình anh bán chiếu…', c.k);
        }),
      ],
    },
    {
      id: 'b.tea', name: 'Rót trà ngồi nhâm nhi', at: () => s.stoolX,
      steps: [sitOnStool(5, (c) => {
        const sip = (c.st % 2.2) / 2.2;
        c.k.hold(props.teacup, 1);
        c.k.reach(c.k.x + 14 * facing(), c.k.y - (sip > 0.5 ? 150 : 96));
        s.steam(c, c.k.x + 14 * facing(), c.k.y - (sip > 0.5 ? 160 : 106));
      })],
    },
    {
      id: 'b.nap', name: 'Ngả lưng ngủ trưa', hours: [12.5, 15], w: 1.5, at: () => s.chairX,
      steps: [[7, (c) => {
        c.k.y = s.chairY - 16;
        c.k.pose('sit', c.t);
        c.k.setMood('calm');
        dozing(s, c.k);
        zMarks(c, c.k.x + 12, c.k.y - 140);
      }]],
    },
    {
      id: 'b.selfTrim', name: 'Tự tỉa râu trước gương', at: () => s.ix(180),
      steps: [chore(5, (c) => {
        s.turn(c.k, s.ix(180) - 10);
        c.k.reach(c.k.x + 14 * facing(), c.k.y - 132 + 3 * Math.sin(11 * c.t));
        c.k.hold(art.sceneProp('scissors'), 0.6);
        c.k.lookAt(c.k.x + 30 * facing(), MIRROR_Y);
        s.tufts.snip(c.k.x + 12 * facing(), c.k.y - 128, 1, c.dt);
      })],
    },
    {
      id: 'b.clips', name: 'Xem clip kiểu tóc mới trên điện thoại',
      steps: [chore(4.5, (c) => {
        c.k.pose('phone', c.t);
        c.k.hold(art.sceneProp('phoneLit'), 0.5);
        if (c.p > 0.35) s.sayLine('Kiểu Hàn Quốc này đang hot', c.k);
      })],
    },
    {
      id: 'b.sharpen', name: 'Mài kéo trên đá', at: () => s.ix(84) + 24,
      steps: [chore(5, (c) => {
        s.turn(c.k, s.ix(84));
        s.put(props.stone, s.ix(84), LEDGE_Y - 3, 1, { parent: s.init.back });
        const hand = c.k.reach(s.ix(84) + 8 * Math.sin(5 * c.t), LEDGE_Y - 8);
        c.k.hold(art.sceneProp('scissors'), 0.7);
        if (Math.sin(5 * c.t) > 0.9) c.fx.circle(hand.x, hand.y, 1.4).fill(0xfff3b0);
      })],
    },
    {
      id: 'b.invite', name: 'Ra cửa mời khách qua đường', at: () => s.doorX,
      steps: [[4, (c) => {
        s.turn(c.k, c.k.x + 1);
        c.k.pose('wave', c.t);
        c.k.setMood('happy', Math.sin(15 * c.t) > 0);
        s.sayLine(pickByRun(c.r, ['Hớt tóc hông anh ơi!', 'Vô cạo mặt cho mát nè!']), c.k);
      }]],
    },
    {
      id: 'b.rainwatch', name: 'Ngồi ngó mưa', rain: true, w: 2, at: () => s.stoolX,
      steps: [sitOnStool(5, (c) => {
        s.turn(c.k, s.doorX);
        c.k.setMood('sad');
        c.k.lookAt(s.doorX, c.k.y - 40);
        if (c.p > 0.3) s.sayLine('Mưa vầy ai đi hớt tóc…', c.k);
      })],
    },
    {
      id: 'b.fan', name: 'Quạt phành phạch trưa nóng', hours: [11, 16], rain: false,
      steps: [chore(4, (c) => {
        c.k.pose('fan', c.t);
        c.k.hold(props.fan, 0.9);
        c.k.setMood('sad');
      })],
    },
    {
      id: 'b.chair', name: 'Lau ghế, bơm ghế lên xuống', at: () => s.chairX + 40,
      steps: [
        chore(2.4, (c) => {
          s.turn(c.k, s.chairX);
          const hand = c.k.reach(s.chairX + 10 * Math.sin(6 * c.t), s.chairY - 50 + 4 * Math.cos(6 * c.t));
          s.put(props.towel, hand.x, hand.y, 0.8);
        }),
        chore(2.4, (c) => {
          const pump = Math.abs(Math.sin(c.st * 4));
          s.chair.y = s.chairY - 4 * pump;
          c.k.reach(s.chairX + 30, s.chairY - 10 - 8 * pump);
          s.sayLine('Xịch xịch', c.k);
        }),
      ],
    },
  ];
  return [...chores, ...chairActs, ...otherGuests];
}
