import type { Container } from 'pixi.js';
import type { ArtBaker } from '../../art';
import type { Person, Sim, Vehicle } from '../../world';
import { AnimalView, PersonView, WorkerView } from '../../figures';
import { VehicleView } from '../vehicles';
import type { SceneGuard } from './SceneGuard';

/** Views are made this far outside the view… */
export const MAKE_MARGIN = 450;
/** …and dropped only this far out. */
export const DROP_MARGIN = 1200;
/** New person views per frame: near the view, and farther out. */
export const NEAR_BUDGET = 16;
export const FAR_BUDGET = 4;
/** People this close to the view count as near for the budget. */
const BUDGET_NEAR = 80;

interface Destroyable {
  destroy(): void;
}

/** Destroys the views whose entity is no longer in the world. */
function dropLeft<K, V extends Destroyable>(views: Map<K, V>, alive: Set<K>): void {
  for (const [id, view] of views) {
    if (alive.has(id)) continue;
    view.destroy();
    views.delete(id);
  }
}

/**
 * The views of the street's moving things: made lazily when their entity
 * comes within 450 px of the view, updated while near, and destroyed once
 * it is 1200 px away or gone. New person views are rationed per frame so a
 * crowd appears over a few frames instead of stalling one.
 */
export class EntityViews {
  readonly vehicleViews = new Map<number, VehicleView>();
  readonly personViews = new Map<number, PersonView>();
  readonly animalViews = new Map<number, AnimalView>();
  readonly workerViews = new Map<string, WorkerView>();
  private readonly art: ArtBaker;
  private readonly sim: Sim;
  private readonly depth: Container;
  private readonly overlay: Container;
  private readonly guard: SceneGuard;

  constructor(art: ArtBaker, sim: Sim, depth: Container, overlay: Container, guard: SceneGuard) {
    this.art = art;
    this.sim = sim;
    this.depth = depth;
    this.overlay = overlay;
    this.guard = guard;
  }

  updateVehicles(time: number, left: number, right: number): Map<number, Vehicle> {
    const byId = new Map<number, Vehicle>();
    for (const v of this.sim.vehicles) {
      byId.set(v.id, v);
      let view = this.vehicleViews.get(v.id);
      if (near(v.x, left, right, MAKE_MARGIN + v.length / 2)) {
        if (!view) {
          view = new VehicleView(v, this.art, this.depth);
          this.vehicleViews.set(v.id, view);
        }
        const shown = view;
        this.guard.run(`xe#${v.id}`, () => shown.update(v, time));
      } else if (view && far(v.x, v.length, left, right)) {
        view.destroy();
        this.vehicleViews.delete(v.id);
      }
    }
    dropLeft(this.vehicleViews, new Set(byId.keys()));
    return byId;
  }

  updatePeople(time: number, left: number, right: number, vehicles: Map<number, Vehicle>): void {
    let nearBudget = NEAR_BUDGET;
    let farBudget = FAR_BUDGET;
    const alive = new Set<number>();
    for (const p of this.sim.people) {
      alive.add(p.id);
      const animal = p.kind === 'animal';
      const views = animal ? this.animalViews : this.personViews;
      const view = views.get(p.id);
      if (!near(p.x, left, right, MAKE_MARGIN)) {
        if (view && far(p.x, 0, left, right)) {
          view.destroy();
          views.delete(p.id);
        }
        continue;
      }
      if (animal) {
        this.updateAnimal(p, time);
        continue;
      }
      if (!view) {
        const close = near(p.x, left, right, BUDGET_NEAR);
        if (close ? nearBudget <= 0 : farBudget <= 0) continue;
        if (close) nearBudget--;
        else farBudget--;
        this.personViews.set(p.id, new PersonView(p, this.art, this.depth, this.overlay));
      }
      const shown = this.personViews.get(p.id);
      const ride = p.vehicleId !== null ? vehicles.get(p.vehicleId) : undefined;
      this.guard.run(`người#${p.id}`, () => shown?.update(p, ride, this.sim, time));
    }
    dropLeft(this.personViews, alive);
    dropLeft(this.animalViews, alive);
  }

  private updateAnimal(p: Person, time: number): void {
    let view = this.animalViews.get(p.id);
    if (!view) {
      view = new AnimalView(p, this.art, this.depth, this.overlay);
      this.animalViews.set(p.id, view);
    }
    const shown = view;
    this.guard.run(`thú#${p.id}`, () => shown.update(p, time, this.sim));
  }

  updateWorkers(time: number, left: number, right: number): void {
    const alive = new Set<string>();
    for (const w of this.sim.workers) {
      alive.add(w.id);
      let view = this.workerViews.get(w.id);
      if (near(w.x, left, right, MAKE_MARGIN)) {
        if (!view) {
          view = new WorkerView(w, this.art, this.depth);
          this.workerViews.set(w.id, view);
        }
        const shown = view;
        this.guard.run(`nv ${w.id}`, () => shown.update(w, this.sim, time));
      } else if (view && far(w.x, 0, left, right)) {
        view.destroy();
        this.workerViews.delete(w.id);
      }
    }
    dropLeft(this.workerViews, alive);
  }

  destroy(): void {
    dropLeft(this.vehicleViews, new Set());
    dropLeft(this.personViews, new Set());
    dropLeft(this.animalViews, new Set());
    dropLeft(this.workerViews, new Set());
  }
}

function near(x: number, left: number, right: number, margin: number): boolean {
  return left - margin < x && x < right + margin;
}

function far(x: number, length: number, left: number, right: number): boolean {
  return x + length / 2 < left - DROP_MARGIN || x - length / 2 > right + DROP_MARGIN;
}
