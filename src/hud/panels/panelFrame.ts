import { Container, Graphics, type FederatedPointerEvent } from 'pixi.js';
import { autoText, bakedText } from '../../art';
import { designSize, desktopPointer, UiPanel, uiColours, uiText } from '../../ui';
import type { Hud } from '../frame';
import { trackScreen } from '../../platform/analytics';
import { fitWidth } from './fitText';
import { tappable } from './pillButton';
import { panelTexts } from './texts';

/** Every panel's sticker is this wide; builders lay content out from 0 to it. */
export const PANEL_W = 880;
const SHADE_ALPHA = 0.45;
const TILT = -0.6;
const H = designSize.height;

/** The open panel's parts: the shade and the sticker, in that order. */
export interface PanelParts {
  shade: Graphics;
  sticker: UiPanel;
}

function parts(panel: Container): PanelParts {
  return { shade: panel.children[0] as Graphics, sticker: panel.children[1] as UiPanel };
}

/**
 * Opens a modal panel: a shade over the street and an 880-wide sticker with
 * a title, a subtitle and (when closable) a close cross. Returns the
 * sticker's content container, in sticker units.
 */
export function openFrame(hud: Hud, kind: string, title: string, subtitle: string, height: number, closable = true): Container {
  hud.closePanel();
  trackScreen(kind);
  const panel = new Container();
  panel.label = `panel:${kind}`;
  const shade = new Graphics();
  shade.eventMode = 'static';
  shade.on('pointerdown', (e: FederatedPointerEvent) => e.stopPropagation());
  if (closable) shade.on('pointertap', () => hud.closePanel());
  const sticker = new UiPanel(hud.art, PANEL_W, height, TILT);
  sticker.position.set(0, Math.max(300, (H - height) / 2));
  sticker.eventMode = 'static';
  sticker.on('pointerdown', (e: FederatedPointerEvent) => e.stopPropagation());
  sticker.on('pointertap', (e: FederatedPointerEvent) => e.stopPropagation());
  const content = sticker.content;
  const head = bakedText(title, uiText(42));
  head.position.set(50, 38);
  fitWidth(head, 720);
  content.addChild(head);
  if (subtitle) {
    const sub = autoText(subtitle, uiText(26, '600', uiColours.brown));
    sub.position.set(50, 92);
    content.addChild(sub);
  }
  if (closable) {
    const cross = bakedText(panelTexts.close, uiText(44, '700', uiColours.brick));
    cross.position.set(810, 30);
    cross.label = 'ui:Đóng';
    tappable(cross, () => hud.closePanel());
    content.addChild(cross);
  }
  panel.addChild(shade, sticker);
  hud.panel = panel;
  hud.panelKind = kind;
  hud.addChildAt(panel, hud.getChildIndex(hud.toastLayer));
  fitPanel(hud);
  return content;
}

/** Scales and centres the open panel in the safe area and stretches its shade over the view. */
export function fitPanel(hud: Hud): void {
  const panel = hud.panel;
  if (!panel || panel.children.length < 2) return;
  const { shade, sticker } = parts(panel);
  const safe = hud.safe;
  const room = H - safe.top - safe.bottom;
  const k = desktopPointer() ? 0.66 : 0.42;
  const first = Math.min(Math.max(1, k / hud.uiScale), (hud.viewW - 24 - safe.left - safe.right) / 900);
  const h = sticker.h;
  const scale = Math.min(first, h > 0 ? (0.92 * room) / h : first);
  sticker.scale.set(scale);
  sticker.x = safe.left + (hud.viewW - safe.left - safe.right - PANEL_W * scale) / 2 - 8;
  if (h > 0) sticker.y = safe.top + (room - h * scale) / 2;
  shade.clear().rect(-200, 0, hud.viewW + 400, H).fill({ color: uiColours.shade, alpha: SHADE_ALPHA });
}
