/** The panel sticker: cut by nine-slice scaling, so it always gets a canvas of its own. */
export const STICKER_KEY = 'sticker9';

/** Stall stages of the tiers drawn as whole fronts (stall ids hold no hyphen). */
const bigStage = /^stage-[^-]+-(umbrella|shop|building)(-|$)/;

const STREET_AGE = 4000;
const STALL_AGE = 10000;

/**
 * Big pictures (street blocks, crossroads, skylines, lottery stands and stall
 * fronts) get a canvas of their own at a capped resolution.
 */
export function isBigKey(key: string): boolean {
  return (
    key.startsWith('city4-') ||
    key.startsWith('cross3-') ||
    key.startsWith('skyline-') ||
    key.startsWith('lottery-') ||
    bigStage.test(key)
  );
}

/** Milliseconds after its last use from which a picture may be evicted; null for never. */
export function evictionAge(key: string): number | null {
  if (key.startsWith('city4-') || key.startsWith('cross3-') || key.startsWith('skyline-')) return STREET_AGE;
  if (key.startsWith('lottery-') || bigStage.test(key)) return STALL_AGE;
  if (key.startsWith('stall-') || key.startsWith('interior-')) return STALL_AGE;
  return null;
}
