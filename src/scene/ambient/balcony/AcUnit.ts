import { Container, Graphics } from 'pixi.js';

const CASE = 0xe9e6df;
const FAN = 0x8f959b;
const INK = 0x2e2a28;
const DARK = 0x3c3a38;
const OUTLINE = { width: 2, color: INK };
const FAN_AT = -10;
const FAN_R = 16;

/** An air-conditioner unit: its case, the fan behind the grille and, once it has fallen, its broken shape. */
export class AcUnit {
  readonly root = new Container();
  readonly body = new Graphics();
  readonly fan = new Graphics();
  broken = false;

  constructor() {
    this.fan.position.set(FAN_AT, 0);
    this.fan.moveTo(-FAN_R + 3, 0).lineTo(FAN_R - 3, 0).moveTo(0, -FAN_R + 3).lineTo(0, FAN_R - 3).stroke({ width: 3, color: INK });
    this.root.addChild(this.body, this.fan);
    this.drawWhole();
  }

  private drawWhole(): void {
    const g = this.body.clear();
    g.rect(-34, -24, 68, 48).fill(CASE).stroke(OUTLINE);
    g.circle(FAN_AT, 0, FAN_R).fill(FAN).stroke(OUTLINE);
    for (let x = 14; x <= 28; x += 4.5) g.moveTo(x, -16).lineTo(x, 16).stroke({ width: 1.4, color: INK });
    g.moveTo(28, 24).lineTo(28, 34).lineTo(36, 40).stroke({ width: 2.5, color: INK });
  }

  private drawBroken(): void {
    const g = this.body.clear();
    g.poly([-36, -18, 30, -27, 37, 20, 2, 26, -30, 24]).fill(CASE).stroke(OUTLINE);
    g.circle(FAN_AT, 0, FAN_R).fill(DARK).stroke(OUTLINE);
    g.moveTo(FAN_AT - 12, -6).lineTo(FAN_AT - 2, 2).lineTo(FAN_AT + 4, -8).lineTo(FAN_AT + 12, 6).stroke({ width: 1.6, color: CASE });
    g.moveTo(14, -14).lineTo(26, 14).stroke({ width: 1.4, color: INK });
  }

  /** Shows the unit whole or broken; a broken unit has no fan to turn. */
  setBroken(broken: boolean): void {
    if (broken === this.broken) return;
    this.broken = broken;
    if (broken) this.drawBroken();
    else this.drawWhole();
    this.fan.visible = !broken;
  }

  destroy(): void {
    // Every drawing under it owns its context.
    this.root.destroy({ children: true, context: true });
  }
}
