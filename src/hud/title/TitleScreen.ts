import { Container, Graphics } from 'pixi.js';
import { bakedText, nineSliceBox, type ArtBaker } from '../../art';
import { pageAudio } from '../../art/audio';
import { drawIcon, inputFocused, safeInsets, UiButton, uiColours, uiText } from '../../ui';
import { tappable } from '../panels';
import { showAbout } from '../../platform/online';
import { onVersionState } from '../../platform/updates';
import type { UpdateState } from './texts';
import { buildBanner } from './titleBanner';
import { FreshDialog } from './FreshDialog';
import { titlePlaces, titleSpace, type TitleSpace } from './titleLayout';
import { titleTexts, versionLine, type VersionTone } from './texts';

const BUTTON_W = 460;
const BUTTON_H = 124;
const PILL_R = 34;
const PILL_GAP = 88;
const PILL_MARGIN = 24;
const VERSION_H = 48;
const DIMMED = 0.4;
/** The banner drops in over this time, in seconds. */
const DROP_S = 0.7;
/** The buttons fade in from this time, over the next. */
const BUTTONS_FROM_S = 0.35;
const BUTTONS_FADE_S = 0.4;
const tones: Record<VersionTone, number> = { green: uiColours.green, red: uiColours.alert, brown: uiColours.brown };

function pill(): Container {
  const node = new Container();
  node.addChild(
    new Graphics().circle(2, 4, PILL_R).fill({ color: 0x3a2a1c, alpha: 0.22 }),
    new Graphics().circle(0, 0, PILL_R).fill(uiColours.paper).stroke({ width: 5, color: 0xffffff }),
  );
  return node;
}

/** The first screen: the bouncing banner over the demo street, the start buttons, the pills and the version line. */
export class TitleScreen extends Container {
  readonly art: ArtBaker;
  readonly onStart: (fresh: boolean) => void;
  dialog: FreshDialog | null = null;
  readonly buttons: UiButton[] = [];
  time = 0;
  readonly logo = new Container();
  readonly logoBody: Container;
  readonly fan: Container;
  readonly sparkles: Graphics[];
  readonly soundPill: Container;
  readonly infoPill: Container;
  readonly verBox: Container | null;
  stopVersion: () => void = () => {};
  private readonly soundGlyph = new Graphics();
  private readonly version: string;
  private updating = false;
  private space: TitleSpace | null = null;
  private readonly onResize = (): void => {
    if (!inputFocused()) this.layout();
  };

  constructor(art: ArtBaker, hasSave: boolean, version: string, onStart: (fresh: boolean) => void, gateMode = false) {
    super();
    this.art = art;
    this.onStart = onStart;
    this.version = version;
    const banner = buildBanner(art);
    this.logoBody = banner.logoBody;
    this.fan = banner.fan;
    this.sparkles = banner.sparkles;
    this.logo.addChild(this.logoBody);
    this.addChild(this.logo);
    if (!gateMode) this.addButtons(hasSave);
    this.soundPill = pill();
    this.soundPill.addChild(this.soundGlyph);
    this.soundPill.label = 'ui:Âm thanh';
    tappable(this.soundPill, () => {
      pageAudio().music.toggle();
      this.drawSound();
    });
    this.infoPill = pill();
    const i = bakedText(titleTexts.info, uiText(40, '700', uiColours.brown));
    i.anchor.set(0.5);
    this.infoPill.addChild(i);
    this.infoPill.label = 'ui:Giới thiệu';
    tappable(this.infoPill, () => showAbout());
    this.addChild(this.soundPill, this.infoPill);
    this.drawSound();
    this.verBox = gateMode ? null : new Container();
    if (this.verBox) {
      this.verBox.label = 'version';
      this.addChild(this.verBox);
      this.stopVersion = onVersionState((state) => this.showVersion(state));
    }
    window.addEventListener('resize', this.onResize);
    this.layout();
    this.update(0);
  }

  /** Asks before a new game erases the saved one. */
  confirmFresh(): void {
    this.dialog?.destroy({ children: true });
    this.dialog = new FreshDialog(
      this.art,
      () => this.onStart(true),
      () => this.closeDialog(),
    );
    this.addChild(this.dialog);
    this.layout();
  }

