// One vehicle of the world: its baked body by shape with turning wheels,
// blinkers, the police pickup's light bar and lettering, the folding tables
// a truck carries, the tow truck's crane and the bikes towed on its bed.
// Riders are person views placed on it; this view only reads the record.

import { Container, Graphics, Sprite } from 'pixi.js';
import { bakedText, type ArtBaker, type BakedText } from '../../art';
import type { VehicleShape } from '../../content';
import type { Vehicle } from '../../world';
import { raidTable, vehicleScale } from '../../figures';
import { uiText } from '../../ui';
import { drawLights, lightState } from './policeLights';
import { vehicleTexts } from './texts';
import { TOW_MODEL, towCrane } from './towCrane';
import { POLICE_KIND, blinkerSpots, drawnShape, vehicleBody, type VehicleLook } from './vehicleBody';

const FALLEN_SQUASH = 0.62;
const BLINKS_PER_SECOND = 3;
const SHAKE_AMPLITUDE = 0.8;
const SHAKE_RATE = 40;

const LETTERING = { x: -102, y: -106, size: 30, colour: 0x1f4e9a } as const;

/** Folding tables aboard, in rows of three rising up the bed. */
const LOAD = { x: -190, dx: 64, y: -104, dy: 34, perRow: 3, scale: 0.9 } as const;

/** Bikes on the tow bed, small and in a rising row. */
const BED = { x: -166, dx: 58, y: -98, dy: 4, scale: 0.5 } as const;

/** A body with its wheels, added to a parent: thin bicycle wheels behind the frame, others in front. */
function mountBody(parent: Container, art: ArtBaker, shape: VehicleShape, look: VehicleLook) {
  const { texture, anchorX, anchorY, wheels } = vehicleBody(art, shape, look);
  const body = new Sprite(texture);
  body.anchor.set(anchorX, anchorY);
  const wheelSprites = wheels.xs.map((x) => {
    const wheel = new Sprite(art.wheel(wheels.radius, wheels.spoked));
    wheel.anchor.set(0.5);
    wheel.position.set(x, wheels.y);
    return wheel;
  });
  if (wheels.spoked) parent.addChild(...wheelSprites, body);
  else parent.addChild(body, ...wheelSprites);
  return { body, wheels: wheelSprites, radius: wheels.radius };
}

/** What a towed vehicle is drawn as: a bicycle, a cargo trike or a motorbike. */
function towedShape(defId: string): VehicleShape {
  const shape = drawnShape(defId);
  return shape === 'bicycle' || shape === 'cargo' ? shape : 'bike';
}

export class VehicleView {
  readonly root = new Container();
  readonly body: Sprite;
  readonly wheels: Sprite[];
  readonly radius: number;
  readonly shape: VehicleShape;
  readonly blinkers: Sprite[];
  siren: Graphics | null = null;
  load: Container | null = null;
  label: BakedText | null = null;
  bed: Container | null = null;
  readonly art: ArtBaker;
  private loadCount = -1;
  private bedCount = -1;

  constructor(vehicle: Vehicle, art: ArtBaker, depth: Container) {
    this.art = art;
    this.shape = drawnShape(vehicle.defId);
    const mounted = mountBody(this.root, art, this.shape, vehicle);
    this.body = mounted.body;
    this.wheels = mounted.wheels;
    this.radius = mounted.radius;
    if (vehicle.model === TOW_MODEL) this.root.addChildAt(towCrane(), this.root.getChildIndex(this.body) + 1);
    this.blinkers = blinkerSpots(this.shape).map(([x, y]) => {
      const blinker = new Sprite(art.blinker());
      blinker.anchor.set(0.5);
      blinker.position.set(x, y);
      blinker.visible = false;
      this.root.addChild(blinker);
      return blinker;
    });
    depth.addChild(this.root);
  }

  update(vehicle: Vehicle, t: number): void {
    if (vehicle.defId === POLICE_KIND) this.policeMarks(vehicle, t);
    if (vehicle.cargo !== undefined) this.loadTables(vehicle.cargo);
    const blinking = vehicle.blink && Math.floor(BLINKS_PER_SECOND * t) % 2 === 0;
    for (const blinker of this.blinkers) blinker.visible = blinking;

    const s = vehicleScale(this.shape);
    this.root.position.set(vehicle.x, vehicle.y);
    this.root.zIndex = vehicle.y;
    this.root.scale.set(vehicle.dir * s, vehicle.fallen ? s * FALLEN_SQUASH : s);
    this.root.rotation = vehicle.tilt ?? 0;

    if (vehicle.bed?.length || this.bed) this.towedBikes(vehicle.bed ?? []);
    for (const wheel of this.wheels) wheel.rotation = vehicle.odometer / this.radius;
    const shaking = vehicle.state === 'moving' && this.shape !== 'bicycle';
    this.body.y = shaking ? SHAKE_AMPLITUDE * Math.sin(SHAKE_RATE * t) : 0;
  }

  destroy(): void {
    this.root.destroy({ children: true });
  }

  /** The light bar, a load space and the door lettering, made once; the lamps follow the siren. */
  private policeMarks(vehicle: Vehicle, t: number): void {
    if (!this.siren) {
      this.siren = new Graphics();
      this.load ??= new Container();
      this.label = bakedText(vehicleTexts.police, uiText(LETTERING.size, '700', LETTERING.colour));
      this.label.anchor.set(0.5);
      this.label.position.set(LETTERING.x, LETTERING.y);
      this.root.addChild(this.siren, this.load, this.label);
    }
    // The root is mirrored by the direction; the lettering is mirrored back so it always reads.
    this.label!.scale.x = vehicle.dir;
    drawLights(this.siren, lightState(vehicle.siren, t));
  }

  private loadTables(count: number): void {
    if (!this.load) {
      this.load = new Container();
      this.root.addChild(this.load);
    }
    if (count === this.loadCount) return;
    this.loadCount = count;
    for (const child of this.load.removeChildren()) child.destroy();
    for (let k = 0; k < count; k++) {
      const table = new Sprite(raidTable(this.art));
      table.anchor.set(0.5, 1);
      table.scale.set(LOAD.scale);
      table.position.set(LOAD.x + LOAD.dx * (k % LOAD.perRow), LOAD.y - LOAD.dy * Math.floor(k / LOAD.perRow));
      this.load.addChild(table);
    }
  }

  private towedBikes(bed: NonNullable<Vehicle['bed']>): void {
    if (!this.bed) {
      this.bed = new Container();
      this.root.addChildAt(this.bed, 0);
    }
    this.bed.visible = bed.length > 0;
    if (bed.length === this.bedCount) return;
    this.bedCount = bed.length;
    for (const child of this.bed.removeChildren()) child.destroy({ children: true });
    bed.forEach((towed, k) => {
      const bike = new Container();
      mountBody(bike, this.art, towedShape(towed.defId), towed);
      bike.scale.set(BED.scale);
      bike.position.set(BED.x + BED.dx * k, BED.y - BED.dy * k);
      this.bed!.addChild(bike);
    });
  }
}
