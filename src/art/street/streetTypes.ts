import type { Texture } from 'pixi.js';
import type { HouseUse, SpecialBlockKind } from '../../shared';

/** The street's vertical layout, in pixels from the top of a block picture. */
export interface StreetLayout {
  /** Full picture height. */
  height: number;
  /** Foot of the house fronts. */
  sidewalkTop: number;
  /** The curb line. */
  curbY: number;
  /** The line between the two lanes. */
  laneSplit: number;
  /** Width of the crossroad block. */
  crossWidth: number;
}

/** A picture painted into a street block, so that the whole block stays one texture. */
export interface Overlay {
  /** Names the overlay in the block's key. */
  key: string;
  /** Centre, pixels from the block's left edge. */
  x: number;
  /** y of its foot. */
  bottom: number;
  /** Drawn width; the height follows the texture's aspect ratio. */
  width: number;
  /** The overlay's current texture, possibly `MISSING` or a placeholder. */
  tex: () => Texture;
}

/** A landmark that fills a whole block instead of two houses. */
export type Landmark = SpecialBlockKind;

/** What a tube house front is drawn from. */
export interface TubeHouse {
  /** Left edge. */
  x: number;
  /** y of the foot. */
  ground: number;
  w: number;
  /** Height above the ground. */
  h: number;
  colour: number;
  seed: number;
  /** True in street blocks; the two corner houses of the crossroad show only part of their front. */
  fullFront: boolean;
  use: HouseUse;
}
