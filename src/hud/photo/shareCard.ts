import QRCode from 'qrcode';
import { photoTexts as T } from './texts';
import { qrLink } from './shareLinks';
import { cropBox } from './cropGeometry';

const SIDE = 1080;
const LOGO = { h: 110, pad: 44, edge: 22, top: 917.2, plateH: 140.8, y: 932.6, radius: 18 } as const;
const QR_EDGE = 22;
const QR_AREA = 180;
const QR_CAPTION_H = 30;
const DARK = '#2e2a28';

let logo: HTMLImageElement | null = null;
let logoLoading: Promise<HTMLImageElement | null> | null = null;

/** The game's logo, loaded once; a failed load gives none now and is tried again next time. */
function loadLogo(): Promise<HTMLImageElement | null> {
  if (logo) return Promise.resolve(logo);
  logoLoading ??= new Promise<HTMLImageElement | null>((resolve) => {
    const img = new Image();
    img.onload = () => {
      logo = img;
      resolve(img);
    };
    img.onerror = () => resolve(null);
    img.src = 'icons/logo.png';
  }).finally(() => (logoLoading = null));
  return logoLoading;
}

/** The QR box's measures for n modules a side: module size, quiet zone, width and height. */
export function qrBox(n: number): { f: number; q: number; w: number; h: number } {
  const f = Math.max(4, Math.floor(QR_AREA / n));
  const q = 2 * f;
  const w = n * f + 2 * q;
  return { f, q, w, h: w + QR_CAPTION_H };
}

/** The modules of a text's QR code (level M, the smallest version that holds it). */
export function qrModules(text: string): { size: number; dark(row: number, col: number): boolean } {
  const modules = QRCode.create(text, { errorCorrectionLevel: 'M' }).modules;
  return { size: modules.size, dark: (row, col) => Boolean(modules.get(row, col)) };
}

/** Draws the QR box of a text at the card's bottom left, its caption under the code. */
export function drawQr(ctx: CanvasRenderingContext2D, text: string): void {
  const code = qrModules(text);
  const { f, q, w, h } = qrBox(code.size);
  const y0 = SIDE - h - QR_EDGE;
  ctx.fillStyle = '#ffffff';
  ctx.beginPath();
  ctx.roundRect(QR_EDGE, y0, w, h, 14);
  ctx.fill();
  ctx.fillStyle = DARK;
  for (let r = 0; r < code.size; r++) {
    for (let c = 0; c < code.size; c++) if (code.dark(r, c)) ctx.fillRect(QR_EDGE + q + c * f, y0 + q + r * f, f, f);
  }
  ctx.font = '700 20px Mali, sans-serif';
  ctx.fillStyle = '#5a4632';
  ctx.textAlign = 'center';
  ctx.textBaseline = 'alphabetic';
  ctx.fillText(T.scanToPlay, QR_EDGE + w / 2, y0 + h - 12);
}

const pngOf = (canvas: HTMLCanvasElement) => new Promise<Blob | null>((resolve) => canvas.toBlob(resolve, 'image/png'));

/**
 * The square of a picture at crop position k (0 at the left or top, 1 at the
 * right or bottom), as a 1080 × 1080 card with the logo and, by default, a QR
 * code inviting friends. Null without a 2D context.
 */
export async function shareCard(source: HTMLCanvasElement, k: number, referral: string, withQr = true): Promise<Blob | null> {
  const canvas = document.createElement('canvas');
  canvas.width = SIDE;
  canvas.height = SIDE;
  const ctx = canvas.getContext('2d');
  if (!ctx) return null;
  const square = cropBox(source.width, source.height, k);
  ctx.drawImage(source, square.left, square.top, square.side, square.side, 0, 0, SIDE, SIDE);
  const mark = await loadLogo();
  if (mark) {
    const w = (mark.width / mark.height) * LOGO.h;
    const plate = w + LOGO.pad;
    ctx.fillStyle = 'rgba(255,253,246,0.92)';
    ctx.beginPath();
    ctx.roundRect(SIDE - plate - LOGO.edge, LOGO.top, plate, LOGO.plateH, LOGO.radius);
    ctx.fill();
    ctx.drawImage(mark, SIDE - plate, LOGO.y, w, LOGO.h);
  }
  if (withQr) drawQr(ctx, qrLink(referral));
  return pngOf(canvas);
}
