// How the per-shop profit names its shops: the ticket trade, a lot's stall
// kind, and the lot's number when two lots hold the same kind.

import { stallKind } from '../../../world';
import { reportTexts as T } from '../texts';

const TICKETS = 'veso';

function plainName(key: string): string {
  if (key === TICKETS) return T.tickets;
  const stall = stallKind(key.slice(key.indexOf(':') + 1));
  return stall ? stall.name : key;
}

/** The shown name of each shop key ("veso" or "<lot index>:<stall id>"). */
export function shopNames(keys: readonly string[]): Map<string, string> {
  const plain = new Map(keys.map((key) => [key, plainName(key)]));
  const counts = new Map<string, number>();
  for (const name of plain.values()) counts.set(name, (counts.get(name) ?? 0) + 1);
  const names = new Map<string, string>();
  for (const [key, name] of plain) {
    const lot = Number(key.split(':')[0]);
    names.set(key, (counts.get(name) ?? 0) > 1 && key.includes(':') ? T.onLot(name, lot + 1) : name);
  }
  return names;
}
