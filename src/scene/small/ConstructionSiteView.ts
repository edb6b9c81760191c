import { Container, Graphics, Sprite } from 'pixi.js';
import type { ArtBaker } from '../../art';
import { blockLeft, blockWidth, specialBlocks } from '../../shared';
import type { Look, Sim } from '../../world';
import { SIDEWALK_TOP } from '../sceneLayout';
import { Rig } from '../../figures';

type Leg = { x: number; y: number; climb: boolean };

interface SiteWorker {
  rig: Rig;
  route: Leg[];
  action: string;
  /** Hours they come and go. */
  inAt: number;
  outAt: number;
  /** Inside the building: hidden below the hoarding. */
  inside: boolean;
}

interface SiteCrew {
  workers: SiteWorker[];
  bag: Sprite['texture'];
  crate: Sprite['texture'];
}

const WALK = 110;
const CLIMB = 55;
const RIG_SCALE = 0.72;
const IN_FROM = 6.25;
const IN_STAGGER = 0.12;
const OUT_FROM = 17;
const OUT_STAGGER = 0.1;
const WORK_FROM = 7;
const WORK_TO = 17;
const LUNCH: readonly [number, number] = [11.5, 13];
/** Inside workers show only above the hoarding. */
const HOARDING_TOP = 1030;
const NEAR_VIEW = 200;
const JIB_Y = SIDEWALK_TOP - 1088;
const TROLLEY_FROM = 360;
const TROLLEY_RUN = 560;
const IDLE_CABLE = 200;
const CRANE_YELLOW = 0xf2c43d;
const INK = 0x3c3a38;
const CRATE_RUN = 130;

const hardHat = (shirt: number): Look => ({ shirt, pants: 0x4a4440, head: 'helmet', accent: 0xf2c43d, top: 'shirt' });

/** Routes from off the block's left onto the site, x from the block's left edge. */
const routes: Leg[][] = [
  [
    { x: -260, y: 1250, climb: false },
    { x: 800, y: 1250, climb: false },
  ],
  [
    { x: -260, y: 1250, climb: false },
    { x: 300, y: 1250, climb: false },
    { x: 300, y: 1180, climb: false },
    { x: 280, y: 792, climb: true },
    { x: 400, y: 792, climb: false },
  ],
  [
    { x: -260, y: 1250, climb: false },
    { x: 470, y: 1250, climb: false },
    { x: 470, y: 1180, climb: false },
    { x: 520, y: 1170, climb: false },
  ],
];
const actions = ['take', 'tear', 'stir'];

/** Where along a route a walker is after `seconds` on it, and which way it faces. */
function along(route: Leg[], seconds: number): { x: number; y: number; dir: number; moving: boolean } {
  let left = seconds;
  for (let i = 1; i < route.length; i++) {
    const a = route[i - 1];
    const b = route[i];
    const length = Math.hypot(b.x - a.x, b.y - a.y);
    const time = length / (b.climb ? CLIMB : WALK);
    if (left < time) {
      const u = left / time;
      return { x: a.x + (b.x - a.x) * u, y: a.y + (b.y - a.y) * u, dir: b.x >= a.x ? 1 : -1, moving: true };
    }
    left -= time;
  }
  const end = route[route.length - 1];
  return { x: end.x, y: end.y, dir: 1, moving: false };
}

/** The working hours of the site: 7:00 to 17:00 less lunch, never once the day is summed up. */
export function siteWorking(hour: number, phase: string): boolean {
  return phase !== 'summary' && hour >= WORK_FROM && hour < WORK_TO && !(hour >= LUNCH[0] && hour < LUNCH[1]);
}

/**
 * The building site's life: the crane's trolley runs along the jib and
 * lowers its load while the site works, and three workers in hard hats come
 * in the morning, work at their posts (or sit with a bag) and go home.
 */
export class ConstructionSiteView {
  private readonly root = new Container();
  private readonly crane = new Graphics();
  private readonly load = new Graphics();
  private readonly inside = new Container();
  private readonly outside = new Container();
  private crew: SiteCrew | null = null;
  private readonly art: ArtBaker;
  private readonly sim: Sim;
  private readonly x0: number;

