// The rooms behind the story doors, painted in the street's hand-drawn style
// on a canvas of 1000 × 620 logical pixels.

import { inkColor, paperColor, RoughPainter } from '../../art';
import { fnv1a } from '../../shared';

export const ROOM_W = 1000;
export const ROOM_H = 620;
const FLOOR_Y = 440;
const BOARD_EVERY = 80;

const walls: Record<string, number> = { backroom: 0xd9c7a2, living: 0xe8d9b8, bedroom: 0xe7d3c6 };
const WOOD = 0x8a6a4a;
const DARK_WOOD = 0x6b5136;

type Furniture = (p: RoughPainter) => void;

const bedroom: Furniture = (p) => {
  p.rect(90, 330, 330, 140, { fill: 0xb9825a, stroke: inkColor, w: 3 });
  p.rect(100, 300, 310, 60, { fill: 0xf2efe6, stroke: inkColor, w: 2.5, shade: false });
  p.round(110, 320, 250, 60, 16, { fill: 0x7fa5c9, stroke: inkColor, w: 2.5 });
  p.round(330, 292, 70, 36, 12, { fill: paperColor, stroke: inkColor, w: 2 });
  p.rect(760, 150, 170, 310, { fill: WOOD, stroke: inkColor, w: 3 });
  p.line([[845, 160], [845, 450]], { stroke: inkColor, w: 2 });
  p.rect(520, 380, 110, 80, { fill: DARK_WOOD, stroke: inkColor, w: 2.5 });
};

const backroom: Furniture = (p) => {
  for (let i = 0; i < 4; i++) p.round(80 + i * 70, 380 - (i % 2) * 20, 80, 90, 24, { fill: 0xd9c7a8, stroke: inkColor, w: 2.5 });
  p.rect(640, 160, 260, 300, { fill: 0xc8443c, stroke: inkColor, w: 3 });
  for (let k = 1; k < 4; k++) p.line([[640, 160 + 75 * k], [900, 160 + 75 * k]], { stroke: inkColor, w: 3 });
  p.rect(380, 420, 220, 20, { fill: WOOD, stroke: inkColor, w: 2.5 });
  p.rect(430, 440, 120, 80, { fill: 0xb08a5a, stroke: inkColor, w: 2.5 });
};

const living: Furniture = (p) => {
  p.round(100, 330, 380, 130, 30, { fill: 0x9c6b4a, stroke: inkColor, w: 3 });
  p.round(120, 290, 340, 80, 26, { fill: 0xb07a56, stroke: inkColor, w: 2.5 });
  p.rect(560, 410, 240, 24, { fill: DARK_WOOD, stroke: inkColor, w: 2.5 });
  p.line([[580, 434], [580, 480]], { stroke: inkColor, w: 4 });
  p.line([[780, 434], [780, 480]], { stroke: inkColor, w: 4 });
};

const furniture: Record<string, Furniture> = { bedroom, backroom, living };

/** The wall, floor, night window, lamp and furniture of a room. */
export function paintRoom(ctx: CanvasRenderingContext2D, doorKey: string, room: string): void {
  const p = new RoughPainter(ctx, fnv1a(`room-${doorKey}-${room}`));
  p.flat(0, 0, ROOM_W, FLOOR_Y, walls[room] ?? walls.bedroom);
  p.flat(0, FLOOR_Y, ROOM_W, ROOM_H - FLOOR_Y, 0xc9a882);
  for (let x = 0; x < ROOM_W + BOARD_EVERY; x += BOARD_EVERY) p.line([[x, FLOOR_Y], [x - 60, ROOM_H]], { stroke: 0xa88a66, w: 2 });
  p.rect(620, 60, 220, 160, { fill: 0x2c3454, stroke: inkColor, w: 4, shade: false });
  p.circle(790, 100, 18, { fill: 0xf6efdd, stroke: null, shade: false, alpha: 0.35 });
  for (let k = 1; k < 5; k++) p.line([[620 + 44 * k, 60], [620 + 44 * k, 220]], { stroke: 0x5a5a5a, w: 3 });
  p.line([[ROOM_W / 2, 0], [ROOM_W / 2, 50]], { stroke: inkColor, w: 2 });
  p.path(`M ${ROOM_W / 2 - 34} 80 Q ${ROOM_W / 2} 36 ${ROOM_W / 2 + 34} 80 Z`, { fill: 0xf3c64b, stroke: inkColor, w: 2 });
  (furniture[room] ?? bedroom)(p);
}

type Item = (p: RoughPainter, x: number, y: number) => void;

const items: Record<string, Item> = {
  photo: (p, x, y) => {
    p.rect(x - 34, y - 26, 68, 52, { fill: 0xd9b88a, stroke: inkColor, w: 3, shade: false });
    p.rect(x - 24, y - 16, 48, 32, { fill: 0x9fb6c8, stroke: null });
  },
  letter: (p, x, y) => {
    p.rect(x - 30, y - 20, 60, 40, { fill: paperColor, stroke: inkColor, w: 2.5, shade: false });
    p.line([[x - 30, y - 20], [x, y + 4], [x + 30, y - 20]], { stroke: inkColor, w: 2 });
  },
  uniform: (p, x, y) => {
    p.poly([[x - 36, y - 30], [x + 36, y - 30], [x + 28, y + 40], [x - 28, y + 40]], { fill: 0x7d9b52, stroke: inkColor, w: 2.5 });
    p.circle(x, y - 4, 4, { fill: 0xf2c43d, stroke: null, shade: false });
  },
  ledger: (p, x, y) => {
    p.rect(x - 32, y - 24, 64, 48, { fill: 0x3f5f86, stroke: inkColor, w: 2.5 });
    p.line([[x, y - 24], [x, y + 24]], { stroke: paperColor, w: 2 });
  },
  jar: (p, x, y) => {
    p.round(x - 24, y - 30, 48, 60, 14, { fill: 0xa8c8c0, stroke: inkColor, w: 2.5, alpha: 0.9 });
    p.rect(x - 18, y - 38, 36, 10, { fill: 0xc8443c, stroke: inkColor, w: 2 });
  },
  altar: (p, x, y) => {
    p.rect(x - 50, y - 10, 100, 40, { fill: 0xc8443c, stroke: inkColor, w: 2.5 });
    p.rect(x - 8, y - 40, 16, 30, { fill: 0xf3c64b, stroke: inkColor, w: 2 });
    p.line([[x - 24, y - 10], [x - 24, y - 36]], { stroke: 0x6b5136, w: 2 });
    p.line([[x + 24, y - 10], [x + 24, y - 36]], { stroke: 0x6b5136, w: 2 });
  },
  phone: (p, x, y) => {
    p.round(x - 14, y - 26, 28, 52, 5, { fill: 0x2f3b4c, stroke: inkColor, w: 2 });
    p.rect(x - 10, y - 20, 20, 36, { fill: 0x9fd0f0, stroke: null, shade: false });
  },
  box: (p, x, y) => {
    p.rect(x - 36, y - 26, 72, 52, { fill: 0xb08a5a, stroke: inkColor, w: 2.5 });
    p.line([[x - 36, y - 10], [x + 36, y - 10]], { stroke: inkColor, w: 2 });
  },
};

/** One inspectable item of a room at its spot. */
export function paintItem(ctx: CanvasRenderingContext2D, doorKey: string, spotId: string, item: string, x: number, y: number): void {
  const p = new RoughPainter(ctx, fnv1a(`${doorKey}-${spotId}`));
  (items[item] ?? items.box)(p, x, y);
}
