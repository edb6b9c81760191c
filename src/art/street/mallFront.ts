import { paperColor } from '../palette';
import type { RoughPainter } from '../RoughPainter';

const wall = 0xeef0f2;
const glass = 0x86b5cf;
const mullion = 0x5f8aa2;
const shopper = 0x4f6a7c;
const glazed = 0xcfe0ea;
const entrance = 0x9fc2d6;
const canopy = 0x2e2a28;
const stepStone = 0xcfc6b6;

/** One half of the shopping mall, which spans two blocks: `left` is the half on the left block. */
export function mallFront(p: RoughPainter, ground: number, left: boolean): void {
  const [x0, x1] = left ? [20, 1024] : [0, 1004];
  const span = x1 - x0;
  const top = ground - 1120;
  p.rect(x0, top, span, 1120, { fill: wall, w: 3.5 });
  for (let i = 0; i < 6; i++) {
    const y = top + 60 + 140 * i;
    p.rect(x0 + 30, y, span - 60, 100, { fill: glass, w: 2.5 });
    for (let x = x0 + 30 + 110; x < x1 - 30; x += 110) p.line([[x, y], [x, y + 100]], { stroke: mullion, w: 2 });
    for (let r = 0; r < 4; r++) {
      const sx = x0 + 90 + ((233 * r + 97 * i) % (span - 180));
      p.round(sx, y + 40, 16, 50, 8, { fill: shopper, shade: false, stroke: null, alpha: 0.35 });
    }
  }
  p.rect(x0 + 60, top + 170, 260, 380, { fill: left ? 0xe0473c : 0x8b6cc4, w: 3 });
  p.circle(x0 + 190, top + 330, 70, { fill: paperColor, shade: false, w: 2.5 });
  p.rect(x0, ground - 300, span, 300, { fill: glazed, w: 3 });
  const door = left ? 854 : 0;
  p.rect(door, ground - 280, 170, 280, { fill: entrance, w: 3 });
  p.line([[door + 85, ground - 280], [door + 85, ground]], { w: 2.5 });
  p.rect(x0, ground - 360, span, 50, { fill: canopy, w: 3 });
  p.rect(x0 + 10, ground - 12, span - 20, 12, { fill: stepStone });
}
