import { roundHalfUp } from '../../shared';
import { streetPalette as c } from '../palette';
import type { RoughPainter } from '../RoughPainter';
import type { TubeHouse } from './streetTypes';

const lintelGrey = 0x8f9aa3;
const porch = 0x5d544c;
const bikeRed = 0xe0574a;
const gateIron = 0x2e2a28;
const stepStone = 0xcfc6b6;
const signColours = [0xd9544d, 0x3f7fb5, 0x4e8b46, 0xe0b354];
const shutterGrey = 0xd7d2c8;
const slatGrey = 0xa9a293;
const shutterBox = 0xb9b2a6;
const sideDoor = 0x3a302a;
const windowPane = 0xfaf4e6;

/** Half the width of the home door's opening in the gate. */
const DOOR_HALF = 52;

function step(p: RoughPainter, { x, w, ground }: TubeHouse): void {
  p.rect(x + 18, ground - 10, w - 36, 10, { fill: stepStone });
}

/** The home's iron gate, with its door opening centred at d. */
function gate(p: RoughPainter, { x, w, ground }: TubeHouse, d: number): void {
  const iron = { stroke: gateIron };
  for (let bx = x + 44; bx < x + w - 40; bx += 16) {
    if (Math.abs(bx - d) <= DOOR_HALF) continue;
    p.line([[bx, ground - 262], [bx, ground - 4]], { ...iron, w: 3 });
  }
  for (const [from, to] of [[x + 44, d - DOOR_HALF], [d + DOOR_HALF, x + w - 40]]) {
    p.line([[from, ground - 262], [to, ground - 262]], { ...iron, w: 5 });
    p.line([[from, ground - 130], [to, ground - 130]], { ...iron, w: 3 });
  }
  for (const fx of [d - DOOR_HALF, d + DOOR_HALF]) p.line([[fx, ground - 266], [fx, ground]], { ...iron, w: 6 });
  p.line([[d - DOOR_HALF, ground - 266], [d + DOOR_HALF, ground - 266]], { ...iron, w: 6 });
}

function homeFront(p: RoughPainter, house: TubeHouse): void {
  const { x, w, ground } = house;
  p.rect(x + 20, ground - 300, w - 40, 22, { fill: lintelGrey });
  p.rect(x + 40, ground - 268, w - 80, 268, { fill: porch });
  p.poly(
    [[x + 112, ground - 50], [x + 150, ground - 92], [x + 206, ground - 96], [x + 268, ground - 60], [x + 240, ground - 46], [x + 150, ground - 44]],
    { fill: bikeRed },
  );
  for (const wx of [x + 140, x + 240]) p.circle(wx, ground - 40, 22, { fill: c.tire, shade: false });
  gate(p, house, x + w / 2 + 70);
  p.poly([[x + 50, ground - 48], [x + 90, ground - 48], [x + 84, ground - 10], [x + 56, ground - 10]], { fill: c.pot });
  p.circle(x + 70, ground - 64, 16, { fill: c.leaf });
  step(p, house);
}

function shopFront(p: RoughPainter, house: TubeHouse): void {
  const { x, w, ground, seed, use, fullFront } = house;
  const mixed = use === 'mixed';
  const band = mixed ? roundHalfUp(0.6 * w) + 16 : w - 32;
  p.rect(x + 16, ground - 330, band, 48, { fill: signColours[seed % 4], w: 3 });
  const m = mixed ? roundHalfUp(0.6 * w) : fullFront ? w - 48 : roundHalfUp(0.54 * w);
  if (mixed) {
    p.rect(x + w - 144, ground - 290, 120, 16, { fill: lintelGrey });
    p.rect(x + w - 134, ground - 262, 100, 262, { fill: sideDoor });
  }
  p.rect(x + 24, ground - 270, m, 270, { fill: shutterGrey });
  for (let y = ground - 258; y > ground - 4; y -= 15) {
    p.line([[x + 24, y], [x + 24 + m, y]], { stroke: slatGrey, w: 1.3, rough: 0.3 });
  }
  p.rect(x + 20, ground - 280, m + 8, 14, { fill: shutterBox });
  const room = w - (m + 50) - 24;
  if (!fullFront && room > 70) {
    const wx = x + m + 50;
    p.rect(wx, ground - 230, room, 110, { fill: windowPane });
    for (let bx = wx + 18; bx < wx + room; bx += 18) p.line([[bx, ground - 230], [bx, ground - 120]], { w: 2 });
  }
  step(p, house);
}

/** The ground floor: a home's porch and gate, or a shop's sign and rolled-down shutter. */
export function houseGround(p: RoughPainter, house: TubeHouse): void {
  if (house.use === 'home') homeFront(p, house);
  else shopFront(p, house);
}
