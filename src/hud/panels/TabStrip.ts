import { Container, Graphics, type FederatedPointerEvent, type FederatedWheelEvent } from 'pixi.js';
import { bakedText, nineSliceBox } from '../../art';
import { uiColours, uiText } from '../../ui';
import { fitWidth } from './fitText';
import { clampOffset, STRIP_WINDOW, stripGeometry, TAB_H, TAB_PITCH, TAB_W, thumbX, type StripGeometry } from './tabGeometry';
import { panelTexts } from './texts';

/** A tab: its key, label and whether it carries the red "news" dot. */
export interface Tab {
  key: string;
  label: string;
  hot?: boolean;
}

/** How far a pointer travels, in strip units, before a press becomes a drag. */
const DRAG_AFTER = 8;
const THUMB_Y = 72;

/** A row of tab pills in a 792-wide window, dragged or wheeled sideways when they do not fit. */
export class TabStrip extends Container {
  readonly strip = new Container();
  readonly geometry: StripGeometry;
  offset: number;
  dragging = false;
  private readonly thumb = new Graphics();
  private press: { x: number; offset: number } | null = null;

  constructor(tabs: readonly Tab[], activeKey: string, activeColour: number, onPick: (key: string) => void) {
    super();
    this.geometry = stripGeometry(tabs.length, tabs.findIndex((tab) => tab.key === activeKey));
    this.offset = this.geometry.offset;
    tabs.forEach((tab, i) => this.strip.addChild(this.tabPill(tab, i, tab.key === activeKey, activeColour, onPick)));
    const hit = new Graphics().rect(0, -6, STRIP_WINDOW, 78).fill({ color: 0xffffff, alpha: 0.001 });
    const mask = new Graphics().rect(0, -6, STRIP_WINDOW, 78).fill(0xffffff);
    this.strip.mask = mask;
    this.addChild(hit, mask, this.strip, this.thumb);
    this.eventMode = 'static';
    this.on('pointerdown', (e: FederatedPointerEvent) => {
      this.press = { x: e.global.x, offset: this.offset };
    });
    this.on('globalpointermove', (e: FederatedPointerEvent) => this.follow(e.global.x));
    for (const name of ['pointerup', 'pointerupoutside'] as const) this.on(name, () => this.release());
    this.on('wheel', (e: FederatedWheelEvent) => this.scrollTo(this.offset - (e.deltaX || e.deltaY)));
    this.scrollTo(this.offset);
  }

  /** Moves the strip to an offset within its clamp and redraws the thumb. */
  scrollTo(offset: number): void {
    this.offset = clampOffset(offset, this.geometry.minOffset);
    this.strip.x = this.offset;
    this.thumb.clear();
    if (this.geometry.thumb > 0) {
      const x = thumbX(this.geometry, this.offset);
      this.thumb.roundRect(x, THUMB_Y, this.geometry.thumb, 5, 3).fill({ color: uiColours.ink, alpha: 0.3 });
    }
  }

  /** Follows a global pointer x while pressed; past the threshold the press is a drag. */
  follow(globalX: number): void {
    if (!this.press || this.geometry.minOffset === 0) return;
    const scale = Math.abs(this.worldTransform.a) || 1;
    const moved = (globalX - this.press.x) / scale;
    if (Math.abs(moved) > DRAG_AFTER) this.dragging = true;
    if (this.dragging) this.scrollTo(this.press.offset + moved);
  }

  /** Ends a press; the drag flag stays until the next tick so the closing tap picks nothing. */
  release(): void {
    this.press = null;
    if (this.dragging) setTimeout(() => (this.dragging = false), 0);
  }

  private tabPill(tab: Tab, i: number, active: boolean, colour: number, onPick: (key: string) => void): Container {
    const pill = new Container();
    pill.x = TAB_PITCH * i;
    const box = active
      ? nineSliceBox(0, 0, TAB_W, TAB_H, 32, 3, 0xffffff, colour)
      : nineSliceBox(0, 0, TAB_W, TAB_H, 32, 3, uiColours.beige, 0xffffff);
    const text = bakedText(tab.label, uiText(26, '700', active ? uiColours.paper : uiColours.ink));
    fitWidth(text, TAB_W - 24);
    text.position.set((TAB_W - text.width) / 2, (TAB_H - text.height) / 2);
    pill.addChild(box, text);
    if (tab.hot) pill.addChild(new Graphics().circle(207, 8, 10).fill(uiColours.alert).stroke({ width: 3, color: 0xffffff }));
    pill.label = `ui:${panelTexts.tab(tab.label)}`;
    pill.eventMode = 'static';
    pill.cursor = 'pointer';
    pill.on('pointertap', (e: FederatedPointerEvent) => {
      e.stopPropagation();
      if (!this.dragging) onPick(tab.key);
    });
    return pill;
  }
}
