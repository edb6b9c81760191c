import { Container, Graphics, type FederatedPointerEvent } from 'pixi.js';
import { bakedText, type ArtBaker, type BakedText } from '../../art';
import { pageAudio } from '../../art/audio';
import { filmAllowed, isFilming } from '../film';
import { inputFocused, safeInsets, UiButton, UiPanel, uiColours, uiText, type Glyph } from '../../ui';
import { fitWidth } from '../panels';
import { playerUid, showAbout } from '../../platform/online';
import { pushState, showPushPanel, type PushState } from '../../platform/push';
import { bottomRowSlots } from './bottomRow';
import { pauseTexts as T } from './texts';

/** What the menu's buttons ask boot to do; `redeem` is there only while promo codes are allowed. */
export interface PauseActions {
  resume(): void;
  toTitle(): void;
  move(): void;
  film(): void;
  redeem?: () => void;
}

/** The player's settings the menu steps through: the graphics quality and the street's liveliness. */
export interface PauseSettings {
  graphics: { cycleMode(): void; readonly modeName: string };
  liveliness: { cycle(): void; readonly name: string };
}

const PANEL_W = 640;
const PANEL_H = 880;
const CENTRE_X = 330;
const CENTRE_Y = 451;
const WINDOW_W = 760;
const WINDOW_H = 960;
const OPEN_SECONDS = 0.28;
/** The width of the buttons two to a row. */
const HALF_W = 252;
const colours = {
  sound: 0x6b8fb5,
  gfx: 0x3f8f7a,
  notify: 0x4e8b46,
  move: 0x3f7fb5,
  about: 0x8b6cc4,
  film: 0x3f6f8f,
  code: 0x9a6a1f,
  idText: 0x7a6552,
  copy: 0x6f8a9e,
} as const;

function notifyLabel(state: PushState): string {
  return state === 'on' ? T.notify.on : state === 'denied' ? T.notify.denied : state === 'off' ? T.notify.off : T.notify.other;
}

function swallow(node: Container): void {
  node.eventMode = 'static';
  for (const name of ['pointerdown', 'pointermove', 'pointerup', 'pointertap'] as const) {
    node.on(name, (e: FederatedPointerEvent) => e.stopPropagation());
  }
}

/** The pause menu over the frozen street. */
export class PauseMenu extends Container {
  readonly settings: PauseSettings;
  readonly actions: PauseActions;
  readonly shade = new Graphics();
  readonly panel: UiPanel;
  readonly soundButton: UiButton;
  readonly gfxButton: UiButton;
  readonly livelyButton: UiButton;
  readonly notifyButton: UiButton;
  age = 0;
  closing = false;
  private readonly onResize = (): void => {
    if (!inputFocused()) this.layout();
  };

  constructor(art: ArtBaker, settings: PauseSettings, actions: PauseActions) {
    super();
    this.label = 'pause-menu';
    this.settings = settings;
    this.actions = actions;
    this.panel = new UiPanel(art, PANEL_W, PANEL_H, -0.8);
    this.panel.pivot.set(CENTRE_X, CENTRE_Y);
    swallow(this.shade);
    this.shade.on('pointertap', () => this.actions.resume());
    swallow(this.panel);
    const c = this.panel.content;
    const title = bakedText(T.title, uiText(62, '700', uiColours.brick));
    title.anchor.set(0.5, 0);
    title.position.set(CENTRE_X, 44);
    const subtitle = bakedText(T.subtitle, uiText(22, '600', uiColours.muted));
    subtitle.anchor.set(0.5, 0);
    subtitle.position.set(CENTRE_X, 124);
    fitWidth(subtitle, 560);
    c.addChild(title, subtitle);
    this.button('pause-resume', T.resume, uiColours.green, 520, 112, CENTRE_X, 240, () => this.actions.resume(), 'play');
    this.soundButton = this.button('pause-sound', '', colours.sound, HALF_W, 84, 196, 368, () => {
      pageAudio().music.toggle();
      this.relabel();
    });
    this.gfxButton = this.button('pause-gfx', '', colours.gfx, HALF_W, 84, 464, 368, () => {
      this.settings.graphics.cycleMode();
      this.relabel();
    });
    this.button('pause-home', T.home, uiColours.brick, HALF_W, 84, 196, 478, () => this.actions.toTitle(), 'home');
    this.livelyButton = this.button('pause-lively', '', uiColours.orange, HALF_W, 84, 464, 478, () => {
      this.settings.liveliness.cycle();
      this.relabel();
    });
    this.notifyButton = this.button('pause-notify', T.notify.other, colours.notify, HALF_W, 84, 196, 588, () => {
      showPushPanel(() => this.askNotify());
    }, 'bell');
    this.button('pause-move', T.move, colours.move, HALF_W, 84, 464, 588, () => this.actions.move());
    this.bottomRow();
    this.idLine();
    this.addChild(this.shade, this.panel);
    this.relabel();
    this.askNotify();
    this.layout();
    window.addEventListener('resize', this.onResize);
    this.update(0);
  }

