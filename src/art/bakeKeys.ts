/** The panel sticker: cut by nine-slice scaling, so it always gets a canvas of its own. */
export const STICKER_KEY = 'sticker9';

/** Stall stages of the tiers drawn as whole fronts (stall ids hold no hyphen). */
const bigStage = /^stage-[^-]+-(umbrella|shop|building)(-|$)/;

const STREET_AGE = 4000;
const STALL_AGE = 10000;

/** The street's own pictures: its blocks, the crossroad and the far skyline, shown nowhere but behind the street. */
export function isStreetKey(key: string): boolean {
  return key.startsWith('city4-') || key.startsWith('cross3-') || key.startsWith('skyline-');
}

/**
 * Big pictures (street blocks, crossroads, skylines, lottery stands and stall
 * fronts) get a canvas of their own at a capped resolution.
 */
export function isBigKey(key: string): boolean {
  return isStreetKey(key) || key.startsWith('lottery-') || bigStage.test(key);
}

/** Street pictures are baked for their pixels on screen in steps of this much, so a small resize bakes nothing again. */
const STREET_RES_STEP = 0.25;

/**
 * The resolution factor of the street's pictures when the screen shows
 * `pixelsPerUnit` pixels for one unit of the street: the next step up, never
 * above 1 (the pictures' own resolution) nor below one step.
 */
export function streetResFor(pixelsPerUnit: number): number {
  if (!(pixelsPerUnit > 0)) return 1;
  const steps = Math.ceil(pixelsPerUnit / STREET_RES_STEP - 1e-9);
  return Math.min(1, Math.max(1, steps) * STREET_RES_STEP);
}

/** Milliseconds after its last use from which a picture may be evicted; null for never. */
export function evictionAge(key: string): number | null {
  if (isStreetKey(key)) return STREET_AGE;
  if (key.startsWith('lottery-') || bigStage.test(key)) return STALL_AGE;
  if (key.startsWith('stall-') || key.startsWith('interior-')) return STALL_AGE;
  return null;
}
