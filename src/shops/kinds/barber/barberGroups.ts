// The step groups a barber's chair acts are planned from, and the plans.

import type { Texture } from 'pixi.js';
import { RIG_SCALE } from '../../shopGeometry';
import { stepBuilders as b, stepEnvelope } from '../../step/stepBuilders';
import type { StepGuest } from '../../step/StepGuest';
import type { Step, StepContext } from '../../step/stepTypes';
import { afterCut } from './barberLooks';
import type { BarberScene } from './BarberScene';
import { dozing, tears, twinkle, zMarks } from '../../step/stepMarks';

export type GroupName =
  | 'photo' | 'cape' | 'spray' | 'scissors' | 'clippers' | 'nape' | 'swivel' | 'shave' | 'hotTowel' | 'earwax'
  | 'massage' | 'wash' | 'dry' | 'wax' | 'powder' | 'brushOff' | 'handMirror' | 'sleep' | 'gray' | 'beard'
  | 'phoneCall' | 'kidCry' | 'uncape' | 'pay';

/** Tufts a second while cutting. */
const RATE = { scissors: 2.6, clippers: 4.5, kid: 3, beard: 2, sleep: 1.5 } as const;
const SIDE = 40;
const SWIVEL_SIDE = 70;
const UNCAPE_TUFTS = 4;
const MIST = 0xdff0f8;
const AIR = 0xe7eef2;

const ratio = (g: StepGuest) => g.a.k / RIG_SCALE;
/** The top of a seated guest's head. */
export const headOf = (g: StepGuest) => ({ x: g.a.x + 3 * g.a.face, y: g.a.y - 160 * ratio(g) });

/** The seated guest runs a hand over its new cut; answers the guest, or null when there is none. */
export function feelCut(c: StepContext): StepGuest | null {
  const g = c.g;
  if (!g) return null;
  const head = headOf(g);
  g.rig.pose('sit', c.t);
  g.rig.reach(head.x, head.y + 4, 'front', stepEnvelope(c.st, 2));
  return g;
}

