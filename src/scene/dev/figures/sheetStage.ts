// A strip of street for the figures' contact sheets: sidewalk and road under
// the scene's layers, the views of the people on it, and the vehicles they ride.

import { Container, Graphics, Text } from 'pixi.js';
import { bodyFont, type ArtBaker } from '../../../art';
import type { Person, Sim, Vehicle } from '../../../world';
import { VehicleView } from '../../vehicles';
import { AnimalView, CeremonyOverlay, HeroView, PersonView, Rig, SpeechBubble, WorkerView } from '../../../figures';

export const SHEET_W = 1600;
export const SHEET_H = 900;

/** One sheet: a window of the street from x0, its layers and the views drawn on it. */
export class SheetStage {
  readonly stage = new Container();
  readonly world = new Container();
  readonly ground = new Graphics();
  readonly houseFronts = new Container();
  readonly depth = new Container({ sortableChildren: true });
  readonly overlay = new Container({ sortableChildren: true });
  readonly labels = new Container();
  private readonly people = new Map<number, PersonView | AnimalView>();
  private readonly workers = new Map<string, WorkerView>();
  private hero: HeroView | null = null;
  private ceremony: CeremonyOverlay | null = null;
  private readonly vehicles = new Map<number, VehicleView>();

  constructor(
    readonly art: ArtBaker,
    readonly sim: Sim,
    readonly title: string,
    readonly x0: number,
    readonly width: number,
    readonly top = 1000,
  ) {
    const scale = SHEET_W / width;
    this.world.scale.set(scale);
    this.world.position.set(-x0 * scale, -top * scale + 40);
    this.drawGround();
    this.world.addChild(this.ground, this.houseFronts, this.depth, this.overlay, this.labels);
    const heading = new Text({ text: title, style: { fontFamily: bodyFont, fontSize: 30, fontWeight: '700', fill: 0x5a4632 } });
    heading.position.set(16, 6);
    this.stage.addChild(this.world, heading);
  }

  private drawGround(): void {
    const { facadeY, walkY } = this.sim.config;
    const g = this.ground;
    const x = this.x0 - 50;
    const w = this.width + 100;
    g.rect(x, this.top - 400, w, facadeY - this.top + 400).fill(0xf6efdd);
    g.rect(x, facadeY, w, walkY + 60 - facadeY).fill(0xf2d9b3);
    g.rect(x, walkY + 60, w, 12).fill(0xd9cdb8);
    g.rect(x, walkY + 72, w, 800).fill(0x8d8780);
    for (let lx = x; lx < x + w; lx += 160) g.rect(lx, walkY + 300, 80, 8).fill(0xf3ead6);
  }

  withHero(): this {
    this.hero = new HeroView(this.art, this.depth, this.overlay);
    return this;
  }

  withCeremony(): this {
    this.ceremony = new CeremonyOverlay(this.sim, this.houseFronts, this.overlay);
    return this;
  }

  /** A caption under a figure. */
  label(text: string, x: number, y: number): void {
    const caption = new Text({ text, style: { fontFamily: bodyFont, fontSize: 22, fontWeight: '700', fill: 0x5a4632, align: 'center' } });
    caption.anchor.set(0.5, 0);
    caption.position.set(x, y);
    this.labels.addChild(caption);
  }

  /** Updates every view at scene time t, as one rendered frame. */
  frame(t: number, dt = 1 / 60): void {
    Rig.tick(dt);
    const sim = this.sim;
    for (const vehicle of sim.vehicles) {
      let view = this.vehicles.get(vehicle.id);
      if (!view) {
        view = new VehicleView(vehicle, this.art, this.depth);
        this.vehicles.set(vehicle.id, view);
      }
      view.update(vehicle, t);
    }
    for (const person of sim.people) {
      if (person.x < this.x0 - 300 || person.x > this.x0 + this.width + 300 || person.state === 'gone') continue;
      let view = this.people.get(person.id);
      if (!view) {
        view = person.kind === 'animal' ? new AnimalView(person, this.art, this.depth, this.overlay) : new PersonView(person, this.art, this.depth, this.overlay);
        this.people.set(person.id, view);
      }
      if (view instanceof AnimalView) view.update(person, t, sim);
      else view.update(person, vehicleOf(sim, person), sim, t);
    }
    for (const worker of sim.workers) {
      let view = this.workers.get(worker.id);
      if (!view) {
        view = new WorkerView(worker, this.art, this.depth);
        this.workers.set(worker.id, view);
      }
      view.update(worker, sim, t);
    }
    this.hero?.update(sim, t);
    this.ceremony?.update(t);
    SpeechBubble.layout(dt);
  }
}

function vehicleOf(sim: Sim, person: Person): Vehicle | undefined {
  return person.vehicleId === null ? undefined : sim.vehicles.find((v) => v.id === person.vehicleId);
}