  update(dt: number): void {
    const t = (this.time += dt);
    const e = Math.min(1, t / DROP_S);
    const bounce = 1 - (1 - e) ** 3 * Math.cos(4.5 * e);
    this.logoBody.y = -380 * (1 - bounce) + 6 * Math.sin(1.6 * t);
    this.logoBody.rotation = 0.012 * Math.sin(1.1 * t) - 0.02;
    this.fan.rotation = 0.22 + 0.06 * Math.sin(2.3 * t);
    this.sparkles.forEach((star, i) => {
      const v = Math.max(0, Math.sin(2.6 * t + 1.7 * i));
      star.scale.set(0.35 + 0.8 * v);
      star.alpha = 0.25 + 0.75 * v;
      star.rotation = 0.8 * t + i;
    });
    if (!this.updating) {
      const alpha = Math.min(1, Math.max(0, (t - BUTTONS_FROM_S) / BUTTONS_FADE_S));
      for (const button of this.buttons) button.alpha = alpha;
    }
    const first = this.buttons[0];
    if (first && !first.pressed) first.scale.set(1 + 0.025 * Math.sin(4 * t));
  }

  /** The banner has dropped in and the buttons stand at full strength. */
  get cameIn(): boolean {
    return this.time >= Math.max(DROP_S, BUTTONS_FROM_S + BUTTONS_FADE_S);
  }

  /** Lays the screen out for the window: landscape side by side, portrait stacked. */
  layout(): void {
    const h = Math.min(window.innerHeight, window.visualViewport?.height ?? Infinity);
    const space = titleSpace(window.innerWidth, h, safeInsets());
    this.space = space;
    this.scale.set(space.scale);
    const { W, H, safe, c } = space;
    this.soundPill.position.set(W - safe.right - PILL_MARGIN - PILL_R, safe.top + 54);
    this.infoPill.position.set(this.soundPill.x - PILL_GAP, safe.top + 54);
    const places = titlePlaces(space, this.buttons.length);
    this.logo.scale.set(places.bannerScale);
    this.logo.position.set(c, places.bannerY);
    this.buttons.forEach((button, i) => button.position.set(places.buttons[i].x, places.buttons[i].y));
    if (this.verBox) {
      this.verBox.position.set(c, places.versionY);
      this.verBox.scale.set(1);
      if (this.verBox.width > W - 40) this.verBox.scale.set((W - 40) / this.verBox.width);
    }
    this.dialog?.layout(W, H);
  }

  override destroy(): void {
    window.removeEventListener('resize', this.onResize);
    this.stopVersion();
    super.destroy({ children: true });
  }

  /** The screen's working space since the last layout. */
  get layoutSpace(): TitleSpace | null {
    return this.space;
  }

  private addButtons(hasSave: boolean): void {
    const make = (caption: string, colour: number, glyph: 'play' | 'new', onTap: () => void) => {
      const button = new UiButton(caption, colour, BUTTON_W, BUTTON_H, onTap, glyph);
      button.label = `title-btn-${this.buttons.length}`;
      this.buttons.push(button);
      this.addChild(button);
    };
    if (hasSave) {
      make(titleTexts.continue, uiColours.green, 'play', () => this.onStart(false));
      make(titleTexts.fresh, uiColours.alert, 'new', () => this.confirmFresh());
    } else {
      make(titleTexts.start, uiColours.green, 'play', () => this.onStart(true));
    }
  }

  private closeDialog(): void {
    this.dialog?.destroy({ children: true });
    this.dialog = null;
  }

  private drawSound(): void {
    const on = pageAudio().music.enabled;
    drawIcon(this.soundGlyph, on ? 'sound' : 'mute', on ? uiColours.brown : uiColours.alert);
  }

  private showVersion(state: UpdateState): void {
    const box = this.verBox;
    if (!box) return;
    const line = versionLine(state, this.version);
    box.removeChildren().forEach((child) => child.destroy());
    const text = bakedText(line.text, uiText(22, '700', tones[line.tone]));
    text.anchor.set(0.5);
    const w = text.width + 36;
    const back = nineSliceBox(-w / 2, -VERSION_H / 2, w, VERSION_H, VERSION_H / 2, 3, 0xffffff, uiColours.paper);
    back.alpha = 0.92;
    box.addChild(back, text);
    this.updating = state === 'updating';
    for (const button of this.buttons) {
      button.eventMode = this.updating ? 'none' : 'static';
      if (this.updating) button.alpha = DIMMED;
    }
    this.layout();
  }
}
