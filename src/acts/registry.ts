import type { Act, ActRow, Play } from './types';

/** Every stall kind's acts, in registration order: the weighted pick walks them in order. */
const registry = new Map<string, Act[]>();

/** Appends acts to a stall kind's list; an id the kind already has is refused. */
export function registerActs(kind: string, acts: readonly Act[]): void {
  const list = registry.get(kind) ?? [];
  for (const act of acts) {
    if (list.some((known) => known.id === act.id)) throw new Error(`trùng mã tiết mục quầy: ${act.id}`);
    list.push(act);
  }
  registry.set(kind, list);
}

/** A kind's acts; an unknown kind has none and never plays. */
export function actsFor(kind: string): readonly Act[] {
  return registry.get(kind) ?? [];
}

/**
 * Joins a kind's table to its drawings: every row needs a play of the same
 * id and every play a row. Ids become the kind, a point and the row's id.
 */
export function makeActs(kind: string, rows: readonly ActRow[], plays: Readonly<Record<string, Play>>): Act[] {
  const unused = new Set(Object.keys(plays));
  const acts = rows.map((row): Act => {
    const play = plays[row.id];
    if (!play) throw new Error(`tiết mục quầy chưa có cách diễn: ${kind}.${row.id}`);
    unused.delete(row.id);
    const { lines: _lines, linesElse: _else, ...rest } = row;
    return { ...rest, id: `${kind}.${row.id}`, play: (c) => play(c, row) };
  });
  if (unused.size > 0) throw new Error(`cách diễn không có trong bảng: ${[...unused].map((id) => `${kind}.${id}`).join(', ')}`);
  return acts;
}
