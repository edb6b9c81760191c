import { Container } from 'pixi.js';
import { makeText } from '../../art';
import { titleText, uiColours } from '../../ui';
import { pillButton } from './pillButton';
import { panelTexts } from './texts';

/** A − pill, the value and a + pill: change by one within 0..max. */
export function stepper(value: number, max: number, onChange: (n: number) => void): Container {
  const box = new Container();
  const minus = pillButton(panelTexts.minus, uiColours.brick, () => onChange(value - 1), value > 0, 28);
  const plus = pillButton(panelTexts.plus, uiColours.green, () => onChange(value + 1), value < max, 28);
  plus.x = 72 + minus.width;
  const shown = makeText(String(value), titleText(40, uiColours.ink));
  shown.anchor.set(0.5);
  shown.position.set(minus.width + 36, minus.height / 2);
  box.addChild(minus, shown, plus);
  return box;
}
