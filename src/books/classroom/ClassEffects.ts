// The classroom's passing effects: big words ("RẦM!", "BỐP!"), chalk and
// paper balls in flight, and the gold sparks of a certificate handed over.

import { Container, Graphics } from 'pixi.js';
import { bakedText, displayFont, type BakedText } from '../../art';

const FLIGHT = 0.55;
const ARC = 140;
const SPARKS = 8;
const SPARK_SECONDS = 0.9;
const SPARK_REACH = 130;
const SPARK_FROM = [580, 870] as const;
const WORD_RISE = 70;

interface Word {
  label: BakedText;
  from: number;
  until: number;
  y: number;
  rise: boolean;
}

interface Flight {
  item: Graphics;
  from: number;
  x0: number;
  y0: number;
  x1: number;
  y1: number;
  land: () => void;
}

export class ClassEffects {
  readonly layer = new Container();
  private words: Word[] = [];
  private flight: Flight | null = null;
  private sparkAt = -1;
  private readonly sparkDots = new Graphics();

  constructor() {
    this.layer.addChild(this.sparkDots);
  }

  get flying(): boolean {
    return this.flight !== null;
  }

  word(text: string, x: number, y: number, seconds: number, rise: boolean, clock: number): void {
    const label = bakedText(text, { fontFamily: displayFont, fontSize: 72, fontWeight: '700', fill: 0xd9544d });
    label.anchor.set(0.5);
    label.position.set(x, y);
    this.layer.addChild(label);
    this.words.push({ label, from: clock, until: clock + seconds, y, rise });
  }

  throwAt(x0: number, y0: number, x1: number, y1: number, paper: boolean, clock: number, land: () => void): void {
    const item = new Graphics();
    if (paper) item.circle(0, 0, 10).fill(0xf4f1e6).stroke({ color: 0x8a7a66, width: 2 });
    else item.roundRect(-10, -4, 20, 8, 3).fill(0xffffff).stroke({ color: 0xb8b0a0, width: 1.5 });
    item.position.set(x0, y0);
    this.layer.addChild(item);
    this.flight = { item, from: clock, x0, y0, x1, y1, land };
  }

  sparks(clock: number): void {
    this.sparkAt = clock;
  }

  step(clock: number): void {
    this.words = this.words.filter((w) => {
      if (clock >= w.until) {
        w.label.destroy();
        return false;
      }
      const p = (clock - w.from) / (w.until - w.from);
      if (w.rise) w.label.y = w.y - WORD_RISE * p;
      w.label.alpha = 1 - Math.max(0, p - 0.6) / 0.4;
      return true;
    });
    const f = this.flight;
    if (f) {
      const p = Math.min(1, (clock - f.from) / FLIGHT);
      f.item.position.set(f.x0 + (f.x1 - f.x0) * p, f.y0 + (f.y1 - f.y0) * p - ARC * Math.sin(Math.PI * p));
      f.item.rotation = 12 * p;
      if (p >= 1) {
        f.item.destroy();
        this.flight = null;
        f.land();
      }
    }
    this.drawSparks(clock);
  }

  private drawSparks(clock: number): void {
    const g = this.sparkDots.clear();
    if (this.sparkAt < 0) return;
    const p = (clock - this.sparkAt) / SPARK_SECONDS;
    if (p >= 1) {
      this.sparkAt = -1;
      return;
    }
    for (let i = 0; i < SPARKS; i++) {
      const a = (i / SPARKS) * Math.PI * 2;
      g.star(SPARK_FROM[0] + Math.cos(a) * SPARK_REACH * p, SPARK_FROM[1] + Math.sin(a) * SPARK_REACH * p, 5, 12, 5).fill({ color: 0xf3c64b, alpha: 1 - p });
    }
  }
}
