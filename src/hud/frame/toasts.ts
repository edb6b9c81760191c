import { Container, type FederatedPointerEvent } from 'pixi.js';
import { autoText } from '../../art';
import { UiPanel, uiColours, uiText } from '../../ui';
import { fitWidth } from '../panels';
import { hudTexts } from './texts';

/** A live toast: its node, its remaining life and the life it started with (seconds). */
export interface Toast {
  node: Container;
  life: number;
  max: number;
}

const MOST = 3;
const ACTION_LIFE = 5;
const PLAIN_LIFE = 3;
const FIRST_Y = 330;
const PITCH = 96;
const HEIGHT = 84;
const EASE = 10;

/** What a toast reads of the HUD. */
export interface ToastHost {
  art: ConstructorParameters<typeof UiPanel>[0];
  toasts: Toast[];
  toastLayer: Container;
  viewW: number;
  safe: { top: number };
}

function slotY(host: ToastHost, index: number): number {
  return FIRST_Y + host.safe.top + PITCH * index;
}

function removeToast(host: ToastHost, toast: Toast): void {
  const i = host.toasts.indexOf(toast);
  if (i >= 0) host.toasts.splice(i, 1);
  toast.node.destroy({ children: true });
}

/** Shows a short message; with an action it ends in " ›", lives 5 s and runs the action when tapped. */
export function addToast(host: ToastHost, text: string, action?: () => void): void {
  while (host.toasts.length >= MOST) removeToast(host, host.toasts[0]);
  const words = autoText(action ? text + hudTexts.actionMark : text, uiText(34, '700', uiColours.green));
  const w = Math.min(words.width + 70, host.viewW - 40);
  const sticker = new UiPanel(host.art, w, HEIGHT, -1);
  fitWidth(words, w - 60);
  words.position.set((w - words.width) / 2, (HEIGHT - words.height) / 2);
  sticker.content.addChild(words);
  sticker.pivot.set(w / 2, HEIGHT / 2);
  const node = new Container();
  node.addChild(sticker);
  node.position.set(host.viewW / 2, slotY(host, host.toasts.length));
  const life = action ? ACTION_LIFE : PLAIN_LIFE;
  const toast: Toast = { node, life, max: life };
  if (action) {
    node.eventMode = 'static';
    node.cursor = 'pointer';
    node.label = `ui:${text}`;
    node.on('pointerdown', (e: FederatedPointerEvent) => e.stopPropagation());
    node.on('pointertap', (e: FederatedPointerEvent) => {
      e.stopPropagation();
      removeToast(host, toast);
      action();
    });
  }
  host.toasts.push(toast);
  host.toastLayer.addChild(node);
  stepToasts(host, 0);
}

/** Eases every toast toward its slot, pops it in, fades it out and ends it when its life is over. */
export function stepToasts(host: ToastHost, dt: number): void {
  for (const toast of [...host.toasts]) {
    toast.life -= dt;
    if (toast.life <= 0) {
      removeToast(host, toast);
      continue;
    }
    const index = host.toasts.indexOf(toast);
    const node = toast.node;
    node.x = host.viewW / 2;
    node.y += (slotY(host, index) - node.y) * Math.min(1, EASE * dt);
    const age = toast.max - toast.life;
    node.scale.set(0.6 + 0.4 * Math.min(1, 5 * age));
    node.alpha = Math.min(1, 2 * toast.life);
  }
}
