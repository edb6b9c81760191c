import type { StreetLayout } from '../art';
import type { WorldConfig } from '../shared';
import { designSize } from '../ui';

/** Foot line of the house fronts in every street picture. */
export const SIDEWALK_TOP = 1180;

/** The street's vertical layout for the pictures, from the world's configuration. */
export function sceneLayout(config: Pick<WorldConfig, 'curbY' | 'laneFarY' | 'laneNearY' | 'crossWidth'>): StreetLayout {
  return {
    height: designSize.full,
    sidewalkTop: SIDEWALK_TOP,
    curbY: config.curbY,
    laneSplit: Math.round((config.laneFarY + config.laneNearY) / 2 + 3),
    crossWidth: config.crossWidth,
  };
}