/** The step groups of a barber scene. */
export function barberGroups(s: BarberScene): Record<GroupName, () => Step[]> {
  const art = s.art;
  const props = s.props;
  const scissors = art.sceneProp('scissors');
  const clippers = art.sceneProp('clippers');
  const left = () => s.chairX - SIDE;
  const right = () => s.chairX + SIDE;

  /** The barber works at the guest's head with a tool for d seconds. */
  const work = (d: number, tool: Texture | null, draw?: (c: StepContext, g: StepGuest, hand: { x: number; y: number }) => void, dx = 0, dy = 0, jitter = 3): Step => [
    d,
    (c) => {
      const g = c.g;
      if (!g) return;
      const head = headOf(g);
      s.turn(c.k, head.x);
      c.k.pose('stand', c.t);
      c.k.lookAt(head.x, head.y);
      const hand = c.k.reach(head.x + dx + jitter * Math.sin(11 * c.t), head.y + dy + jitter * Math.cos(9 * c.t));
      c.k.hold(tool, 0.7);
      draw?.(c, g, hand);
    },
  ];
  const snipping = (rate: number) => (c: StepContext, g: StepGuest) => {
    const head = headOf(g);
    s.tufts.snip(head.x, head.y + 14, rate, c.dt);
  };

  return {
    photo: () => [[3, (c) => {
      const g = c.g;
      if (!g) return;
      g.rig.pose('sit', c.t);
      g.rig.reach(g.a.x + 20 * g.a.face, g.a.y - 100 * ratio(g));
      g.rig.hold(art.sceneProp('phoneLit'), 0.45);
      const guestTurn = c.p < 0.5;
      s.chat(guestTurn ? g.rig : c.k, c.t, 4, guestTurn ? 'sit' : 'talk');
      s.sayLine(guestTurn ? 'Cắt giống vầy nè anh' : 'Ok, để anh làm cho', guestTurn ? g.rig : c.k);
      if (c.p >= 0.95) g.rig.hold(null);
    }]],
    cape: () => [b.to(left), work(2, null, (c) => {
      s.caped = c.p >= 0.4;
    }, 0, 40, 8)],
    spray: () => [b.to(right), work(2.4, props.spray, (c, g) => {
      const head = headOf(g);
      for (let i = 0; i < 5; i++) {
        const k = (c.t * 2 + i / 5) % 1;
        c.fx.circle(head.x + (i - 2) * 4, head.y - 6 + 14 * k, 1.2).fill({ color: MIST, alpha: 1 - k });
      }
    }, 14, -6)],
    scissors: () => [
      b.to(left), work(3.6, scissors, snipping(RATE.scissors), -4, 4),
      b.to(right), work(3.6, scissors, snipping(RATE.scissors), 4, 4),
    ],
    clippers: () => [b.to(right), work(4.4, clippers, (c, g) => {
      snipping(RATE.clippers)(c, g);
      if (c.st < 1.2) s.sayLine('Rè rè…', c.k);
    }, 6, 10, 5)],
    nape: () => [b.to(left), work(3.6, props.razor, (_c, g) => {
      g.rig.lookAt(g.a.x + 10 * g.a.face, g.a.y);
    }, -8, 30, 2)],
    swivel: () => [b.to(() => s.chairX + SWIVEL_SIDE), [3.4, (c) => {
      const g = c.g;
      if (!g) return;
      s.swivel = c.p < 0.97;
      const barberTurn = c.p < 0.55;
      s.chat(barberTurn ? c.k : g.rig, c.t, 4, barberTurn ? 'point' : 'sit');
      if (barberTurn) g.rig.pose('sit', c.t);
      s.sayLine(barberTurn ? 'Hai bên vầy được chưa?' : 'Được rồi anh!', barberTurn ? c.k : g.rig);
    }]],
    shave: () => [
      b.to(right),
      work(2.2, props.brush, (c, g) => lather(c, g, c.p), 8, 40),
      work(4, props.razor, (c, g) => lather(c, g, 1 - c.p), 8, 40, 2),
      work(1.2, props.towel, undefined, 8, 40, 5),
    ],
    hotTowel: () => [
      b.to(right),
      work(1.2, props.towel, undefined, 8, 30),
      work(4, null, (c, g) => {
        const head = headOf(g);
        s.put(props.faceTowel, head.x + 6 * g.a.face, head.y + 34, 0.45, { parent: s.init.front, z: 1200 });
        s.steam(c, head.x, head.y);
        s.sayLine('Ư… đã quá', g.rig);
      }, 0, 40, 1),
    ],
    earwax: () => [b.to(right), work(5, props.earpick, (c, g) => {
      s.on(c.k, props.lamp, 4, -168, 0.8);
      const head = headOf(g);
      c.fx.moveTo(c.k.x + 6 * Math.sign(c.k.scale.x), c.k.y - 118).lineTo(head.x, head.y + 18).stroke({ width: 6, color: 0xfff3b0, alpha: 0.35 });
      dozing(s, g.rig);
      g.rig.setMood('calm');
      s.sayLine('Sướng dễ sợ…', g.rig);
    }, 0, 18, 1)],
    massage: () => [
      b.to(left),
      work(3, null, (c, g) => {
        g.rig.setMood('laugh');
        s.sayLine('Bốp bốp', c.k);
      }, 0, 60, 8),
      work(1.8, null, (c, g) => {
        g.rig.setMood('surprised');
        if (c.p > 0.5) s.sayLine('Rắc!', c.k);
      }, 0, 20, 1),
    ],
    wash: () => [
      b.to(left),
      work(1.2, props.spray, undefined, 0, 0),
      work(5, null, (c, g) => {
        const head = headOf(g);
        s.put(props.shampoo, head.x, head.y + 4, 0.5, { parent: s.init.front, z: 1200 });
        for (let i = 0; i < 3; i++) {
          const k = (c.t * 0.8 + i / 3) % 1;
          c.top.circle(head.x - 10 + 10 * i, head.y - 10 - 24 * k, 2 + 2 * k).stroke({ width: 1, color: 0xffffff, alpha: 1 - k });
        }
      }, 0, 0, 6),
      work(1.6, props.towel, undefined, 0, 4, 6),
    ],
    dry: () => [b.to(right), work(4.4, props.dryer, (c, _g, hand) => {
      for (let i = 0; i < 3; i++) {
        const k = (c.t * 3 + i / 3) % 1;
        const dir = Math.sign(s.chairX - hand.x) || -1;
        c.fx.moveTo(hand.x + dir * (8 + 20 * k), hand.y - 6 + 5 * i).lineTo(hand.x + dir * (16 + 20 * k), hand.y - 6 + 5 * i).stroke({ width: 1.2, color: AIR, alpha: 1 - k });
      }
      c.k.holdBack(props.comb, 0.7);
    }, 20, 0, 4), [0, (c) => {
      c.k.holdBack(null);
      return true;
    }]],
    wax: () => [
      b.to(right),
      [1.6, (c) => {
        c.k.pose('work', c.t, 'wash');
        s.put(props.wax, c.k.x + 14 * Math.sign(c.k.scale.x), c.k.y - 90, 0.8);
      }],
      work(2.6, null, (c, g) => {
        const head = headOf(g);
        if (c.p > 0.6) twinkle(c, head.x + 8, head.y - 4);
      }, 0, 0, 5),
    ],
    powder: () => [b.to(left), work(2.4, props.puff, undefined, -6, 34, 4)],
    brushOff: () => [b.to(left), work(2, props.brush, undefined, -4, 50, 10)],
    handMirror: () => [b.to(left), [3, (c) => {
      const g = c.g;
      if (!g) return;
      const head = headOf(g);
      c.k.pose('stand', c.t);
      c.k.reach(head.x - 24 * g.a.face, head.y + 10);
      c.k.hold(props.hmirror, 0.8);
      const barberTurn = c.p < 0.5;
      s.chat(barberTurn ? c.k : g.rig, c.t, 4, barberTurn ? 'stand' : 'sit');
      if (!barberTurn) g.rig.setMood('laugh', true);
      s.sayLine(barberTurn ? 'Anh coi phía sau nè' : 'Đẹp rồi, ưng!', barberTurn ? c.k : g.rig);
    }]],
    sleep: () => [b.to(right), work(5.4, scissors, (c, g) => {
      snipping(RATE.sleep)(c, g);
      dozing(s, g.rig);
      g.rig.setMood('calm');
      const head = headOf(g);
      zMarks(c, head.x + 12, head.y - 6);
      if (c.p >= 0.6) s.sayLine('Ngồi thẳng lên anh ơi!', c.k);
    })],
    gray: () => [b.to(right), work(4, props.tweezers, (c, g) => {
      if (c.st % 1.3 < 0.4) {
        s.sayLine('Á!', g.rig);
        g.rig.setMood('surprised', true);
      } else g.rig.setMood('calm');
    }, 2, 2, 1)],
    beard: () => [b.to(right), work(3.4, scissors, (c, g) => {
      const head = headOf(g);
      s.tufts.snip(head.x + 8 * g.a.face, head.y + 40, RATE.beard, c.dt);
    }, 8, 40, 2)],
    phoneCall: () => [[3.6, (c) => {
      const g = c.g;
      if (!g) return;
      s.chat(g.rig, c.t, 4, 'phone');
      g.rig.hold(art.phone(), 0.6);
      c.k.pose('wait', c.t);
      s.sayLine(c.p < 0.5 ? 'Alo, đang hớt tóc nè!' : 'Chút về liền!', g.rig);
      if (c.p >= 0.95) g.rig.hold(null);
    }]],
    kidCry: () => [b.to(right), work(4, clippers, (c, g) => {
      snipping(RATE.kid)(c, g);
      g.rig.setMood('sad', true);
      const head = headOf(g);
      tears(c, head.x, head.y + 10, ratio(g));
      s.sayLine('Oa… con sợ!', g.rig);
      if (c.g2) s.chat(c.g2.rig, c.t, 5);
    }, 6, 10, 4)],
    uncape: () => [
      b.to(left),
      work(1.6, null, (c, g) => {
        if (c.p < 0.5 || !s.caped) return;
        s.caped = false;
        s.cut.add(g);
        g.rig.setHead(afterCut(g.look));
        const head = headOf(g);
        for (let i = 0; i < UNCAPE_TUFTS; i++) s.tufts.spawn(head.x, head.y + 60);
      }, 0, 40, 8),
      [2, (c) => {
        const g = feelCut(c);
        if (!g) return;
        g.rig.setMood('laugh', true);
        c.k.pose('stand', c.t);
      }],
    ],
    pay: () => [
      getUp(s),
      b.to(() => s.chairX + 30),
      b.pay(),
    ],
  };

  function lather(c: StepContext, g: StepGuest, amount: number): void {
    const head = headOf(g);
    if (amount > 0.02) s.put(props.lather, head.x + 8 * g.a.face, head.y + 44, 0.4 * amount, { z: 1200 });
  }
}

