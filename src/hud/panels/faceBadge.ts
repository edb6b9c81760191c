import { Container, Graphics, Sprite } from 'pixi.js';
import type { ArtBaker } from '../../art';

const DISC = 0xf3e6cf;
const RING = 0xb8a888;

/** A face's look in panels: a hair or headwear kind and a shirt colour. */
export interface FaceLook {
  head: string;
  shirt: number;
}

/** A round portrait centred at the origin: a disc, the head clipped to it, a ring. */
export function faceBadge(art: ArtBaker, look: FaceLook | null, size = 64): Container {
  const badge = new Container();
  const r = size / 2;
  badge.addChild(new Graphics().circle(0, 0, r).fill(DISC));
  if (look) {
    const head = new Sprite(art.head(look.head, look.shirt));
    head.anchor.set(0.5);
    head.scale.set((size / 64) * 0.55);
    head.y = 0.12 * size;
    const clip = new Graphics().circle(0, 0, r).fill(0xffffff);
    head.mask = clip;
    badge.addChild(clip, head);
  }
  badge.addChild(new Graphics().circle(0, 0, r).stroke({ width: 3, color: RING }));
  return badge;
}
