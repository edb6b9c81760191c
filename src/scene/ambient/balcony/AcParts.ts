import { Container, Graphics } from 'pixi.js';

/** Where the parts come to rest, and the depth they are sorted at. */
export const PARTS_FLOOR = 1440;
const GRAVITY = 1400;
/** A dropped screw falls this much more gently. */
const SCREW_GRAVITY = 300;
const BOUNCE_UP = -0.35;
const BOUNCE_ALONG = 0.5;
const REST_BELOW = 260;
const SPEED_MIN = 260;
const SPEED_SPAN = 220;
const SPIN = 14;
const colours = [0xe9e6df, 0x8f959b, 0xd6d2c8, 0x3c3a38] as const;

interface Part {
  g: Graphics;
  vx: number;
  vy: number;
  spin: number;
  gravity: number;
  resting: boolean;
}

/** The screws and bits of a falling unit: burst upward, fall, bounce once or twice on the pavement and lie. */
export class AcParts {
  readonly root = new Container();
  private readonly parts: Part[] = [];
  private readonly rand: () => number;

  constructor(depth: Container, rand: () => number) {
    this.rand = rand;
    this.root.zIndex = PARTS_FLOOR;
    depth.addChild(this.root);
  }

  private add(x: number, y: number, vx: number, vy: number, screw: boolean): void {
    const g = new Graphics();
    if (screw) g.rect(-1.5, -5, 3, 10).fill(0x8f959b).rect(-3.5, -6, 7, 2.5).fill(0x8f959b);
    else g.poly([-6, -3, 5, -5, 7, 3, -4, 5]).fill(colours[Math.floor(this.rand() * colours.length)]).stroke({ width: 1.2, color: 0x2e2a28 });
    g.position.set(x, y);
    this.root.addChild(g);
    this.parts.push({ g, vx, vy, spin: screw ? 0 : (this.rand() - 0.5) * SPIN, gravity: screw ? SCREW_GRAVITY : GRAVITY, resting: false });
  }

  /** A screw dropping straight down from (x, y). */
  dropScrew(x: number, y: number): void {
    this.add(x, y, 0, 0, true);
  }

  /** `count` parts fanning out upward from (x, y), the first a screw falling straight down. */
  burst(x: number, y: number, count: number): void {
    this.dropScrew(x, y);
    for (let i = 1; i < count; i++) {
      const angle = -Math.PI * (0.1 + 0.8 * this.rand());
      const speed = SPEED_MIN + SPEED_SPAN * this.rand();
      this.add(x, y, speed * Math.cos(angle), speed * Math.sin(angle), false);
    }
  }

  update(dt: number): void {
    for (const part of this.parts) {
      if (part.resting) continue;
      const g = part.g;
      part.vy += part.gravity * dt;
      g.x += part.vx * dt;
      g.y += part.vy * dt;
      g.rotation += part.spin * dt;
      if (g.y < PARTS_FLOOR) continue;
      g.y = PARTS_FLOOR;
      part.vy *= BOUNCE_UP;
      part.vx *= BOUNCE_ALONG;
      if (Math.abs(part.vy) < REST_BELOW) part.resting = true;
    }
  }

  set alpha(alpha: number) {
    this.root.alpha = alpha;
  }

  get count(): number {
    return this.parts.length;
  }

  clear(): void {
    this.root.removeChildren().forEach((child) => child.destroy());
    this.parts.length = 0;
    this.root.alpha = 1;
  }

  destroy(): void {
    // Every drawing under it owns its context.
    this.root.destroy({ children: true, context: true });
  }
}
