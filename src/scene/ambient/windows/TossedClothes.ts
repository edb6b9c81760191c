import { Graphics, type Container } from 'pixi.js';
import type { LaundryKind } from '../balcony/balconyPlan';
import { drawLaundry } from '../balcony/laundryShapes';

const SIDEWAYS_MIN = 40;
const SIDEWAYS_SPAN = 90;
const UP = 120;
const GRAVITY = 520;
const FLUTTER = 30;
const LAND_MIN = 1430;
const LAND_SPAN = 60;
const LYING_TILT = 1.3;
const LYING_SECONDS = 30;
const FADE_SECONDS = 1;

interface Piece {
  g: Graphics;
  vx: number;
  vy: number;
  t: number;
  landY: number;
  /** Seconds on the ground, or −1 while in the air. */
  lying: number;
}

/** Clothes thrown out of a window: tossed up and out, fluttering down onto the pavement, fading after a while. */
export class TossedClothes {
  readonly pieces: Piece[] = [];
  private readonly overlay: Container;
  private readonly rand: () => number;

  constructor(overlay: Container, rand: () => number) {
    this.overlay = overlay;
    this.rand = rand;
  }

  toss(kind: LaundryKind, color: number, x: number, y: number): void {
    const g = new Graphics();
    drawLaundry(g, kind, color);
    g.position.set(x, y);
    this.overlay.addChild(g);
    const side = this.rand() < 0.5 ? -1 : 1;
    this.pieces.push({ g, vx: side * (SIDEWAYS_MIN + SIDEWAYS_SPAN * this.rand()), vy: -UP, t: 0, landY: LAND_MIN + LAND_SPAN * this.rand(), lying: -1 });
  }

  update(dt: number): void {
    for (let i = this.pieces.length - 1; i >= 0; i--) {
      const piece = this.pieces[i];
      const g = piece.g;
      piece.t += dt;
      if (piece.lying < 0) {
        piece.vy += GRAVITY * dt;
        g.x += (piece.vx + FLUTTER * Math.sin(6 * piece.t)) * dt;
        g.y += piece.vy * dt;
        g.rotation = 0.4 * Math.sin(5 * piece.t);
        if (g.y >= piece.landY) {
          g.y = piece.landY;
          g.rotation = LYING_TILT;
          piece.lying = 0;
        }
        continue;
      }
      piece.lying += dt;
      g.alpha = 1 - Math.max(0, piece.lying - LYING_SECONDS) / FADE_SECONDS;
      if (g.alpha > 0) continue;
      g.destroy();
      this.pieces.splice(i, 1);
    }
  }
}
