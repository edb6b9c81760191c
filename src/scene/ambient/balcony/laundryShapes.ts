import { Graphics, GraphicsContext } from 'pixi.js';
import type { LaundryKind } from './balconyPlan';

const OUTLINE = { width: 1.6, color: 0x2e2a28 };
const PEG = 0x9a6a1f;
const PEG_R = 2.5;
const WHITE = 0xffffff;
/** White undies would vanish against the light walls: they show pink. */
const UNDIES_FOR_WHITE = 0xf08bb8;
const BOW_R = 2.2;
/** A skewed drawing moves each point this far in x per unit of sway at 40 px down. */
const SHEAR_PX = 18;
const SHEAR_AT = 40;

type Outline = ReadonlyArray<readonly [number, number]>;

const shirt: Outline = [[-18, 0], [18, 0], [26, 12], [16, 16], [15, 44], [-15, 44], [-16, 16], [-26, 12]];
const pants: Outline = [[-14, 0], [14, 0], [16, 52], [3, 52], [0, 20], [-3, 52], [-16, 52]];
const cup: Outline = [[-22, 2], [-2, 2], [-6, 16], [-12, 20], [-19, 15]];
const undies: Outline = [[-14, 0], [14, 0], [12, 12], [4, 22], [-4, 22], [-12, 12]];
const mirrored = (outline: Outline): Outline => outline.map(([x, y]) => [-x, y] as const);

/**
 * Draws one piece of laundry hanging from its peg at (0, 0). A sway other
 * than 0 skews it as the wind or a fall bends it.
 */
export function drawLaundry(g: Graphics | GraphicsContext, kind: LaundryKind, color: number, sway = 0): void {
  const k = (SHEAR_PX * sway) / SHEAR_AT;
  const at = (x: number, y: number) => [x + k * y, y] as const;
  const shape = (outline: Outline, fill: number) => {
    g.poly(outline.flatMap(([x, y]) => at(x, y))).fill(fill).stroke(OUTLINE);
  };
  const bow = (x: number, y: number) => g.circle(...at(x, y), BOW_R).fill(WHITE);
  switch (kind) {
    case 'shirt':
      shape(shirt, color);
      break;
    case 'pants':
      shape(pants, color);
      break;
    case 'bra':
      g.moveTo(...at(-24, 0)).lineTo(...at(24, 0)).stroke(OUTLINE);
      shape(cup, color);
      shape(mirrored(cup), color);
      bow(-12, 4);
      bow(12, 4);
      break;
    case 'undies':
      shape(undies, color === WHITE ? UNDIES_FOR_WHITE : color);
      bow(0, 5);
      break;
  }
  g.circle(0, 0, PEG_R).fill(PEG);
}

const shared = new Map<string, GraphicsContext>();

/** The one drawing of a kind and colour that every hanging piece of it shares. */
export function laundryContext(kind: LaundryKind, color: number): GraphicsContext {
  const key = `${kind}-${color}`;
  let context = shared.get(key);
  if (!context) {
    context = new GraphicsContext();
    drawLaundry(context, kind, color);
    shared.set(key, context);
  }
  return context;
}
