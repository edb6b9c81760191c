import { Container, Graphics, type FederatedPointerEvent } from 'pixi.js';
import { bakedText, type ArtBaker } from '../../art';
import { UiButton, UiPanel, uiColours, uiText } from '../../ui';
import { titleTexts } from './texts';

const BOX_W = 820;
const BOX_H = 440;

/** "Xoá dữ liệu cũ?": a shade that swallows taps and a sticker with the erase and keep buttons. */
export class FreshDialog extends Container {
  readonly shade = new Graphics();
  readonly box: UiPanel;

  constructor(art: ArtBaker, onErase: () => void, onKeep: () => void) {
    super();
    this.shade.label = 'shade';
    this.shade.eventMode = 'static';
    for (const name of ['pointerdown', 'pointertap'] as const) this.shade.on(name, (e: FederatedPointerEvent) => e.stopPropagation());
    this.box = new UiPanel(art, BOX_W, BOX_H, -0.8);
    this.box.label = 'box';
    this.box.pivot.set(420, 230);
    const title = bakedText(titleTexts.eraseTitle, uiText(54, '700', uiColours.brick));
    title.position.set(56, 50);
    const body = bakedText(titleTexts.eraseBody, uiText(32, '600', uiColours.brown));
    body.position.set(56, 136);
    const erase = new UiButton(titleTexts.erase, uiColours.alert, 400, 104, onErase);
    erase.position.set(256, 330);
    const keep = new UiButton(titleTexts.keep, uiColours.green, 280, 104, onKeep);
    keep.position.set(640, 330);
    this.box.content.addChild(title, body, erase, keep);
    this.addChild(this.shade, this.box);
  }

  /** Covers a W × H screen and centres the box at a scale that fits. */
  layout(W: number, H: number): void {
    this.shade.clear().rect(0, 0, W, H).fill({ color: uiColours.shade, alpha: 0.6 });
    this.box.scale.set(Math.min(1, (W - 40) / 880, (H - 40) / 500));
    this.box.position.set(W / 2, H / 2);
  }
}
