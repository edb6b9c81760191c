// The update gifts: the release's own, then the maker's server's ("r-") and
// the device's ("d-"), each given once. The world remembers what it got, so a
// lost stored list never pays a gift twice.

import { parseOrNull, readKey, type StorageSource, trySetKey } from '../../platform/store';
import type { Gift } from '../../platform/online';
import type { Sim } from '../../world';
import { INVESTOR_ACCOUNT, INVESTOR_SOURCE, flowKeys, flowTexts } from './flowTexts';

export const updateGifts: readonly Gift[] = [
  {
    id: '2026-09-28',
    amount: 100,
    note: 'Chúc bạn khởi nghiệp thành công, chia sẻ thêm khoảnh khắc cho các vé số thủ khác nhé!',
  },
  { id: '2026-09-28-dem', amount: 500, note: 'Mấy cha mấy mẹ đi ngủ đi, ko có ai mua vé số đâu 😀' },
];

/** Every gift on offer, in the order they are given. */
export function giftCandidates(remote: readonly Gift[] | undefined, device: readonly Gift[] | undefined): Gift[] {
  return [
    ...updateGifts,
    ...(remote ?? []).map((gift) => ({ ...gift, id: `r-${gift.id}` })),
    ...(device ?? []).map((gift) => ({ ...gift, id: `d-${gift.id}` })),
  ];
}

function storedGiftIds(storage: StorageSource): string[] {
  const list = parseOrNull(readKey(storage, flowKeys.gifts));
  return Array.isArray(list) ? list.filter((id): id is string => typeof id === 'string') : [];
}

/**
 * Gives the first gift not given yet by the stored list, the world or this
 * page; books it from the investor and returns it, else null.
 */
export function giveNextGift(
  sim: Pick<Sim, 'giftsGot' | 'noteGift' | 'receive'>,
  candidates: readonly Gift[],
  storage: StorageSource,
  givenHere: Set<string>,
): Gift | null {
  const stored = storedGiftIds(storage);
  const given = new Set([...stored, ...sim.giftsGot, ...givenHere]);
  const gift = candidates.find((candidate) => !given.has(candidate.id) && candidate.amount > 0);
  if (!gift) return null;
  givenHere.add(gift.id);
  sim.noteGift(gift.id);
  trySetKey(storage, flowKeys.gifts, JSON.stringify([...stored, gift.id]));
  sim.receive(INVESTOR_SOURCE, flowTexts.updateGift, gift.amount, { account: INVESTOR_ACCOUNT });
  return gift;
}
