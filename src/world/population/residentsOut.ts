// Residents coming out of their doors, or walking home to them from off screen.

import { simMethods } from '../extendSim';
import type { Sim } from '../Sim';
import { houseAtDoor } from '../houses/houses';
import { pick } from '../core/pick';

declare module '../Sim' {
  interface Sim {
    spawnResident(): void;
  }
}

const HOME_DOOR_DX = 10;
const SHOP_DOOR_DX = 60;
const ABOVE_FACADE = 60;

simMethods({
  spawnResident(): void {
    const doors = this.visibleDoors().filter((x) => !this.doors.has(x));
    if (doors.length === 0) return;
    const door = pick(this, doors);
    const def = this.pickDef((k) => k.vehicle === 'bo');
    const look = this.lookFor(def);
    if (this.rand() >= 0.5) {
      const p = this.spawnPerson('resident', def, look, 'bo', this.rand() < 0.5, door, door);
      if (p) p.doorX = door;
      return;
    }
    const house = houseAtDoor(this, door);
    const dx = house?.homeDoor === door ? HOME_DOOR_DX : SHOP_DOOR_DX;
    const side = this.rand() < 0.5 ? -1 : 1;
    const p = this.newPerson('resident', def, look, door + side * dx, this.config.facadeY - ABOVE_FACADE, side);
    if (house) this.reassign(p, house.key);
    p.state = 'exiting';
    p.fade = 0;
    p.doorX = door;
    p.stopX = door;
    const shutter = house !== undefined && this.shutterHome(house);
    p.wait = shutter ? 1.6 : 0;
    this.doors.set(door, shutter ? 4.2 : 2.2);
    this.people.push(p);
  },
});
