import type { Sim } from '../../world';
import type { StoryInterior } from '../../world';
import { interiorTexts } from '../texts';
import { paintItem, paintRoom, ROOM_H, ROOM_W } from './paintRoom';

export const INTERIOR_ID = 'interior';
const SPOT_SIZE = 140;
const MAX_RATIO = 2;
const FRAME_MAX_W = 760;

function titleOf(room: string, host: string): string {
  if (room === 'backroom') return interiorTexts.backroom(host);
  if (room === 'living') return interiorTexts.living(host);
  return interiorTexts.inside(host);
}

function styled<K extends keyof HTMLElementTagNameMap>(tag: K, css: string, text = ''): HTMLElementTagNameMap[K] {
  const el = document.createElement(tag);
  el.style.cssText = css;
  el.textContent = text;
  return el;
}

function markViewed(button: HTMLButtonElement): void {
  button.style.border = '2px solid #ffffff99';
  button.style.background = '#ffffff18';
}

/**
 * Opens the room behind a story door as a page overlay: the room painted
 * with its items, each a button that asks the story director what is to be
 * found there. Nothing happens without an interior for the door, or while
 * one is already open; the answer says whether it opened.
 */
export function openInterior(sim: Sim, doorKey: string, onClose: () => void): boolean {
  const view = sim.director.interior(doorKey);
  if (!view || document.getElementById(INTERIOR_ID)) return false;
  const room = view.beat.room ?? 'bedroom';

  const overlay = styled(
    'div',
    'position:fixed;inset:0;z-index:3300;background:#1e1814e6;display:flex;flex-direction:column;' +
      'align-items:center;justify-content:center;gap:10px;padding:env(safe-area-inset-top) ' +
      'env(safe-area-inset-right) env(safe-area-inset-bottom) env(safe-area-inset-left);box-sizing:border-box',
  );
  overlay.id = INTERIOR_ID;
  const title = styled('div', 'font:700 20px Mali,system-ui,sans-serif;color:#fbe7c6', titleOf(room, view.host));
  const frame = styled(
    'div',
    `position:relative;width:min(96vw,${FRAME_MAX_W}px);aspect-ratio:${ROOM_W}/${ROOM_H};border:6px solid #fff;` +
      'border-radius:18px;overflow:hidden;box-sizing:content-box',
  );
  const caption = styled(
    'div',
    'font:600 16px/1.5 Mali,system-ui,sans-serif;color:#fbe7c6;text-align:center;max-width:760px;padding:0 12px',
    interiorTexts.lookAround,
  );
  const leave = styled(
    'button',
    'font:700 16px Mali,system-ui,sans-serif;color:#fff;background:#9a3b28;border:0;border-radius:12px;padding:10px 26px',
    interiorTexts.leave,
  );
  leave.addEventListener('click', () => {
    overlay.remove();
    onClose();
  });

  frame.append(roomCanvas(doorKey, room, view), ...spotButtons(sim, doorKey, view, caption));
  overlay.append(title, frame, caption, leave);
  document.body.append(overlay);
  return true;
}

function roomCanvas(doorKey: string, room: string, view: StoryInterior): HTMLCanvasElement {
  const ratio = Math.min(MAX_RATIO, window.devicePixelRatio || 1);
  const canvas = styled('canvas', 'position:absolute;inset:0;width:100%;height:100%');
  canvas.width = ROOM_W * ratio;
  canvas.height = ROOM_H * ratio;
  const ctx = canvas.getContext('2d');
  if (ctx) {
    ctx.scale(ratio, ratio);
    paintRoom(ctx, doorKey, room);
    for (const spot of view.beat.spots) paintItem(ctx, doorKey, spot.id, spot.item, spot.x, spot.y);
  }
  return canvas;
}

function spotButtons(sim: Sim, doorKey: string, view: StoryInterior, caption: HTMLElement): HTMLButtonElement[] {
  // The last spot searched closes the room's door, so what was found stays here for a second look.
  const found = new Map<string, string>();
  return view.beat.spots.map((spot) => {
    const left = ((spot.x - SPOT_SIZE / 2) / ROOM_W) * 100;
    const top = ((spot.y - SPOT_SIZE / 2) / ROOM_H) * 100;
    const button = styled(
      'button',
      `position:absolute;left:${left}%;top:${top}%;width:${(SPOT_SIZE / ROOM_W) * 100}%;` +
        `height:${(SPOT_SIZE / ROOM_H) * 100}%;background:transparent;border:0;border-radius:14px;cursor:pointer`,
    );
    button.setAttribute('aria-label', spot.label);
    if (view.viewed.has(spot.id)) markViewed(button);
    button.addEventListener('click', () => {
      const text = sim.director.inspect(doorKey, spot.id) ?? found.get(spot.id) ?? '';
      found.set(spot.id, text);
      // Built from nodes, so the director's text shows as it is and never as markup.
      caption.replaceChildren(styled('b', 'color:#f3c64b', spot.label), document.createElement('br'), text);
      markViewed(button);
    });
    return button;
  });
}
