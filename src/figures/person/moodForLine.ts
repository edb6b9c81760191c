import type { Mood } from '../rig/Rig';

/** Key fragments and the mood they give, tried in order. */
const moodsByKey: ReadonlyArray<[test: (key: string) => boolean, mood: Mood]> = [
  [(k) => k.includes('scared'), 'surprised'],
  [(k) => ['soldout', 'buyer.angry', 'buyer.wait'].some((f) => k.includes(f)), 'sad'],
  [(k) => ['gang.demand', 'gang.refused', 'tax.o.annoyed', 'tax.o.note', 'tax.o.leave'].some((f) => k.includes(f)), 'angry'],
  [(k) => ['tax.hero.later', 'tax.hero.short', 'tax.hero.sorry'].some((f) => k.includes(f)), 'sad'],
  [(k) => ['grumpy', 'haggle', 'police'].some((f) => k.includes(f)), 'calm'],
  [(k) => ['happy', 'thanks', 'chat', 'visit', 'paid', 'neighbor', 'jogger', 'kid', 'ready', 'intro'].some((f) => k.includes(f)), 'laugh'],
];

/** The face for a dialogue line's key; a prologue line names its mood after "pro.". */
export function moodForLine(key: string | null | undefined, angry = false, grumpy = false): Mood | string {
  if (angry) return 'angry';
  if (key) {
    if (key.startsWith('pro.')) return key.slice(4);
    for (const [test, mood] of moodsByKey) if (test(key)) return mood;
  }
  return grumpy ? 'calm' : 'happy';
}
