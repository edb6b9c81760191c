import { shortOrName, type Slot, stallOf } from '../../world';

/**
 * How tabs name the owned lots: the stall's short name, followed by " <n>"
 * (the n-th lot of that kind, counted from 1) when the player has that kind
 * on more than one lot.
 */
export function stallTabLabels(owned: readonly Slot[]): Map<number, string> {
  const labels = new Map<number, string>();
  const seen = new Map<string, number>();
  for (const slot of owned) {
    const kind = slot.stallId ?? '';
    const n = (seen.get(kind) ?? 0) + 1;
    seen.set(kind, n);
    const many = owned.filter((other) => other.stallId === kind).length > 1;
    const name = shortOrName(stallOf(slot));
    labels.set(slot.index, many ? `${name} ${n}` : name);
  }
  return labels;
}