/** The customer gets down from the chair and stands beside it. */
export function getUp(s: BarberScene): Step {
  return [0, (c) => {
    const g = c.g;
    if (!g) return true;
    g.sit = false;
    return g.a.moveTo(s.chairX - 30, g.spot.y + 16, c.dt, 60, c.t);
  }];
}

/** A group in the plan: always, with a chance, or one of a shuffled set. */
export type PlanItem = GroupName | readonly [GroupName, number] | { shuffled: readonly (GroupName | readonly [GroupName, number])[] } | { either: readonly [GroupName, GroupName]; chance: number };

const isChance = (item: PlanItem): item is readonly [GroupName, number] => Array.isArray(item);

/** Draws a plan's groups with the scene's random. */
export function planGroups(items: readonly PlanItem[], random: () => number): GroupName[] {
  const take = (item: GroupName | readonly [GroupName, number]): GroupName | null =>
    typeof item === 'string' ? item : random() < item[1] ? item[0] : null;
  const out: GroupName[] = [];
  for (const item of items) {
    if (typeof item === 'string' || isChance(item)) {
      const g = take(item);
      if (g) out.push(g);
    } else if ('shuffled' in item) {
      const set = [...item.shuffled];
      for (let i = set.length - 1; i > 0; i--) {
        const j = Math.floor(random() * (i + 1));
        [set[i], set[j]] = [set[j], set[i]];
      }
      for (const one of set) {
        const g = take(one);
        if (g) out.push(g);
      }
    } else if (random() < item.chance) out.push(random() < 0.5 ? item.either[0] : item.either[1]);
  }
  return out;
}
