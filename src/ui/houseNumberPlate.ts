import { Container, Graphics } from 'pixi.js';
import { bakedText } from '../art';
import { uiColours } from './colours';
import { uiText } from './uiText';
import { kitTexts } from './texts';

const W = 60;
const H = 34;
const PLATE_BLUE = 0x1f5fa8;
const INNER_BLUE = 0x0f3a6b;
const STREET_BLUE = 0xd6e6f7;

/** The blue house-number plate of the street's houses: number above, street name below. */
export function houseNumberPlate(n: number): Container {
  const plate = new Container();
  const board = new Graphics()
    .roundRect(-W / 2, -H / 2, W, H, 5)
    .fill(PLATE_BLUE)
    .stroke({ width: 2.5, color: uiColours.paper })
    .roundRect(-W / 2 + 3.5, -H / 2 + 3.5, W - 7, H - 7, 3)
    .stroke({ width: 1, color: INNER_BLUE });
  const number = bakedText(String(n), uiText(23, '700', uiColours.paper));
  number.anchor.set(0.5);
  number.y = -3;
  const street = bakedText(kitTexts.streetName, uiText(8, '700', STREET_BLUE));
  street.anchor.set(0.5);
  street.y = 10;
  plate.addChild(board, number, street);
  return plate;
}
