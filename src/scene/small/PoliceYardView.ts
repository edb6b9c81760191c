import { Container, Graphics } from 'pixi.js';
import type { ArtBaker } from '../../art';
import { policeYard } from '../../shared';
import type { Sim } from '../../world';
import { fittedLabel } from '../stalls';
import { POLICE_KIND, VehicleView, parkedVehicle } from '../vehicles';
import { yardTexts } from '../texts';

const MARK_HALF = 300;
/** The yard's reach either side of its centre: the sign and the bikes stand beyond the markings. */
const YARD_HALF = 420;
/** How far beyond the view the yard is dressed, so it never enters the view bare. */
const NEAR_VIEW = 400;
const BOOM_MAX = 1.35;
const BOOM_RATE = 2;
const BOOM_LENGTH = 230;
const BARRIER_DX = -330;
const SIGN_DX = 330;
const TRUCK_DX = -80;
const BIKES_DX = [220, 300];
const POLICE_WHITE = 0xf4f6f8;
const POLICE_BIKE = { defId: 'xemay', model: 'wave', color: POLICE_WHITE } as const;
const POLICE_TRUCK = { defId: POLICE_KIND, model: 'truck', color: POLICE_WHITE } as const;
const PAINT = 0xf4f1ea;
const RED = 0xd9544d;
const INK = 0x3c3a38;
const SIGN_BLUE = 0x1f5fa8;

/** The police station's yard: its markings and sign, the barrier, the parked bikes and the truck when it is home. */
export class PoliceYardView {
  private readonly boom = new Container();
  private truck: VehicleView | null = null;
  private readonly sim: Sim;
  private readonly art: ArtBaker;
  private readonly depth: Container;
  private readonly yard: { x: number; y: number };
  private lift = 0;

  constructor(sim: Sim, art: ArtBaker, fronts: Container, depth: Container) {
    this.sim = sim;
    this.art = art;
    this.depth = depth;
    const yard = (this.yard = policeYard(sim.config));
    const ground = new Graphics();
    ground.rect(yard.x - MARK_HALF, yard.y - 50, 2 * MARK_HALF, 4).fill(PAINT);
    ground.rect(yard.x - MARK_HALF, yard.y + 70, 2 * MARK_HALF, 4).fill(PAINT);
    for (let x = yard.x - MARK_HALF; x <= yard.x + MARK_HALF; x += 120) ground.rect(x, yard.y - 50, 4, 124).fill(PAINT);
    fronts.addChild(ground);
  }

  /** Puts up the sign, the barrier and the parked vehicles; the street calls it when the yard comes near, or sooner in a frame with time to spare. */
  dress(): VehicleView {
    if (this.truck) return this.truck;
    const { yard, art, depth } = this;
    const sign = new Container();
    sign.position.set(yard.x + SIGN_DX, yard.y - 20);
    sign.zIndex = yard.y - 20;
    const plate = new Graphics().rect(-3, -150, 6, 150).fill(INK).roundRect(-38, -230, 76, 86, 8).fill(SIGN_BLUE).stroke({ width: 3, color: PAINT });
    const p = fittedLabel(yardTexts.parking, 44, PAINT, 60);
    p.y = -200;
    const note = fittedLabel(yardTexts.policeOnly, 11, PAINT, 68);
    note.y = -160;
    sign.addChild(plate, p, note);

    const barrier = new Container();
    barrier.position.set(yard.x + BARRIER_DX, yard.y + 10);
    barrier.zIndex = yard.y + 10;
    barrier.addChild(new Graphics().rect(-10, -80, 20, 80).fill(0x8f9aa3).stroke({ width: 2, color: INK }));
    this.boom.y = -62;
    const stripes = new Graphics().rect(0, -6, BOOM_LENGTH, 12).fill(PAINT);
    for (let x = 0; x < BOOM_LENGTH; x += 40) stripes.rect(x, -6, 20, 12).fill(RED);
    stripes.rect(0, -6, BOOM_LENGTH, 12).stroke({ width: 2, color: INK });
    this.boom.addChild(stripes);
    barrier.addChild(this.boom);

    depth.addChild(sign, barrier);
    for (const dx of BIKES_DX) {
      const bike = parkedVehicle(POLICE_BIKE, yard.x + dx, yard.y);
      new VehicleView(bike, art, depth).update(bike, 0);
    }
    const truck = parkedVehicle(POLICE_TRUCK, yard.x + TRUCK_DX, yard.y + 20);
    this.truck = new VehicleView(truck, art, depth);
    this.truck.update(truck, 0);
    return this.truck;
  }

  update(dt: number, left: number, right: number): void {
    const busy = this.sim.vehicles.some((v) => v.yard !== undefined);
    const goal = busy ? BOOM_MAX : 0;
    const step = BOOM_RATE * dt;
    this.lift = this.lift < goal ? Math.min(goal, this.lift + step) : Math.max(goal, this.lift - step);
    this.boom.rotation = -this.lift;
    const near = this.yard.x + YARD_HALF > left - NEAR_VIEW && this.yard.x - YARD_HALF < right + NEAR_VIEW;
    if (near || this.truck) this.dress().root.visible = this.sim.policeOut === null;
  }
}
