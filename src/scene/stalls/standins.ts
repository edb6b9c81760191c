// Stand-ins for what the business views use of the HUD's kit that is not
// built yet: the house-number plate. (The kit's text style and paper panel
// are the figures' stand-ins.) It has the real one's signature, so the real
// one replaces it here without touching the views.

import { Container, Graphics } from 'pixi.js';
import { bakedText, paperColor } from '../../art';
import { uiText } from '../figures/standins';

const PLATE = { w: 60, h: 34, corner: 5, blue: 0x1f5fa8, line: 0x0f3a6b } as const;
const STREET_NAME = 'HOA SỮA';

/** The blue house-number plate of the street's houses: the number above, the street's name below. */
export function houseNumberPlate(n: number): Container {
  const plate = new Container();
  const board = new Graphics()
    .roundRect(-PLATE.w / 2, -PLATE.h / 2, PLATE.w, PLATE.h, PLATE.corner)
    .fill(PLATE.blue)
    .stroke({ width: 2.5, color: paperColor })
    .roundRect(-PLATE.w / 2 + 3.5, -PLATE.h / 2 + 3.5, PLATE.w - 7, PLATE.h - 7, 3)
    .stroke({ width: 1, color: PLATE.line });
  const number = bakedText(String(n), uiText(23, '700', paperColor));
  number.anchor.set(0.5);
  number.y = -3;
  const street = bakedText(STREET_NAME, uiText(8, '700', paperColor));
  street.anchor.set(0.5);
  street.y = 10;
  plate.addChild(board, number, street);
  return plate;
}
