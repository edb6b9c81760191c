import { Container, Sprite } from 'pixi.js';
import { bakedText, type ArtBaker } from '../../art';
import type { Sim } from '../../world';
import { uiText } from '../../ui';
import { gateTexts } from './texts';

const ANCHOR = { x: 70 / 280, y: 500 / 520 } as const;
const SCALE = 0.55;
/** The sign board seen at an angle: its labels are sheared and narrowed to sit on it. */
const SIGN = { skewY: -0.32, scaleX: 0.82, x: 55 } as const;
const LINES = [
  { text: gateTexts.closed, size: 26, weight: '700', colour: 0x5a4632, y: -300 },
  { text: gateTexts.hint, size: 20, weight: '600', colour: 0x6b5136, y: -268 },
] as const;

/** The barrier across the street that stands until the street opens. */
export class StreetFog {
  readonly gate = new Container();
  private readonly sim: Sim;

  constructor(art: ArtBaker, depth: Container, _overlay: Container, sim: Sim) {
    this.sim = sim;
    const barrier = new Sprite(art.gate());
    barrier.anchor.set(ANCHOR.x, ANCHOR.y);
    this.gate.addChild(barrier);
    for (const line of LINES) {
      const label = bakedText(line.text, uiText(line.size, line.weight, line.colour));
      label.anchor.set(0.5);
      label.position.set(SIGN.x, line.y);
      label.skew.y = SIGN.skewY;
      label.scale.x = SIGN.scaleX;
      this.gate.addChild(label);
    }
    const { gateX, stallY, curbY } = sim.config;
    const y = (stallY + curbY) / 2 - 40;
    this.gate.position.set(gateX, y);
    this.gate.scale.set(SCALE);
    this.gate.zIndex = y;
    depth.addChild(this.gate);
  }

  update(): void {
    this.gate.visible = !this.sim.streetOpen;
  }
}
