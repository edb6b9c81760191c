import { floorLayout, type FloorLayout } from '../streetGeometry';
import { shadeColor, streetPalette as c } from '../palette';
import type { RoughPainter } from '../RoughPainter';
import type { TubeHouse } from './streetTypes';

const windowPane = 0xfaf4e6;
const balconyDoor = 0xd6e6ef;
const handle = 0x9a6a1f;
const lineBrown = 0x6b5136;
const railIron = 0x3c3a38;
const acWhite = 0xe9e6df;
const flowerRed = 0xe0473c;

/** Height of every upper-floor window. */
const WINDOW_H = 140;

function windows(p: RoughPainter, house: TubeHouse, layout: FloorLayout): void {
  for (const win of layout.windows) {
    p.rect(win.x, win.top, win.w, WINDOW_H, { fill: windowPane, shade: false, w: 2.5 });
    p.line([[win.x + win.w / 2, win.top], [win.x + win.w / 2, win.top + WINDOW_H]], { w: 2 });
    p.line([[win.x, win.top + 46], [win.x + win.w, win.top + 46]], { w: 1.6 });
    if (!layout.balcony) {
      p.rect(win.x - 8, win.top + WINDOW_H, win.w + 16, 10, { fill: shadeColor(house.colour, 0.25), w: 2 });
    }
  }
}

function balcony(p: RoughPainter, house: TubeHouse, layout: FloorLayout, floor: number): void {
  const { x, w, colour, seed } = house;
  const b = layout.bottom;
  const door = layout.door!;
  p.rect(door.x - 50, b - 216, 100, 200, { fill: balconyDoor, w: 3 });
  p.line([[door.x, b - 216], [door.x, b - 16]], { w: 2.5 });
  p.line([[door.x - 50, b - 150], [door.x + 50, b - 150]], { w: 1.6 });
  p.line([[door.x - 8, b - 110], [door.x - 8, b - 90]], { stroke: handle, w: 3 });
  p.rect(x + 18, b - 16, w - 36, 18, { fill: shadeColor(colour, 0.35), w: 2.5 });
  const bracket = shadeColor(colour, 0.3);
  p.poly([[x + 24, b + 2], [x + 60, b + 2], [x + 24, b + 30]], { fill: bracket, w: 2 });
  p.poly([[x + w - 24, b + 2], [x + w - 60, b + 2], [x + w - 24, b + 30]], { fill: bracket, w: 2 });
  for (const px of [x + 30, x + w - 30]) p.line([[px, b - 16], [px, b - 158]], { stroke: lineBrown, w: 3 });
  p.line([[x + 30, layout.lineY], [x + w - 30, layout.lineY]], { stroke: lineBrown, w: 1.6 });
  if ((floor + seed) % 2 === 1) p.circle(x + w - 70, b - 104, 20, { fill: c.leaf });
  if (layout.balcony === 'rail') {
    p.rect(x + 22, b - 98, w - 44, 8, { fill: railIron });
    for (let bx = x + 34; bx < x + w - 26; bx += 16) p.line([[bx, b - 90], [bx, b - 16]], { stroke: railIron, w: 2.2 });
    p.line([[x + 22, b - 22], [x + w - 22, b - 22]], { stroke: railIron, w: 2.5 });
  } else {
    p.rect(x + 18, b - 96, w - 36, 80, { fill: shadeColor(colour, 0.08), w: 2.5 });
    p.rect(x + 14, b - 104, w - 28, 10, { fill: shadeColor(colour, 0.3) });
    for (let j = 0; j < 4; j++) p.rect(x + w / 2 - 110 + 60 * j, b - 70, 40, 26, { fill: shadeColor(colour, 0.4) });
  }
}

/** An air conditioner, or a flower box under the first window, on a floor without a balcony. */
function windowGear(p: RoughPainter, house: TubeHouse, layout: FloorLayout, floor: number): void {
  const { x, w, seed } = house;
  const b = layout.bottom;
  if ((floor + seed) % 2 === 0) {
    p.rect(x + w - 104, b - 70, 56, 40, { fill: acWhite });
    p.circle(x + w - 76, b - 50, 12, { w: 2 });
    return;
  }
  const win = layout.windows[0];
  p.rect(win.x + 10, b - 58, win.w - 20, 20, { fill: c.pot });
  for (let j = 0; j < 4; j++) {
    p.circle(win.x + 26 + (j * (win.w - 52)) / 3, b - 64, 11, { fill: j % 2 === 0 ? flowerRed : c.leaf, w: 2 });
  }
}

/** The upper floors of a tube house, laid out as the balcony life expects them. */
export function houseFloors(p: RoughPainter, house: TubeHouse): void {
  const floors = Math.floor((house.h - 330) / 250);
  for (let i = 0; i < floors; i++) {
    const layout = floorLayout(house.x, house.w, i, house.seed, house.ground);
    windows(p, house, layout);
    if (layout.balcony) balcony(p, house, layout, i);
    else windowGear(p, house, layout, i);
  }
}
