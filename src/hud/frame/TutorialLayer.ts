import { Container, Graphics } from 'pixi.js';
import { bakedText, type BakedText } from '../../art';
import { prologueCaption } from '../../content';
import { designSize, uiColours, uiText, type Insets } from '../../ui';
import { pillButton } from '../panels';
import type { Sim } from '../../world';
import { hudTexts } from './texts';

const BAR = 0x1c1612;
const BAR_ALPHA = 0.88;
const FADE_IN = 2.5;
const SKIP_BROWN = 0x6b5136;
const H = designSize.height;

/** The opening tutorial's black bars, its caption and the "Bỏ qua ›" pill. */
export class TutorialLayer extends Container {
  private readonly top = new Graphics();
  private readonly bottom = new Graphics();
  private readonly caption: BakedText;
  private readonly skip: Container;
  private shownIndex: number | null = null;
  private age = 0;
  private viewW: number = designSize.width;
  private safe: Insets = { top: 0, right: 0, bottom: 0, left: 0 };

  constructor(private readonly sim: Sim) {
    super();
    this.caption = bakedText('', { ...uiText(32, '700', uiColours.paper), wordWrap: true, align: 'center' });
    this.caption.anchor.set(0.5);
    this.skip = pillButton(hudTexts.skipIntro, SKIP_BROWN, () => sim.skipIntro(), true, 26);
    this.addChild(this.top, this.bottom, this.caption, this.skip);
    this.visible = false;
  }

  layout(viewW: number, safe: Insets): void {
    this.viewW = viewW;
    this.safe = safe;
    this.top.clear().rect(-40, 0, viewW + 80, 118 + safe.top).fill({ color: BAR, alpha: BAR_ALPHA });
    this.bottom
      .clear()
      .rect(-40, H - 158 - safe.bottom, viewW + 80, 198 + safe.bottom)
      .fill({ color: BAR, alpha: BAR_ALPHA });
    this.caption.style.wordWrapWidth = Math.min(1100, viewW - 80);
    this.caption.position.set(viewW / 2, H - 79 - safe.bottom);
    this.skip.position.set(viewW - 24 - safe.right - this.skip.width, 24 + safe.top);
  }

  /** Follows the tutorial: shown while it runs, its caption fading in when it changes. */
  update(dt: number): void {
    const intro = this.sim.intro;
    this.visible = intro !== null;
    if (!intro) {
      this.shownIndex = null;
      return;
    }
    const index = intro.caption ?? 0;
    if (index !== this.shownIndex) {
      this.shownIndex = index;
      this.age = 0;
      this.caption.text = prologueCaption(index, intro.again, this.sim.playerName);
      this.layout(this.viewW, this.safe);
    }
    this.age += dt;
    this.caption.alpha = Math.min(1, FADE_IN * this.age);
  }
}