  /** The opening: the panel grows in with a small overshoot while menu and shade fade in. */
  update(dt: number): void {
    if (this.closing) return;
    this.age += dt;
    const t = Math.min(1, this.age / OPEN_SECONDS);
    this.panel.scale.set((0.7 + 0.3 * t) * (1 + 0.08 * Math.sin(Math.PI * t)));
    this.panel.alpha = t;
    this.shade.alpha = t;
  }

  /** Fits the menu to the window's safe area, never above its design size. */
  layout(): void {
    const w = window.innerWidth;
    const h = window.innerHeight;
    const safe = safeInsets();
    const s = Math.min((w - safe.left - safe.right) / WINDOW_W, (h - safe.top - safe.bottom) / WINDOW_H, 1);
    this.scale.set(s);
    this.shade.clear().rect(0, 0, w / s, h / s).fill({ color: uiColours.shade, alpha: 0.55 });
    this.panel.position.set((safe.left + (w - safe.left - safe.right) / 2) / s, (safe.top + (h - safe.top - safe.bottom) / 2) / s);
  }

  override destroy(): void {
    this.closing = true;
    window.removeEventListener('resize', this.onResize);
    super.destroy({ children: true });
  }

  private button(
    name: string,
    caption: string,
    colour: number,
    w: number,
    h: number,
    x: number,
    y: number,
    onTap: () => void,
    glyph?: Glyph,
  ): UiButton {
    const button = new UiButton(caption, colour, w, h, onTap, glyph);
    button.label = name;
    button.position.set(x, y);
    this.panel.content.addChild(button);
    return button;
  }

  private relabel(): void {
    const on = pageAudio().music.enabled;
    this.soundButton.setLabel(on ? T.soundOn : T.soundOff);
    this.soundButton.setGlyph(on ? 'sound' : 'mute');
    this.gfxButton.setLabel(T.gfx(this.settings.graphics.modeName));
    this.livelyButton.setLabel(T.lively(this.settings.liveliness.name));
    this.evenLabels();
  }

  private askNotify(): void {
    void pushState().then((state) => {
      if (this.closing) return;
      this.notifyButton.setLabel(notifyLabel(state));
      this.evenLabels();
    });
  }

  /** The grid of half-width buttons reads as one: every caption at the size the longest fits. */
  private evenLabels(): void {
    const grid = this.panel.content.children.filter((child): child is UiButton => child instanceof UiButton && child.w === HALF_W);
    for (const button of grid) button.fitLabel();
    const most = Math.min(...grid.map((button) => button.labelScale));
    for (const button of grid) button.fitLabel(most);
  }

  private bottomRow(): void {
    const entries: Array<[string, string, number, () => void]> = [
      [
        'pause-about',
        T.about,
        colours.about,
        () => showAbout(),
      ],
    ];
    if (filmAllowed()) entries.push(['pause-film', isFilming() ? T.filmOff : T.filmOn, colours.film, () => this.actions.film()]);
    const redeem = this.actions.redeem;
    if (redeem) entries.push(['pause-code', T.code, colours.code, () => redeem()]);
    const slots = bottomRowSlots(entries.length);
    entries.forEach(([name, caption, colour, onTap], i) => this.button(name, caption, colour, slots[i].w, 66, slots[i].x, 698, onTap));
  }

  private idLine(): void {
    const uid = playerUid();
    const id = uid === null ? null : String(uid);
    const text: BakedText = bakedText(id ? T.playerId(id) : T.noPlayerId, uiText(24, '700', colours.idText));
    text.anchor.set(0, 0.5);
    const c = this.panel.content;
    c.addChild(text);
    if (!id) {
      text.x = CENTRE_X - text.width / 2;
      text.y = 790;
      return;
    }
    const copy = new UiButton(T.copy, colours.copy, 110, 50, () => {
      Promise.resolve()
        .then(() => navigator.clipboard.writeText(id))
        .then(
        () => copy.setLabel(T.copied),
        () => copy.setLabel(id),
      );
    });
    copy.label = 'pause-uid-copy';
    const total = text.width + 16 + 110;
    text.position.set(CENTRE_X - total / 2, 790);
    copy.position.set(CENTRE_X - total / 2 + text.width + 16 + 55, 790);
    c.addChild(copy);
  }
}
