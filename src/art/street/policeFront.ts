import { paperColor } from '../palette';
import type { RoughPainter } from '../RoughPainter';
import { starPoints } from '../starPoints';

const wall = 0xf1d27a;
const red = 0xc8272d;
const pane = 0xdfeef7;
const sill = 0xe0b354;
const gold = 0xf2c43d;
const doorGlass = 0x9fc2d6;
const flagPole = 0x9aa3ad;
const flagRed = 0xda251d;
const flagStar = 0xffde00;
const fence = 0x3f6a4a;
const stepStone = 0xcfc6b6;

/** The fence's opening in front of the station's door. */
const GAP: readonly [number, number] = [360, 680];

function fenceRow(p: RoughPainter, ground: number): void {
  for (let x = 8; x < 1024; x += 18) {
    if (x > GAP[0] && x < GAP[1]) continue;
    p.line([[x, ground - 110], [x, ground]], { stroke: fence, w: 3 });
  }
  for (const [from, to] of [[0, GAP[0]], [GAP[1], 1024]]) {
    p.line([[from, ground - 110], [to, ground - 110]], { stroke: fence, w: 5 });
    p.line([[from, ground - 60], [to, ground - 60]], { stroke: fence, w: 3 });
  }
}

/** The ward police station that fills its block: yellow walls, red sign, flag and fence. */
export function policeFront(p: RoughPainter, ground: number): void {
  const top = ground - 760;
  p.rect(120, top, 800, 760, { fill: wall, gap: 10, shadeAlpha: 0.2 });
  p.rect(108, top - 30, 824, 34, { fill: red, w: 3 });
  for (let i = 0; i < 3; i++) {
    for (let j = 0; j < 5; j++) {
      const x = 160 + 150 * j;
      const y = top + 70 + 190 * i;
      p.rect(x, y, 110, 120, { fill: pane, w: 2.5 });
      p.line([[x + 55, y], [x + 55, y + 120]], { w: 2 });
      p.rect(x - 6, y + 120, 122, 10, { fill: sill, w: 2 });
    }
  }
  p.rect(200, ground - 230, 640, 56, { fill: red, w: 3 });
  p.line([[220, ground - 202], [820, ground - 202]], { stroke: gold, w: 2, rough: 0.6 });
  p.circle(520, ground - 300, 34, { fill: red, shade: false });
  p.circle(520, ground - 300, 26, { fill: gold, shade: false, w: 2 });
  p.poly(starPoints(520, ground - 300, 18), { fill: red, shade: false, stroke: null });
  p.rect(430, ground - 170, 180, 170, { fill: doorGlass, w: 3 });
  p.line([[520, ground - 170], [520, ground]], { w: 2.5 });
  p.rect(400, ground - 12, 240, 12, { fill: stepStone });
  p.line([[70, ground], [70, top - 60]], { stroke: flagPole, w: 5 });
  p.rect(72, top - 60, 90, 60, { fill: flagRed, shade: false, w: 2 });
  p.poly(starPoints(117, top - 30, 17), { fill: flagStar, shade: false, stroke: null });
  fenceRow(p, ground);
  p.rect(720, ground - 170, 90, 170, { fill: paperColor, w: 3 });
  p.rect(738, ground - 140, 54, 40, { fill: pane, w: 2 });
  p.poly([[710, ground - 168], [820, ground - 168], [800, ground - 196], [730, ground - 196]], { fill: red, w: 2.5 });
  for (const x of [880, 960]) p.line([[x, ground - 110], [x, ground]], { stroke: 0x6b5136, w: 4 });
  p.rect(860, ground - 200, 120, 90, { fill: 0xffffff, shade: false, w: 2.5 });
  for (let r = 0; r < 3; r++) p.line([[872, ground - 180 + 22 * r], [968, ground - 180 + 22 * r]], { stroke: 0x9aa3ad, w: 2 });
}
