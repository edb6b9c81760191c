import type { Container } from 'pixi.js';
import type { ArtBaker } from '../art';
import type { Rig } from '../figures';
import type { House, Person, Sim } from '../world';

/** What a shop front hands the shop scene it builds. */
export interface ShopSceneInit {
  art: ArtBaker;
  sim: Sim;
  house: House;
  /** The shop opening's left x and width. */
  sx: number;
  shopW: number;
  /** Behind the keeper, and in front of it (z-sorted), inside the opening. */
  back: Container;
  front: Container;
  /** The street's depth-sorted layer. */
  depth: Container;
  keeper: Rig;
  seed: number;
}

/** What the front tells its scene every frame. */
export interface ShopFrame {
  t: number;
  dt: number;
  /** The shop is open and its shutter fully up. */
  live: boolean;
  /** The keeper is in the shop (not out on the street as a customer). */
  keeperHere: boolean;
  /** A person of the world buying at this door, or null. */
  shopper: Person | null;
}

/** A shop's inside life. */
export interface ShopLife {
  /** True when the scene animated the keeper this frame. */
  update(frame: ShopFrame): boolean;
  destroy(): void;
}
