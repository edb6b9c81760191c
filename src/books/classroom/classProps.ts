// The small things the classroom's people hold: the certificate card, the
// teacher's pointer, the phone.

import type { Texture } from 'pixi.js';
import type { ArtBaker } from '../../art';

/** A white card with a red seal. */
export function certificateCard(art: ArtBaker): Texture {
  return art.bake('class-cert-card', 66, 50, (p) => {
    p.rect(3, 3, 60, 44, { fill: 0xffffff, shade: false, w: 2 });
    p.line([[12, 16], [48, 16]], { stroke: 0xc9a24a, w: 2 });
    p.line([[12, 25], [40, 25]], { stroke: 0xc9a24a, w: 2 });
    p.circle(46, 36, 7, { fill: 0xd9544d, shade: false, w: 1.5 });
  });
}

/** A wooden ruler, or in the clinic a thermometer-like stick. */
export function pointer(art: ArtBaker, clinic: boolean): Texture {
  return clinic
    ? art.bake('class-pointer-clinic', 20, 110, (p) => {
        p.round(6, 6, 8, 92, 4, { fill: 0xf4f7f6, shade: false, w: 2 });
        p.circle(10, 100, 6, { fill: 0xd9544d, shade: false, w: 2 });
      })
    : art.bake('class-pointer', 20, 120, (p) => {
        p.rect(5, 4, 10, 112, { fill: 0xd8b06a, shade: false, w: 2 });
      });
}

export function phone(art: ArtBaker): Texture {
  return art.phone();
}
