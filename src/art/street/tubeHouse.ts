import { shadeColor } from '../palette';
import type { RoughPainter } from '../RoughPainter';
import { houseFloors } from './houseFloors';
import { houseGround } from './houseGround';
import type { TubeHouse } from './streetTypes';

/** A narrow Vietnamese tube house: body and cornice, its upper floors and its ground floor. */
export function tubeHouse(p: RoughPainter, house: TubeHouse): void {
  const { x, w, h, colour } = house;
  const top = house.ground - h;
  p.rect(x, top, w, h, { fill: colour, gap: 9, shadeAlpha: 0.25, w: 3.5 });
  p.rect(x - 6, top - 22, w + 12, 26, { fill: shadeColor(colour, 0.18), shade: false, w: 3 });
  houseFloors(p, house);
  houseGround(p, house);
}
