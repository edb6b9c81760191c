import type { Point, Rig } from '../rig/Rig';

/** Rig units above the feet at which a figure's hands meet another's. */
const HAND_HEIGHT = 108;

/**
 * Where each figure's hands are, by actor key: `hero`, `p` + person id,
 * `w` + worker id, `k` + rounded shop-door x. Written every frame a figure
 * is drawn and never removed, so a partner drawn later reads last frame's.
 */
export const handAnchors = new Map<string, Point>();

export function setHandAnchor(key: string, rig: Rig): void {
  const point = handAnchors.get(key);
  const x = rig.x;
  const y = rig.y - HAND_HEIGHT * Math.abs(rig.scale.y);
  if (point) {
    point.x = x;
    point.y = y;
  } else {
    handAnchors.set(key, { x, y });
  }
}

/** The actor key of the keeper at a shop door. */
export function doorAnchorKey(x: number): string {
  return `k${Math.round(x)}`;
}

/** The actor key of a person. */
export const personKey = (id: number) => `p${id}`;

/** The actor key of a worker. */
export const workerKey = (id: string) => `w${id}`;

export const HERO_KEY = 'hero';
