// How a newcomer looks: head, top, colours and accessories by kind, vehicle,
// age, sun and cool; and the uniforms some customers wear on their breaks.

import { policeLook, trafficPoliceLook } from '../../shared';
import type { CustomerKind } from '../../content';
import { simMethods } from '../extendSim';
import { pick } from '../core/pick';
import type { Sim } from '../Sim';
import type { Look, Person } from '../records';
import { shapeOf } from '../traffic';
import { laterPersonFields } from '../core/people';

declare module '../records' {
  interface Person {
    /** An off-duty officer's or militia member's uniform. */
    uniform?: 'cop' | 'csgt' | 'militia';
  }
}

laterPersonFields('uniform');

declare module '../Sim' {
  interface Sim {
    lookFor(kind: CustomerKind): Look;
    /** An adult may turn out to be an off-duty officer or militia member in uniform. */
    maybeUniform(person: Person, factor?: number): void;
  }
}

export const shirtColors = [
  0xf2b8a2, 0xa8d5c2, 0xc9d6ea, 0xf3c64b, 0xe7c6de, 0xffffff, 0x7fb6d9, 0xd9544d, 0x4e8b46, 0x3f7fb5, 0x8b6cc4,
  0xf08a4b, 0x2e2a28, 0xe0b354, 0x9ad0c2, 0xf4a3b4,
];
export const pantsColors = [0x4a4440, 0x3f5f86, 0x6b5136, 0x5d6b4f, 0x2f3b4c, 0x8a7a66, 0x1f2a3a, 0xc9b79a, 0x5a6f8a];
export const accentColors = [0xe0473c, 0xf2b635, 0x3f7fb5, 0xffffff, 0x4caf64, 0xe7c6de];
export const defaultHeads = ['hair', 'hairLong', 'cap', 'hair', 'hairLong'];
const longHair = new Set(['hairLong', 'bun', 'ponytail', 'sunhat']);

export function isChild(kind: CustomerKind): boolean {
  return kind.body === 'kid' || kind.id === 'hocsinh';
}

function headFor(sim: Sim, kind: CustomerKind, shape: string, sunny: boolean): string {
  if (shape === 'bike') return 'helmet';
  if (shape === 'car') return pick(sim, ['hair', 'hairNeat', 'hairLong', 'bun']);
  if (kind.body === 'elder') return pick(sim, ['bald', 'bald', 'cap', 'bucket', 'bun', 'nonla']);
  if (isChild(kind)) return pick(sim, ['hair', 'cap', 'ponytail', 'hair', 'bucket']);
  const own = kind.heads && kind.heads.length > 0 ? kind.heads : defaultHeads;
  const heads = [...own, ...own, 'bun', 'ponytail', 'curly', 'hairNeat', 'bucket'];
  if (sunny) heads.push('sunhat', 'sunhat', 'cap');
  return pick(sim, heads);
}

function topFor(sim: Sim, kind: CustomerKind, head: string, sunny: boolean, cool: boolean): string {
  if (isChild(kind)) {
    if (kind.id === 'hocsinh' && sim.hour < 17.5) return 'school';
    return pick(sim, ['tee', 'tee', 'stripe', 'polo', 'tank']);
  }
  if (kind.body === 'elder') return pick(sim, ['baba', 'shirt', 'polo', 'tee', 'baba']);
  if (longHair.has(head)) {
    const tops = ['tee', 'shirt', 'dress', 'stripe'];
    if (sunny) tops.push('jacket', 'jacket', 'dress');
    if (cool) tops.push('hoodie');
    return pick(sim, tops);
  }
  const tops = ['tee', 'shirt', 'polo', 'stripe', 'tee'];
  if (sunny) tops.push('tank', 'jacket');
  if (cool) tops.push('hoodie', 'hoodie');
  return pick(sim, tops);
}

function accessoryFor(sim: Sim, kind: CustomerKind, shape: string, sunny: boolean): Look['acc'] {
  if (sim.rand() < (shape === 'bike' ? 0.4 : 0.08)) return 'mask';
  const child = isChild(kind);
  if (sunny && !child && sim.rand() < 0.15) return 'sunglasses';
  if (!child && sim.rand() < 0.12) return 'glasses';
  return undefined;
}

/** The uniform's chance by the hour of the shift changes and meal breaks. */
function uniformOdds(h: number): number {
  if (h >= 6.3 && h < 8.5) return 0.16;
  if (h >= 11 && h < 13) return 0.09;
  if (h >= 16.5 && h < 18.5) return 0.08;
  return 0.03;
}

simMethods({
  lookFor(kind: CustomerKind): Look {
    const h = this.hour;
    const rain = this.weather.rain;
    const shape = shapeOf(kind.vehicle, 'none');
    const sunny = (h >= 10.5 && h < 15.5 && rain < 0.3) || this.heat > 0.4;
    const cool = h >= 18 || rain > 0.3 || this.coolness > 0.45;
    const head = headFor(this, kind, shape, sunny);
    const top = topFor(this, kind, head, sunny, cool);
    const shirt = this.rand() < 0.45 ? kind.color : pick(this, shirtColors);
    const look: Look = { shirt, pants: 0, head, accent: 0, top };
    if (!longHair.has(head) && top !== 'dress') {
      const odds = isChild(kind) ? 0.6 : sunny ? 0.35 : 0.15;
      if (this.rand() < odds) look.shorts = true;
    }
    const acc = accessoryFor(this, kind, shape, sunny);
    if (acc) look.acc = acc;
    look.pants = pick(this, pantsColors);
    look.accent = pick(this, accentColors);
    return look;
  },

  maybeUniform(p: Person, factor = 1): void {
    if (p.body !== 'adult' || this.rand() >= factor * uniformOdds(this.hour)) return;
    const r = this.rand();
    const helmet = p.look.head === 'helmet';
    if (r < 0.55) {
      p.uniform = 'cop';
      p.look = { ...policeLook, head: helmet ? 'helmet' : 'kepi', accent: helmet ? 0x7d9b52 : 0xc8272d };
    } else if (r < 0.8) {
      p.uniform = 'csgt';
      p.look = { ...trafficPoliceLook, head: helmet ? 'helmet' : 'kepiCsgt', accent: helmet ? 0xfffdf6 : 0xc8272d, top: 'police' };
    } else {
      p.uniform = 'militia';
      p.look = { shirt: 0x3f7fb5, pants: 0x2f3b4c, head: helmet ? 'helmet' : 'coi', accent: 0x3f7fb5, top: 'militia' };
    }
    p.grumpy = false;
    p.rid = undefined;
    this.bindRole(p, p.uniform);
  },
});
