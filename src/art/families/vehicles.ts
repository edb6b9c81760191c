import type { ArtBaker } from '../ArtBaker';
import {
  motorbikeModelName,
  paintAnimal,
  paintBicycle,
  paintBus,
  paintCar,
  paintCargoTrike,
  paintFlatbedTruck,
  paintGarbageTruck,
  paintLion,
  paintLionDrum,
  paintMotorbike,
  paintNoodleCart,
  paintPolicePickup,
  paintWheel,
} from '../vehicles';

/** Traffic bodies without wheels, the wheels, the noodle cart, the lion dance and the animals. */
export const vehicleFamilies = {
  /** A motorbike body of a model, without wheels; a model outside the table draws as a `wave`. */
  motorbike(this: ArtBaker, colour: number, model = 'wave') {
    const name = motorbikeModelName(model);
    return this.bake(`bike2-${name}-${colour}`, 280, 170, (p) => paintMotorbike(p, colour, name));
  },

  /** A tyre with a hub and three spokes, or a thin bicycle wheel with six spokes. */
  wheel(this: ArtBaker, radius: number, spoked = false) {
    const side = 2 * radius + 10;
    return this.bake(`wheel-${radius}-${spoked ? 1 : 0}`, side, side, (p) => paintWheel(p, radius, spoked));
  },

  bicycle(this: ArtBaker, colour: number) {
    return this.bake(`bicycle-${colour}`, 240, 150, (p) => paintBicycle(p, colour));
  },

  car(this: ArtBaker, colour: number) {
    return this.bake(`car-${colour}`, 420, 200, (p) => paintCar(p, colour));
  },

  bus(this: ArtBaker, colour: number) {
    return this.bake(`bus2-${colour}`, 900, 300, (p) => paintBus(p, colour), 1.1);
  },

  garbageTruck(this: ArtBaker, colour: number) {
    return this.bake(`garbage-${colour}`, 440, 220, (p) => paintGarbageTruck(p, colour), 1.2);
  },

  flatbedTruck(this: ArtBaker, colour: number) {
    return this.bake(`flatbed-${colour}`, 480, 220, (p) => paintFlatbedTruck(p, colour), 1.2);
  },

  policePickup(this: ArtBaker) {
    return this.bake('police-pickup', 480, 220, (p) => paintPolicePickup(p), 1.2);
  },

  cargoTrike(this: ArtBaker, colour: number) {
    return this.bake(`cargo-${colour}`, 320, 170, (p) => paintCargoTrike(p, colour), 1.25);
  },

  /** The night noodle cart; its painted sign always reads left to right. */
  noodleCart(this: ArtBaker, mirrored = false) {
    return this.bake(`noodle-cart${mirrored ? '-m' : ''}`, 320, 270, (p) => paintNoodleCart(p, mirrored));
  },

  lion(this: ArtBaker) {
    return this.bake('lion-dance', 300, 220, (p) => paintLion(p));
  },

  lionDrum(this: ArtBaker) {
    return this.bake('lion-drum', 90, 90, (p) => paintLionDrum(p));
  },

  /** A side view of a dog, a cat or (any other species) a rat, with its breed marks. */
  animal(this: ArtBaker, species: string, colour: number, breed = '') {
    return this.bake(`animal3-${species}-${colour}-${breed}`, 150, 100, (p) => paintAnimal(p, species, colour, breed), 2);
  },
};
