// The Journal's tabs and what it works out of its view without drawing: a
// link's style, a person's age, the linked groups and their layering.

import type { Resident } from '../content';
import type { JournalTab } from '../world';

export const JOURNAL_TABS: ReadonlyArray<readonly [JournalTab, string]> = [
  ['family', 'Gia phả'],
  ['links', 'Quan hệ'],
  ['people', 'Người quen'],
  ['stories', 'Chuyện'],
  ['achievements', 'Thành tựu'],
];

export interface LinkStyle {
  colour: string;
  dash: number[];
  mark: 'heart' | 'coin' | 'arrow' | null;
}

const KIN_WORDS = ['chị em', 'anh trai', 'em gái', 'ông – cháu', 'chú – cháu', 'ruột', 'cha', 'mẹ', 'con'];

/** The style of a link by its label, first match. */
export function linkStyle(label: string): LinkStyle {
  if (label.includes('vợ chồng') || label.includes('người yêu')) return { colour: '#e06d8f', dash: [], mark: 'heart' };
  if (label.includes('lén') || label.includes('bồ') || (label.includes('đồn') && !label.includes('đồng'))) {
    return { colour: '#d9544d', dash: [7, 6], mark: 'heart' };
  }
  if (label.includes('nợ') || label.includes('hụi')) return { colour: '#d9822b', dash: [], mark: 'coin' };
  if (label.includes('giới thiệu')) return { colour: '#4e8b46', dash: [3, 5], mark: 'arrow' };
  if (KIN_WORDS.some((word) => label.includes(word))) return { colour: '#3f7fb5', dash: [], mark: null };
  return { colour: '#8a7a66', dash: [], mark: null };
}

/** A person's age from the id: kids 5–15, elders 60–86, adults 19–59. */
export function ageOf(id: number, age: Resident['age']): number {
  const h = Math.imul((id ^ 0x9e3779b9) >>> 0, 2654435761) >>> 0;
  if (age === 'kid') return 5 + (h % 11);
  if (age === 'elder') return 60 + (h % 27);
  return 19 + (h % 41);
}

const PER_ROW = 5;
const GAP_X = 92;
const GAP_Y = 118;

export interface Link {
  a: number;
  b: number;
  label: string;
}

/** Linked people in connected groups, largest first. */
export function linkGroups(links: readonly Link[]): number[][] {
  const next = new Map<number, Set<number>>();
  for (const { a, b } of links) {
    if (!next.has(a)) next.set(a, new Set());
    if (!next.has(b)) next.set(b, new Set());
    next.get(a)!.add(b);
    next.get(b)!.add(a);
  }
  const seen = new Set<number>();
  const groups: number[][] = [];
  for (const start of [...next.keys()].sort((x, y) => x - y)) {
    if (seen.has(start)) continue;
    const group: number[] = [];
    const queue = [start];
    seen.add(start);
    while (queue.length > 0) {
      const id = queue.shift()!;
      group.push(id);
      for (const n of [...next.get(id)!].sort((x, y) => x - y)) {
        if (!seen.has(n)) {
          seen.add(n);
          queue.push(n);
        }
      }
    }
    groups.push(group);
  }
  return groups.sort((x, y) => y.length - x.length);
}

interface Layering {
  pos: Map<number, { x: number; y: number }>;
  /** Each member but the root, by the member it was reached from. */
  parent: Map<number, number>;
  width: number;
  height: number;
}

/** The group in layers by breadth from its best-linked member, each layer in rows of at most five. */
export function layerGroup(ids: number[], mine: Link[]): Layering {
  const degree = (id: number) => mine.filter((l) => l.a === id || l.b === id).length;
  const root = [...ids].sort((a, b) => degree(b) - degree(a) || a - b)[0];
  const layer = new Map<number, number>([[root, 0]]);
  const parent = new Map<number, number>();
  const order = [root];
  for (let i = 0; i < order.length; i++) {
    const id = order[i];
    const near = mine.flatMap((l) => (l.a === id ? [l.b] : l.b === id ? [l.a] : [])).sort((a, b) => a - b);
    for (const n of near) if (!layer.has(n)) {
      layer.set(n, layer.get(id)! + 1);
      parent.set(n, id);
      order.push(n);
    }
  }
  const pos = new Map<number, { x: number; y: number }>();
  let y = 0;
  for (let d = 0; d <= Math.max(...layer.values()); d++) {
    const row = order.filter((id) => layer.get(id) === d);
    for (let i = 0; i < row.length; i += PER_ROW) {
      row.slice(i, i + PER_ROW).forEach((id, k) => pos.set(id, { x: 10 + k * GAP_X, y }));
      y += GAP_Y;
    }
  }
  return { pos, parent, width: Math.min(PER_ROW, ids.length) * GAP_X + 20, height: y };
}
