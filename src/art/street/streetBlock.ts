import type { HouseUse } from '../../shared';
import { houseColors, inkColor, streetPalette as c } from '../palette';
import type { RoughPainter } from '../RoughPainter';
import { houseLots, lampPostsOf } from '../streetGeometry';
import { bankFront } from './bankFront';
import { constructionFront } from './constructionFront';
import { lampArm } from './lampArm';
import { mallFront } from './mallFront';
import { policeFront } from './policeFront';
import type { Landmark, StreetLayout } from './streetTypes';
import { tubeHouse } from './tubeHouse';

/** Width of one street block. */
export const BLOCK = 1024;

const pole = 0xb9b2a6;
const crossArm = 0x9b958a;
const steelPost = 0x8f9aa3;
const cable = 0x4b4038;
const curbJoint = 0xb9ad98;
const drain = 0x3c3a38;
const drainSlot = 0x8f8880;
const manhole = 0x6f6a64;

function buildings(p: RoughPainter, top: number, index: number, landmark: Landmark | undefined, uses: readonly HouseUse[]): void {
  switch (landmark) {
    case 'bank':
      return bankFront(p, top);
    case 'construction':
      return constructionFront(p, top);
    case 'police':
      return policeFront(p, top);
    case 'mall':
    case 'mallR':
      return mallFront(p, top, landmark === 'mall');
  }
  houseLots.forEach((lot, k) => {
    const h = index % 2 === 0 ? lot.h : houseLots[1 - k].h;
    tubeHouse(p, {
      x: lot.x,
      ground: top,
      w: lot.w,
      h,
      colour: houseColors[(3 * k + 2 * index) % 7],
      seed: k + 4 * index + 1,
      fullFront: true,
      use: uses[k] ?? 'shop',
    });
  });
}

function poles(p: RoughPainter, top: number, curb: number, landmark: Landmark | undefined): void {
  if (!landmark) {
    p.rect(506, top - 780, 16, 780, { fill: pole, gap: 5 });
    p.rect(486, top - 760, 56, 10, { fill: crossArm, shade: false, w: 2.5 });
    lampArm(p, 514, top - 560);
    return;
  }
  for (const x of lampPostsOf(landmark)) {
    p.rect(x - 6, top - 520, 12, 520 + (curb - top) - 40, { fill: steelPost, shade: false, w: 2 });
    lampArm(p, x, top - 520);
  }
}

function cables(p: RoughPainter, top: number, landmark: Landmark | undefined): void {
  const o = { stroke: cable, w: 2, rough: 0.6 };
  for (let k = 0; k < 4; k++) {
    const y = top - 755 + 14 * k;
    const s = 70 + 18 * k;
    if (landmark) {
      p.line([[0, y + 10], [512, y + 10 + 0.9 * s], [BLOCK, y + 10]], o, true);
    } else {
      p.line([[0, y + 10], [256, y + s], [514, y]], o, true);
      p.line([[514, y], [770, y + s], [BLOCK, y + 10]], o, true);
    }
  }
}

/** The sidewalk's paving from the house line down to the curb, and the house line itself. */
function sidewalk(p: RoughPainter, top: number, curb: number): void {
  p.flat(0, top, BLOCK, curb - top, c.sidewalk);
  for (let y = top + 70; y < curb - 20; y += 72) p.seamless(y, BLOCK, c.sidewalkLine, 2, 0.8, y);
  for (let row = 0, y = top; y < curb - 20; row++, y += 72) {
    const o = row % 2 === 1 ? 64 : 0;
    for (let x = 0; x < BLOCK; x += 128) {
      p.line([[x + o, y + 3], [x + o - 6, y + 69]], { stroke: c.sidewalkLine, w: 1.8, rough: 0.5 });
    }
  }
  p.seamless(top, BLOCK, inkColor, 5, 1.8, 1);
}

/** The curb stones along the whole block, from x0, with their joints and ink edge. */
export function curbStones(p: RoughPainter, curb: number, x0: number, width: number): void {
  p.flat(x0, curb - 22, width, 22, c.curb);
  for (let x = x0; x < x0 + width; x += 64) p.line([[x, curb - 22], [x, curb]], { stroke: curbJoint, w: 1.8, rough: 0.4 });
}

function drains(p: RoughPainter, curb: number): void {
  for (const x of [236, 760]) {
    p.rect(x - 34, curb - 20, 68, 18, { fill: drain, shade: false, w: 2 });
    for (let j = 0; j < 5; j++) {
      p.line([[x - 26 + 13 * j, curb - 18], [x - 26 + 13 * j, curb - 4]], { stroke: drainSlot, w: 2.5, rough: 0.3 });
    }
  }
}

function road(p: RoughPainter, layout: StreetLayout): void {
  const curb = layout.curbY;
  p.flat(0, curb, BLOCK, layout.height - curb, c.road);
  p.seamless(curb, BLOCK, inkColor, 5, 1.6, 3);
  for (const x of [30, 286, 542, 798]) {
    p.round(x, layout.laneSplit - 7, 130, 14, 7, { fill: c.roadLine, shade: false, stroke: null, rough: 0.8 });
  }
  p.ellipse(700, curb + 40, 34, 9, { fill: manhole, shade: false, w: 2.5 });
}

/** One 1024-pixel street block: buildings, poles and cables, sidewalk, curb, drains and road. */
export function streetBlock(
  p: RoughPainter,
  layout: StreetLayout,
  index: number,
  landmark: Landmark | undefined,
  uses: readonly HouseUse[],
): void {
  const top = layout.sidewalkTop;
  const curb = layout.curbY;
  buildings(p, top, index, landmark, uses);
  poles(p, top, curb, landmark);
  cables(p, top, landmark);
  sidewalk(p, top, curb);
  curbStones(p, curb, 0, BLOCK);
  p.seamless(curb - 22, BLOCK, inkColor, 3, 1, 2);
  drains(p, curb);
  road(p, layout);
}
