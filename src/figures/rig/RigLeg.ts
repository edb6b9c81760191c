import { Container, Sprite, type Texture } from 'pixi.js';

/** Length of each of the leg's two segments, in rig units. */
export const LEG_SEGMENT = 34;

/** A leg of two segments: the shin hangs from the knee, and the thigh covers the knee. */
export class RigLeg extends Container {
  readonly thigh: Sprite;
  readonly shin: Sprite;

  constructor(thigh: Texture, shin: Texture) {
    super();
    this.shin = new Sprite(shin);
    this.shin.anchor.set(12 / 34, 4 / 42);
    this.shin.position.set(0, LEG_SEGMENT);
    this.thigh = new Sprite(thigh);
    this.thigh.anchor.set(12 / 24, 5 / 42);
    this.addChild(this.shin, this.thigh);
  }

  /** The thigh swings by `hip` at the hip, the shin by `knee` from the thigh. */
  set(hip: number, knee: number): void {
    this.rotation = hip;
    this.shin.rotation = knee;
  }

  get hip(): number {
    return this.rotation;
  }

  get knee(): number {
    return this.shin.rotation;
  }
}
