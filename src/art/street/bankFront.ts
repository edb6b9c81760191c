import type { RoughPainter } from '../RoughPainter';

const wall = 0xe3e8ec;
const glass = 0x9fc2d6;
const mullion = 0x6f8fa3;
const glint = 0xe8f2f7;
const signBlue = 0x1f5fa8;
const entrance = 0xb8d3e2;
const column = 0xd2d8dd;
const atmFrame = 0xd7e7f0;
const atmBody = 0x5d6b78;
const screen = 0x8fd0f0;
const header = 0xd9544d;
const stepStone = 0xcfc6b6;

/** A cash machine centred at cx: its frame, body, screen, keypad, card slot and red header. */
function cashMachine(p: RoughPainter, cx: number, ground: number): void {
  p.rect(cx - 62, ground - 250, 124, 250, { fill: atmFrame, w: 2.5 });
  p.rect(cx - 62, ground - 250, 124, 28, { fill: header, w: 2.5 });
  p.rect(cx - 30, ground - 196, 60, 150, { fill: atmBody, w: 2.5 });
  p.rect(cx - 22, ground - 186, 44, 34, { fill: screen, shade: false, w: 2 });
  for (let r = 0; r < 3; r++) {
    for (let k = 0; k < 3; k++) p.rect(cx - 18 + 13 * k, ground - 140 + 12 * r, 9, 8, { fill: 0xe8eef2, shade: false, w: 1 });
  }
  p.line([[cx - 14, ground - 96], [cx + 14, ground - 96]], { stroke: 0x1e1a18, w: 3 });
}

/** The bank's glass front that fills its block, with its blue sign and two cash machines. */
export function bankFront(p: RoughPainter, ground: number): void {
  const top = ground - 1000;
  p.rect(20, top, 984, 1000, { fill: wall, w: 3.5 });
  for (let i = 0; i < 5; i++) {
    const y = top + 40 + 150 * i;
    p.rect(50, y, 924, 110, { fill: glass, alpha: 0.9, w: 2.5 });
    for (let x = 50 + 132; x < 974; x += 132) p.line([[x, y], [x, y + 110]], { stroke: mullion, w: 2 });
    p.line([[90 + 180 * i, y + 100], [150 + 180 * i, y + 12]], { stroke: glint, w: 6, alpha: 0.6 });
  }
  p.rect(40, ground - 330, 944, 60, { fill: signBlue, w: 3 });
  p.rect(620, ground - 260, 340, 260, { fill: entrance, w: 3 });
  p.line([[790, ground - 260], [790, ground]], { w: 2.5 });
  for (const x of [60, 600, 980]) p.rect(x - 14, ground - 270, 28, 270, { fill: column, w: 2.5 });
  cashMachine(p, 380, ground);
  cashMachine(p, 520, ground);
  p.rect(30, ground - 12, 964, 12, { fill: stepStone });
}
