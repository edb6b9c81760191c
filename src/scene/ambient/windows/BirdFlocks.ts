import { Container, Graphics, GraphicsContext } from 'pixi.js';

const BIRD = { width: 3, color: 0x5a4632 };
const WING_FRAMES = 13;
const WING_MAX = 9;
const HALF_SPAN = 11;
const FIRST_AFTER = 4;
const EVERY = 12;
const EVERY_SPAN = 14;
const MIN_BIRDS = 3;
const MORE_BIRDS = 4;
const TOP = 180;
const HEIGHT_SPAN = 320;
const ALTERNATE_LOWER = 26;
const EACH_LOWER = 8;
const SPACING = 50;
const SPEED = 150;
const SPEED_SPAN = 40;
const FLAP_RATE = 9;
const BOB = 10;
const BOB_RATE = 0.15;
const GONE_BEYOND = 200;

let frames: GraphicsContext[] | null = null;

/** The 13 wing positions of a bird, from wings down to wings up, drawn once for every flock. */
function wingFrames(): GraphicsContext[] {
  frames ??= Array.from({ length: WING_FRAMES }, (_, i) => {
    const w = -WING_MAX + (2 * WING_MAX * i) / (WING_FRAMES - 1);
    return new GraphicsContext().moveTo(-HALF_SPAN, -w).lineTo(0, 0).lineTo(HALF_SPAN, -w).stroke(BIRD);
  });
  return frames;
}

interface Bird {
  g: Graphics;
  x: number;
  y: number;
  phase: number;
}

interface Flock {
  birds: Bird[];
  dir: 1 | -1;
  speed: number;
}

/** Flocks of birds crossing the sky now and then, flapping. */
export class BirdFlocks {
  /** One render group for every bird. */
  readonly flock = new Container({ isRenderGroup: true });
  readonly flocks: Flock[] = [];
  birdTimer = FIRST_AFTER;
  private readonly rand: () => number;

  constructor(sky: Container, rand: () => number) {
    this.rand = rand;
    sky.addChild(this.flock);
  }

  private spawn(left: number, right: number): void {
    const rand = this.rand;
    const count = MIN_BIRDS + Math.floor(rand() * MORE_BIRDS);
    const dir: 1 | -1 = rand() < 0.5 ? 1 : -1;
    const height = TOP + HEIGHT_SPAN * rand();
    const start = dir > 0 ? left : right;
    const birds: Bird[] = [];
    for (let i = 0; i < count; i++) {
      const g = new Graphics(wingFrames()[0]);
      this.flock.addChild(g);
      birds.push({ g, x: start - dir * SPACING * i, y: height + (i % 2) * ALTERNATE_LOWER + EACH_LOWER * i, phase: rand() * Math.PI * 2 });
    }
    this.flocks.push({ birds, dir, speed: SPEED + SPEED_SPAN * rand() });
  }

  update(dt: number, left: number, right: number): void {
    this.birdTimer -= dt;
    if (this.birdTimer <= 0) {
      this.birdTimer = EVERY + EVERY_SPAN * this.rand();
      this.spawn(left, right);
    }
    const wings = wingFrames();
    for (let f = this.flocks.length - 1; f >= 0; f--) {
      const { birds, dir, speed } = this.flocks[f];
      for (const bird of birds) {
        bird.x += dir * speed * dt;
        bird.phase += FLAP_RATE * dt;
        const w = WING_MAX * Math.sin(bird.phase);
        const context = wings[Math.round(((w + WING_MAX) / (2 * WING_MAX)) * (WING_FRAMES - 1))];
        if (bird.g.context !== context) bird.g.context = context;
        bird.g.position.set(bird.x, bird.y + BOB * Math.sin(BOB_RATE * bird.phase));
      }
      const gone = birds.every((bird) => (dir > 0 ? bird.x > right + GONE_BEYOND : bird.x < left - GONE_BEYOND));
      if (!gone) continue;
      for (const bird of birds) bird.g.destroy();
      this.flocks.splice(f, 1);
    }
  }
}
