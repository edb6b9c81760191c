// The room behind the class: wall, floor, window, door, the board with the
// course's brand and lines, the teacher's platform and desk, and the
// students' desks. A clinic has a white board, a green cross, a poster and a
// sink instead of the chalk board.

import { Container, Graphics } from 'pixi.js';
import { bakedText, displayFont } from '../../art';
import type { ClassDef } from '../courses';

export const ROOM = {
  width: 1080,
  height: 1720,
  /** Where the floor meets the wall's skirting. */
  floorY: 900,
  skirtingY: 864,
  board: { x: 230, y: 110, w: 600, h: 330 },
  door: { x: 880, y: 520, w: 150 },
  teacherDesk: { x: 270, y: 930 },
} as const;

export interface RoomLook {
  wall: number;
  floor: number;
  /** The board's face and the colour written on it. */
  board: number;
  ink: number;
}

export function roomLook(def: ClassDef): RoomLook {
  return def.room === 'clinic'
    ? { wall: 0xe4f0ee, floor: 0xd9d4c8, board: 0xfafaf7, ink: 0x2f6b3a }
    : { wall: 0xf3e6cf, floor: 0xc9955f, board: 0x2f4a3a, ink: 0xf4f1e6 };
}

const WOOD = 0x8a5a2e;
const DARK_WOOD = 0x6b4424;
const BOARD_LINE_GAP = 70;

function wallAndFloor(g: Graphics, look: RoomLook, clinic: boolean): void {
  g.rect(0, 0, ROOM.width, ROOM.skirtingY).fill(look.wall);
  g.rect(0, ROOM.skirtingY, ROOM.width, ROOM.floorY - ROOM.skirtingY).fill(clinic ? 0xb8ccc8 : DARK_WOOD);
  g.rect(0, ROOM.floorY, ROOM.width, ROOM.height - ROOM.floorY).fill(look.floor);
  for (let y = ROOM.floorY + BOARD_LINE_GAP; y < ROOM.height; y += BOARD_LINE_GAP) {
    g.moveTo(0, y).lineTo(ROOM.width, y);
  }
  if (clinic) for (let x = BOARD_LINE_GAP; x < ROOM.width; x += BOARD_LINE_GAP) g.moveTo(x, ROOM.floorY).lineTo(x, ROOM.height);
  g.stroke({ color: clinic ? 0xbdb6a8 : 0xa8763f, width: 3 });
}

function windowAndDoor(g: Graphics): void {
  g.roundRect(30, 170, 160, 250, 8).fill(0xcfe6f2).stroke({ color: WOOD, width: 10 });
  g.moveTo(110, 170).lineTo(110, 420).moveTo(30, 295).lineTo(190, 295).stroke({ color: WOOD, width: 6 });
  const { x, y, w } = ROOM.door;
  g.rect(x, y, w, ROOM.skirtingY - y).fill(0xb07a45).stroke({ color: DARK_WOOD, width: 8 });
  g.circle(x + 24, y + 180, 8).fill(0xe0a42b);
}

function chalkBoard(g: Graphics, look: RoomLook): void {
  const { x, y, w, h } = ROOM.board;
  g.roundRect(x - 16, y - 16, w + 32, h + 32, 10).fill(WOOD);
  g.rect(x, y, w, h).fill(look.board);
  g.rect(x - 10, y + h + 8, w + 20, 12).fill(DARK_WOOD);
}

function clinicBoard(g: Graphics, look: RoomLook): void {
  const { x, y, w, h } = ROOM.board;
  g.roundRect(x - 10, y - 10, w + 20, h + 20, 8).fill(0xb8c2c0);
  g.rect(x, y, w, h).fill(look.board);
  // The green cross beside the board, the poster of six round icons and the sink under the window.
  g.rect(880, 150, 30, 90).fill(0x3e8e41);
  g.rect(850, 180, 90, 30).fill(0x3e8e41);
  g.roundRect(870, 280, 170, 210, 10).fill(0xffffff).stroke({ color: 0x9fb8b3, width: 4 });
  for (let i = 0; i < 6; i++) g.circle(915 + (i % 2) * 80, 330 + Math.floor(i / 2) * 60, 20).fill([0x3e8e41, 0x3f7fb5, 0xe0a42b][i % 3]);
  g.roundRect(40, 560, 130, 60, 10).fill(0xffffff).stroke({ color: 0x9fb8b3, width: 4 });
  g.rect(96, 520, 10, 40).fill(0x9fb8b3);
  g.rect(40, 470, 130, 8).fill(0x9fb8b3);
  g.rect(60, 478, 40, 60).fill(0xa8d5c2);
}

function platformAndDesk(g: Graphics): void {
  g.rect(120, 880, 840, 56).fill(0xb98a55).stroke({ color: DARK_WOOD, width: 4 });
  const { x, y } = ROOM.teacherDesk;
  g.rect(x - 110, y - 130, 220, 24).fill(WOOD).stroke({ color: DARK_WOOD, width: 4 });
  g.rect(x - 96, y - 106, 192, 106).fill(0xa06a38).stroke({ color: DARK_WOOD, width: 4 });
}

/** A school desk in front of a seat, drawn over the seated student's legs. */
export function studentDesk(x: number, y: number): Graphics {
  const g = new Graphics();
  g.rect(x - 95, y - 118, 190, 20).fill(0xc08850).stroke({ color: DARK_WOOD, width: 4 });
  g.rect(x - 85, y - 98, 170, 70).fill(0xa8743f).stroke({ color: DARK_WOOD, width: 4 });
  g.rect(x - 80, y - 28, 12, 30).fill(DARK_WOOD);
  g.rect(x + 68, y - 28, 12, 30).fill(DARK_WOOD);
  return g;
}

const boardText = (text: string, size: number, fill: number) => {
  const label = bakedText(text, { fontFamily: displayFont, fontSize: size, fontWeight: '700', fill });
  label.anchor.set(0.5);
  return label;
};

/** The room's fixed drawing, with the brand over the board and the two board lines. */
export function drawRoom(def: ClassDef): Container {
  const room = new Container();
  const look = roomLook(def);
  const clinic = def.room === 'clinic';
  const g = new Graphics();
  wallAndFloor(g, look, clinic);
  windowAndDoor(g);
  if (clinic) clinicBoard(g, look);
  else chalkBoard(g, look);
  platformAndDesk(g);
  const brand = boardText(def.brand, 24, 0x5a4632);
  brand.position.set(530, 70);
  const first = boardText(def.board[0], 40, look.ink);
  first.position.set(530, 220);
  const second = boardText(def.board[1], 48, look.ink);
  second.position.set(530, 310);
  room.addChild(g, brand, first, second);
  return room;
}

const CHALK_MAX = 14;
const CHALK_ROW = 7;

/** The chalk strokes of the question being written, growing with the writing progress (0..1). */
export function drawChalk(g: Graphics, progress: number, look: RoomLook): void {
  g.clear();
  const strokes = Math.min(CHALK_MAX, Math.ceil(Math.max(0, progress) * CHALK_MAX));
  for (let i = 0; i < strokes; i++) {
    const x = 290 + (i % CHALK_ROW) * 70;
    const y = 372 + Math.floor(i / CHALK_ROW) * 34;
    g.moveTo(x, y).quadraticCurveTo(x + 25, y - 8, x + 52, y + 2);
  }
  if (strokes > 0) g.stroke({ color: look.ink, width: 5, cap: 'round', alpha: 0.85 });
}