  constructor(sim: Sim, art: ArtBaker, fronts: Container) {
    this.sim = sim;
    this.art = art;
    const block = [...specialBlocks].find(([, kind]) => kind === 'construction')?.[0] ?? 0;
    this.x0 = blockLeft(sim.config, block);
    this.root.position.set(this.x0, 0);
    this.load.rect(-40, 0, 80, 34).fill(0xc0603e).stroke({ width: 2.5, color: INK });
    const mask = new Graphics().rect(0, 0, blockWidth, HOARDING_TOP).fill(0xffffff);
    this.inside.addChild(mask);
    this.inside.mask = mask;
    this.root.addChild(this.crane, this.load, this.inside, this.outside);
    fronts.addChild(this.root);
  }

  /** Bakes the workers and what they carry; the street calls it when the site comes near, or sooner in a frame with time to spare. */
  dress(): SiteCrew {
    if (this.crew) return this.crew;
    const art = this.art;
    const workers = routes.map((route, n) => {
      const rig = new Rig(art, hardHat([0xf08a2e, 0x3f7fb5, 0x4e8b46][n]));
      const climbs = route.some((leg) => leg.climb) || n === 2;
      (climbs ? this.inside : this.outside).addChild(rig);
      return { rig, route, action: actions[n], inAt: IN_FROM + IN_STAGGER * n, outAt: OUT_FROM + OUT_STAGGER * n, inside: climbs };
    });
    return (this.crew = { workers, bag: art.carryItem('bag'), crate: art.carryItem('crate') });
  }

  update(time: number, left: number, right: number): void {
    const near = this.x0 + blockWidth > left - NEAR_VIEW && this.x0 < right + NEAR_VIEW;
    this.root.visible = near;
    if (!near) return;
    const crew = this.dress();
    const sim = this.sim;
    const working = siteWorking(sim.hour, sim.phase);
    this.drawCrane(time, working);
    const hourSeconds = sim.secondsPerHour;
    crew.workers.forEach((w, n) => this.placeWorker(crew, w, n, time, working, hourSeconds));
  }

  private drawCrane(t: number, working: boolean): void {
    const s = working ? (Math.sin(0.25 * t) + 1) / 2 : 0.5;
    const x = TROLLEY_FROM + TROLLEY_RUN * s;
    const cable = working ? 260 + 280 * (Math.sin(0.4 * t) + 1) : IDLE_CABLE;
    const g = this.crane.clear();
    g.rect(x - 18, JIB_Y, 36, 16).fill(CRANE_YELLOW).stroke({ width: 2, color: INK });
    g.moveTo(x, JIB_Y + 16).lineTo(x, JIB_Y + cable).stroke({ width: 2, color: INK });
    g.arc(x, JIB_Y + cable + 8, 8, -Math.PI / 2, Math.PI, false).stroke({ width: 3, color: INK });
    this.load.visible = working;
    this.load.position.set(x, JIB_Y + cable + 16);
    this.load.rotation = 0.08 * Math.sin(1.3 * t);
  }

  private placeWorker(crew: SiteCrew, w: SiteWorker, n: number, time: number, working: boolean, hourSeconds: number): void {
    const hour = this.sim.hour;
    const rig = w.rig;
    rig.visible = hour >= w.inAt && this.sim.phase !== 'summary';
    if (!rig.visible) return;
    const leaving = hour >= w.outAt;
    const onWay = (hour - (leaving ? w.outAt : w.inAt)) * hourSeconds;
    const path = leaving ? [...w.route].reverse() : w.route;
    const at = along(path, onWay);
    if (leaving && !at.moving) {
      rig.visible = false;
      return;
    }
    let { x } = at;
    const t = time + n * 0.37;
    if (at.moving) {
      rig.pose('walk', t);
      rig.hold(null);
    } else if (working) {
      if (w.action === 'take') {
        const swing = (Math.sin(0.6 * t) + 1) / 2;
        x -= CRATE_RUN * swing;
        at.dir = Math.cos(0.6 * t) >= 0 ? -1 : 1;
        rig.pose('walk', t);
        rig.hold(crew.crate, 0.6);
      } else {
        rig.pose('work', t, w.action);
        rig.hold(null);
      }
    } else {
      rig.pose('sit', t);
      rig.hold(crew.bag, 0.5);
    }
    rig.position.set(x, at.y);
    rig.scale.set(RIG_SCALE * at.dir, RIG_SCALE);
  }
}
