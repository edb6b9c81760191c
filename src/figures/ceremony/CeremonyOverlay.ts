import { Graphics, type Container } from 'pixi.js';
import { ParticleRects } from '../../art';
import type { Sim } from '../../world';

/** The world's ceremony timings, in seconds since the start. */
export const ceremonyTimes = { carpet: 1.5, give: 4, cheer: 8, leave: 9, end: 10.5 } as const;

const CONFETTI_COLOURS = [0xd9443a, 0xf2c43d, 0x4e8b46, 0x3f7fb5, 0xe7a0c8];
const CONFETTI_SECONDS = 3.5;
const CONFETTI_PER_UPDATE = 6;
const CONFETTI_LIFE = 2.2;
const CONFETTI_MAX = 240;
const CONFETTI_HEIGHT = 230;
const FALL_GRAVITY = 420;
const FALL_LIMIT = 160;
/** Confetti at the agent starts this long after the winner arrived. */
const AGENT_CONFETTI_DELAY = 1.2;

const CARPET_HALF = 52;
const CARPET_RED = 0xc62f2a;
const CARPET_EDGE = 0x8a1f1a;
const GOLD = 0xf2c43d;
const SILVER = 0xc9ced4;
const ROPE = 0xb8322a;
const STANCHION_DX = 76;

interface Confetto {
  x: number;
  y: number;
  vx: number;
  vy: number;
  c: number;
  r: number;
  life: number;
}

/**
 * The prize ceremony's staging: a red carpet with stanchions rolled out from
 * the tower's door at the tower level, and confetti over the winner in both
 * the tower and the ticket-agent modes. The figures are drawn by their views.
 */
export class CeremonyOverlay {
  readonly sim: Sim;
  readonly carpet = new Graphics();
  readonly confetti = new ParticleRects();
  bits: Confetto[] = [];
  lastT = 0;
  private carpetKey = '';

  constructor(sim: Sim, houseFrontLayer: Container, overlay: Container) {
    this.sim = sim;
    houseFrontLayer.addChildAt(this.carpet, 0);
    overlay.addChild(this.confetti);
  }

  update(t: number): void {
    const dt = Math.min(0.1, Math.max(0, t - this.lastT));
    this.lastT = t;
    const ceremony = this.sim.ceremony;
    this.drawCarpet(ceremony && ceremony.mode === 'tower' ? ceremony : null);
    if (ceremony) this.emit(ceremony);
    this.fall(dt);
  }

  private drawCarpet(ceremony: { x: number; t: number } | null): void {
    const k = ceremony ? carpetOut(ceremony.t) : 0;
    const key = ceremony && k > 0 ? `${ceremony.x}|${k.toFixed(3)}` : '';
    if (key === this.carpetKey) return;
    this.carpetKey = key;
    this.carpet.clear();
    if (!ceremony || k <= 0) return;
    const { facadeY, walkY } = this.sim.config;
    const top = facadeY - 4;
    const length = (walkY + 30 - top) * k;
    const x = ceremony.x;
    const g = this.carpet;
    g.rect(x - CARPET_HALF, top, 2 * CARPET_HALF, length).fill(CARPET_RED).stroke({ width: 3, color: CARPET_EDGE });
    for (const side of [-1, 1]) g.rect(x + side * 42 - 2, top, 4, length).fill(GOLD);
    if (k < 1) return;
    for (const side of [-1, 1]) {
      const sx = x + side * STANCHION_DX;
      for (const foot of [top + 30, walkY - 10]) {
        g.rect(sx - 4, foot - 50, 8, 50).fill(SILVER).stroke({ width: 2, color: 0x5a4632 });
        g.circle(sx, foot - 50, 7).fill(GOLD);
      }
      g.moveTo(sx, top - 12)
        .quadraticCurveTo(sx + side * 6, (top + walkY) / 2, sx, walkY - 58)
        .stroke({ width: 5, color: ROPE });
    }
  }

  private emit(ceremony: NonNullable<Sim['ceremony']>): void {
    const start = ceremony.mode === 'tower' ? ceremonyTimes.give : ceremony.arrived === undefined ? Infinity : ceremony.arrived + AGENT_CONFETTI_DELAY;
    if (ceremony.t < start || ceremony.t > start + CONFETTI_SECONDS) return;
    const x = ceremony.mode === 'tower' ? ceremony.x + 60 : this.sim.hero.x;
    const y = this.sim.config.walkY - CONFETTI_HEIGHT;
    for (let i = 0; i < CONFETTI_PER_UPDATE; i++) {
      this.bits.push({
        x: x + (Math.random() * 2 - 1) * 60,
        y,
        vx: (Math.random() * 2 - 1) * 130,
        vy: -180 - 220 * Math.random(),
        c: CONFETTI_COLOURS[Math.floor(Math.random() * CONFETTI_COLOURS.length)],
        r: Math.random() * Math.PI * 2,
        life: CONFETTI_LIFE,
      });
    }
    if (this.bits.length > CONFETTI_MAX) this.bits.splice(0, this.bits.length - CONFETTI_MAX);
  }

  private fall(dt: number): void {
    this.confetti.begin();
    const alive: Confetto[] = [];
    for (const bit of this.bits) {
      bit.life -= dt;
      if (bit.life <= 0) continue;
      bit.vy += FALL_GRAVITY * dt;
      bit.vx *= 0.98;
      bit.x += bit.vx * dt;
      bit.y += Math.min(bit.vy, FALL_LIMIT) * dt;
      bit.r += 8 * dt;
      this.confetti.rect(bit.x, bit.y, 8 * Math.abs(Math.cos(bit.r)), 5, bit.c, Math.min(1, Math.max(0, bit.life)), bit.r);
      alive.push(bit);
    }
    this.bits = alive;
    this.confetti.end();
  }

  destroy(): void {
    this.carpet.destroy();
    this.confetti.destroy();
  }
}

/** How far the carpet is rolled out: out over 1.5 s, back from the leave time by the end. */
export function carpetOut(t: number): number {
  if (t < ceremonyTimes.leave) return Math.min(1, t / ceremonyTimes.carpet);
  return Math.max(0, 1 - (t - ceremonyTimes.leave) / (ceremonyTimes.end - ceremonyTimes.leave));
}
