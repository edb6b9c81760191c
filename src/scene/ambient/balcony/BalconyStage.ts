import { Container } from 'pixi.js';
import type { Balcony } from './balconies';
import { balconyMask, MASK_REACH } from './balconyFigure';

/** A container of balcony figures cut off at the balcony's rail, so they stand behind it. */
export class BalconyStage {
  readonly root = new Container();

  constructor(layer: Container, balcony: Balcony, reach = MASK_REACH) {
    const mask = balconyMask(balcony, reach);
    this.root.addChild(mask);
    this.root.mask = mask;
    layer.addChild(this.root);
  }

  destroy(): void {
    // Every drawing under it owns its context.
    this.root.destroy({ children: true, context: true });
  }
}
