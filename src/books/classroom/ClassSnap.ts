// The "Chụp ảnh lớp" button: a square class photo of the room around the
// board and the seats, opened in the photo dialog.

import { RenderTexture, type Application, type Container } from 'pixi.js';
import { safeInsets } from '../../ui';
import { photoDialog, snapshotStage } from '../../hud/photo';
import type { ClassApp } from './ClassroomScene';
import { classTexts as T } from './texts';

export const SNAP_ID = 'class-snap';
const PHOTO_SIDE = 1080;
/** The photo shows 1620 design units across, centred on this point. */
const PHOTO_SPAN = 1620;
const PHOTO_CENTRE = [530, 800] as const;
const DIALOG_LAYER = 6000;
const BUTTON_LAYER = 1200;

export class ClassSnap {
  private readonly button: HTMLButtonElement;

  constructor(
    private readonly app: ClassApp,
    private readonly root: Container,
    private readonly canvas: Container,
    private readonly wall: number,
    private readonly playerName: string,
  ) {
    const button = document.createElement('button');
    button.id = SNAP_ID;
    button.type = 'button';
    button.textContent = T.snap;
    button.setAttribute(
      'style',
      `position:fixed;right:12px;top:${safeInsets().top + 12}px;z-index:${BUTTON_LAYER};border:3px solid #fff;border-radius:14px;` +
        'padding:8px 14px;background:#3f7fb5;color:#fff;font:700 16px Mali,system-ui,sans-serif;box-shadow:0 3px 0 #0003;cursor:pointer',
    );
    button.addEventListener('click', () => this.take());
    document.body.append(button);
    this.button = button;
  }

  private photo(): HTMLCanvasElement {
    const canvas = this.canvas;
    const { x, y } = canvas.position;
    const scale = canvas.scale.x;
    const s = PHOTO_SIDE / PHOTO_SPAN;
    try {
      canvas.scale.set(s);
      canvas.position.set(PHOTO_SIDE / 2 - PHOTO_CENTRE[0] * s, PHOTO_SIDE / 2 - PHOTO_CENTRE[1] * s);
      const target = RenderTexture.create({ width: PHOTO_SIDE, height: PHOTO_SIDE });
      this.app.renderer.render({ container: this.canvas, target, clearColor: this.wall });
      const picture = this.app.renderer.extract.canvas(target) as HTMLCanvasElement;
      target.destroy(true);
      return picture;
    } catch {
      return snapshotStage(this.app as Application, []);
    } finally {
      canvas.scale.set(scale);
      canvas.position.set(x, y);
    }
  }

  private take(): void {
    this.button.style.display = 'none';
    photoDialog(this.photo(), this.playerName, () => (this.button.style.display = ''), DIALOG_LAYER);
  }

  destroy(): void {
    this.button.remove();
  }
}
