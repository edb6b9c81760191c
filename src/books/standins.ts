// Operations of the HUD's picture and notice dialogs that the Books page, the
// courses and the classroom call and that are not built yet. Each has the
// signature of the real one; when that one lands, its import takes the
// place of the stand-in here and nothing else changes. Until then the
// dialogs close at once and the pictures are plain sheets with the title.

import type { Application, Container } from 'pixi.js';
import type { Paper } from '../world';

/** The texts at the top of a course certificate. */
export interface CertificateTexts {
  org: string;
  head: string;
  line: string;
  title: string;
}

export interface LessonCardOptions {
  asker?: string;
  points?: readonly string[];
  source?: string;
}

const PICTURE_SIDE = 1080;

function plainSheet(...lines: string[]): HTMLCanvasElement {
  const canvas = document.createElement('canvas');
  canvas.width = PICTURE_SIDE;
  canvas.height = PICTURE_SIDE;
  const ctx = canvas.getContext('2d');
  if (ctx) {
    ctx.fillStyle = '#fffdf6';
    ctx.fillRect(0, 0, PICTURE_SIDE, PICTURE_SIDE);
    ctx.fillStyle = '#5a4632';
    ctx.font = '700 40px Mali, sans-serif';
    ctx.textAlign = 'center';
    lines.forEach((line, i) => ctx.fillText(line, PICTURE_SIDE / 2, 300 + 80 * i));
  }
  return canvas;
}

/** Shows a picture with share, save and close; onClose runs when it closes. */
export function photoDialog(_canvas: HTMLCanvasElement, _playerName = 'Bạn', onClose: () => void = () => {}, _layer = 1900, _withQr = true): void {
  onClose();
}

/** The stage rendered once without the given containers. */
export function snapshotStage(app: Application, _hide: readonly Container[]): HTMLCanvasElement {
  return app.renderer.extract.canvas(app.stage) as HTMLCanvasElement;
}

/** A paper of the folder drawn as a document. */
export async function paperImage(paper: Paper, name: string): Promise<HTMLCanvasElement> {
  return plainSheet(paper.org, paper.title, name);
}

/** A course certificate; the accounting course's texts by default. */
export async function certificateImage(name: string, remark: string, date?: string, texts?: CertificateTexts): Promise<HTMLCanvasElement> {
  return plainSheet(texts?.title ?? 'KẾ TOÁN DOANH NGHIỆP', name, remark, date ?? '');
}

/** One lesson's card; onOk runs when the player closes it. */
export function showLessonCard(
  _n: number,
  _total: number,
  _title: string,
  _question: string,
  _image: string,
  onOk: () => void,
  _options: LessonCardOptions = {},
): void {
  onOk();
}

/** The prompt to show a certificate in the community post of its kind; onDone runs when it closes. */
export function showSharePrompt(onDone: () => void, _kind = 'cert'): void {
  onDone();
}
