import { Container, type FederatedPointerEvent } from 'pixi.js';
import { bakedText, nineSliceBox } from '../../art';
import { uiColours, uiText } from '../../ui';
import { fitWidth } from './fitText';

const RADIUS = 18;
const RIM = 4;

/** The analytics label of a control: "ui" or "uioff", a colon and its name. */
export function controlLabel(name: string, enabled: boolean): string {
  return `${enabled ? 'ui' : 'uioff'}:${name}`;
}

/** Makes a container a tap target that stops the tap there and acts only when enabled. */
export function tappable(node: Container, onTap: () => void, enabled = true): void {
  node.eventMode = 'static';
  node.cursor = enabled ? 'pointer' : 'default';
  node.on('pointerdown', (e: FederatedPointerEvent) => e.stopPropagation());
  node.on('pointertap', (e: FederatedPointerEvent) => {
    e.stopPropagation();
    if (enabled) onTap();
  });
}

function pill(caption: string, colour: number, onTap: () => void, enabled: boolean, size: number, width?: number, height?: number): Container {
  const button = new Container();
  const text = bakedText(caption, uiText(size, '700', uiColours.paper));
  const w = width ?? text.width + 48;
  const h = height ?? size + 34;
  button.addChild(nineSliceBox(0, 0, w, h, RADIUS, RIM, 0xffffff, enabled ? colour : uiColours.disabled), text);
  if (width === undefined) text.position.set(24, 15);
  else {
    fitWidth(text, w - 24);
    text.position.set((w - text.width) / 2, (h - text.height) / 2);
  }
  button.label = controlLabel(caption, enabled);
  tappable(button, onTap, enabled);
  return button;
}

/** A rounded pill that fits its caption; grey and inert when disabled. */
export function pillButton(caption: string, colour: number, onTap: () => void, enabled = true, size = 30): Container {
  return pill(caption, colour, onTap, enabled, size);
}

/** A pill of a fixed size, its caption centred and shrunk to fit. */
export function wideButton(
  caption: string,
  colour: number,
  onTap: () => void,
  enabled: boolean,
  width: number,
  height = 66,
  size = 26,
): Container {
  return pill(caption, colour, onTap, enabled, size, width, height);
}
