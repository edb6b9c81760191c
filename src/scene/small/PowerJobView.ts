import { Container, Graphics } from 'pixi.js';
import type { Sim } from '../../world';

type Job = NonNullable<Sim['powerJob']>;

interface Spark {
  x: number;
  y: number;
  vx: number;
  vy: number;
  life: number;
}

const POLE_TOP = 560;
const WIRE_REACH = 120;
const WIRE_DROP = 180;
const SWAY = 18;
const SWAY_RATE = 1.7;
const IDLE_BURST = 6;
const TEST_BURST = 16;
const FIX_BURST = 9;
const IDLE_GAP: readonly [number, number] = [1.6, 4];
const GRAVITY = 500;
const HOT = 0.2;
const YELLOW = 0xfff6b0;
const ORANGE = 0xf2a33d;
const WIRE = 0x2f2a26;
const DRUM = 0x8a6a4a;
const CABLE_STEPS = new Set(['pull', 'cut']);
const HAND_UP = 120;
const DRUM_BACK = 120;
const DRUM_UP = 110;

/**
 * The power-line repair: the live wire sagging from the pole until it is
 * fixed, sparks now and then and at each spark of the job, and the cable
 * running from the truck's drum to the electricians' hands while they pull.
 */
export class PowerJobView {
  readonly sparks: Spark[] = [];
  private readonly g = new Graphics();
  private readonly sim: Sim;
  private readonly random: () => number;
  private idleIn = 2;
  private lastSpark: number | undefined;

  constructor(sim: Sim, overlay: Container, random: () => number = Math.random) {
    this.sim = sim;
    this.random = random;
    overlay.addChild(this.g);
  }

  update(time: number, dt: number): void {
    const job = this.sim.powerJob;
    const g = this.g.clear();
    if (job) this.drawJob(g, job, time, dt);
    else this.lastSpark = undefined;
    this.drawSparks(g, dt);
  }

  private drawJob(g: Graphics, job: Job, time: number, dt: number): void {
    const top = this.sim.config.facadeY - POLE_TOP;
    const end = { x: job.x + WIRE_REACH + SWAY * Math.sin(SWAY_RATE * time), y: top + WIRE_DROP };
    if (!job.fixed) {
      g.moveTo(job.x, top).quadraticCurveTo(job.x + WIRE_REACH * 0.4, top + WIRE_DROP * 0.9, end.x, end.y);
      g.stroke({ width: 3, color: WIRE });
      this.idleIn -= dt;
      if (this.idleIn <= 0) {
        this.burst(end.x, end.y, IDLE_BURST);
        this.idleIn = IDLE_GAP[0] + (IDLE_GAP[1] - IDLE_GAP[0]) * this.random();
      }
    }
    if (this.lastSpark !== undefined && job.spark !== this.lastSpark) {
      this.burst(job.x, top, job.step === 'test' ? TEST_BURST : FIX_BURST);
    }
    this.lastSpark = job.spark;
    if (CABLE_STEPS.has(job.step)) this.drawCable(g, job);
  }

  private drawCable(g: Graphics, job: Job): void {
    const truck = this.sim.vehicles.find((v) => v.id === job.truck);
    if (!truck) return;
    const drum = { x: truck.x - truck.dir * DRUM_BACK, y: truck.y - DRUM_UP };
    g.circle(drum.x, drum.y, 22).fill(DRUM).stroke({ width: 3, color: WIRE });
    g.circle(drum.x, drum.y, 7).fill(WIRE);
    const hands = this.sim.people.filter((p) => p.kind === 'electric' && p.state !== 'gone').slice(0, 2);
    for (const hand of hands) g.moveTo(drum.x, drum.y).lineTo(hand.x, hand.y - HAND_UP);
    if (hands.length > 0) g.stroke({ width: 2.5, color: WIRE });
  }

  private burst(x: number, y: number, n: number): void {
    for (let i = 0; i < n; i++) {
      const angle = this.random() * Math.PI * 2;
      const speed = 80 + 160 * this.random();
      this.sparks.push({ x, y, vx: speed * Math.cos(angle), vy: speed * Math.sin(angle), life: 0.3 + 0.3 * this.random() });
    }
  }

  private drawSparks(g: Graphics, dt: number): void {
    for (let i = this.sparks.length - 1; i >= 0; i--) {
      const s = this.sparks[i];
      s.life -= dt;
      if (s.life <= 0) {
        this.sparks.splice(i, 1);
        continue;
      }
      s.vy += GRAVITY * dt;
      s.x += s.vx * dt;
      s.y += s.vy * dt;
      g.moveTo(s.x, s.y).lineTo(s.x - s.vx * 0.03, s.y - s.vy * 0.03);
      g.stroke({ width: 2, color: s.life > HOT ? YELLOW : ORANGE });
    }
  }
}
