import { Circle, Container, Sprite, type Texture } from 'pixi.js';
import { ICON_SIZE } from './propPictures';

/** Tap radius of a round icon. */
const TAP_RADIUS = 30;

/** A round icon centred on its position that takes taps in a 60-px circle. */
export function tapIcon(texture: Texture, label: string, onTap: () => void): Container {
  const icon = new Container();
  const picture = new Sprite(texture);
  picture.anchor.set(0.5);
  picture.width = picture.height = ICON_SIZE;
  icon.addChild(picture);
  icon.label = label;
  icon.eventMode = 'static';
  icon.cursor = 'pointer';
  icon.hitArea = new Circle(0, 0, TAP_RADIUS);
  icon.on('pointertap', onTap);
  return icon;
}
