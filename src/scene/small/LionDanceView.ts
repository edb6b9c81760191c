import { Container, Sprite } from 'pixi.js';
import { ParticleRects, type ArtBaker } from '../../art';
import type { Sim } from '../../world';

interface Confetto {
  x: number;
  y: number;
  vx: number;
  vy: number;
  life: number;
  colour: number;
  spin: number;
}

const LION_SCALE = 0.62;
const ROCK = 0.05;
const ROCK_RATE = 4;
const DRUM_DX = -70;
const CONFETTI_PER_FRAME = 4;
const CONFETTI_LIFE = 2.5;
const CONFETTI_GRAVITY = 420;
const CONFETTI_FALL_MAX = 120;
const CONFETTI_FROM_UP = 420;
const COLOURS = [0xe0473c, 0xf2c43d, 0x4caf64, 0x3f7fb5, 0xe7a0b8];

/** The lion dance: the lion leaping and rocking, the drum beside the first dancer, and falling confetti. */
export class LionDanceView {
  readonly confetti: Confetto[] = [];
  private readonly lion: Sprite;
  private readonly drum: Sprite;
  private readonly paper: ParticleRects;
  private readonly sim: Sim;
  private readonly art: ArtBaker;
  private dressed = false;
  private readonly random: () => number;

  constructor(sim: Sim, art: ArtBaker, depth: Container, overlay: Container, random: () => number = Math.random) {
    this.sim = sim;
    this.art = art;
    this.random = random;
    this.lion = new Sprite();
    this.lion.anchor.set(0.5, 1);
    this.drum = new Sprite();
    this.drum.anchor.set(0.5, 1);
    this.lion.visible = this.drum.visible = false;
    depth.addChild(this.lion, this.drum);
    this.paper = new ParticleRects();
    overlay.addChild(this.paper);
  }

  /** Bakes the lion and its drum; the street calls it when a dance begins, or sooner in a frame with time to spare. */
  dress(): void {
    if (this.dressed) return;
    this.dressed = true;
    this.lion.texture = this.art.lion();
    this.drum.texture = this.art.lionDrum();
  }

  update(time: number, dt: number): void {
    const ev = this.sim.ev;
    const lion = ev?.type === 'lion' ? ev.lion : undefined;
    if (lion) this.dress();
    this.lion.visible = Boolean(lion);
    if (ev && lion) {
      this.lion.position.set(lion.x, lion.y - lion.jump);
      this.lion.scale.set(LION_SCALE * (lion.dir < 0 ? -1 : 1), LION_SCALE);
      this.lion.rotation = ROCK * Math.sin(ROCK_RATE * time);
      this.lion.zIndex = lion.y;
      if (ev.confetti) this.throwConfetti(lion.x, lion.y);
    }
    const first = lion ? this.sim.people.find((p) => p.id === ev?.cast?.[0]) : undefined;
    this.drum.visible = Boolean(first);
    if (first) {
      this.drum.position.set(first.x + DRUM_DX * first.dir, first.y);
      this.drum.zIndex = first.y - 1;
    }
    this.drawConfetti(dt);
  }

  private throwConfetti(x: number, y: number): void {
    for (let i = 0; i < CONFETTI_PER_FRAME; i++) {
      this.confetti.push({
        x: x + (this.random() - 0.5) * 500,
        y: y - CONFETTI_FROM_UP - 80 * this.random(),
        vx: (this.random() - 0.5) * 60,
        vy: -60 * this.random(),
        life: CONFETTI_LIFE,
        colour: COLOURS[Math.floor(this.random() * COLOURS.length)],
        spin: 6 * (this.random() - 0.5),
      });
    }
  }

  private drawConfetti(dt: number): void {
    this.paper.begin();
    for (let i = this.confetti.length - 1; i >= 0; i--) {
      const c = this.confetti[i];
      c.life -= dt;
      if (c.life <= 0) {
        this.confetti.splice(i, 1);
        continue;
      }
      c.vy = Math.min(CONFETTI_FALL_MAX, c.vy + CONFETTI_GRAVITY * dt);
      c.x += c.vx * dt;
      c.y += c.vy * dt;
      this.paper.rect(c.x, c.y, 8, 5, c.colour, Math.min(1, c.life), c.spin * c.life);
    }
    this.paper.end();
  }
}
