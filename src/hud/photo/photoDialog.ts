import { clampUnit, cropBox, dragK } from './cropGeometry';
import { dialogButton, el, icon } from './dialogParts';
import { savePicture, sharePicture } from './savePicture';
import { shareCard } from './shareCard';
import { pictureName, referralText, shareLink, shareText } from './shareLinks';
import { cancelled, pictureBridge } from './pictureBridge';
import { photoTexts as T } from './texts';

const FLASH_LAYER = 2000;
const FLASH_MS = 400;
const JPEG_QUALITY = 0.9;

/** The prepared share card: valid while its k is the dialog's k. */
interface Prepared {
  k: number;
  blob: Blob;
  file: File;
}

/** A white flash over the page that fades in 0.35 s. */
function flash(): void {
  const layer = el('div', `position:fixed;inset:0;z-index:${FLASH_LAYER};background:#fff;opacity:0.85;pointer-events:none;transition:opacity 0.35s`);
  document.body.append(layer);
  requestAnimationFrame(() => (layer.style.opacity = '0'));
  setTimeout(() => layer.remove(), FLASH_MS);
}

/**
 * Shows a picture with a square crop the player drags along its long side,
 * and turns the square into the share card to share or save. Also used for
 * papers and certificates, often over the game-over panel (level 6000).
 */
export function photoDialog(canvas: HTMLCanvasElement, playerName: string = T.friend, onClose: () => void = () => {}, layer = 1900, withQr = true): HTMLDivElement {
  flash();
  const referral = referralText(playerName);
  const name = pictureName();
  const landscape = canvas.width >= canvas.height;
  const square = canvas.width === canvas.height;
  let k = 0.5;

  const overlay = el(
    'div',
    `position:fixed;inset:0;z-index:${layer};background:#1f1a16d9;display:flex;align-items:center;justify-content:center;` +
      'padding:calc(env(safe-area-inset-top) + 12px) 12px calc(env(safe-area-inset-bottom) + 12px);touch-action:none;box-sizing:border-box',
  );
  overlay.id = 'photo-dialog';
  const card = el(
    'div',
    'background:#fffdf6;border:6px solid #fff;border-radius:22px;padding:14px;max-width:min(96vw,760px);max-height:100%;' +
      'box-sizing:border-box;display:flex;flex-direction:column;gap:10px;align-items:center;font-family:Mali,system-ui,sans-serif;overflow:auto',
  );
  const arrows = landscape ? 'arrowsX' : 'arrowsY';
  const hint = el('div', 'display:flex;align-items:center;gap:8px;font:700 15px Mali,system-ui,sans-serif;color:#8a7a66', icon(arrows));
  hint.append(T.hint);
  const frame = el('div', `position:relative;border-radius:12px;border:3px solid #e8dcc4;overflow:hidden;line-height:0;cursor:${square ? 'default' : 'grab'}`);
  const img = el('img', 'display:block;max-width:min(88vw,720px);max-height:58vh;user-select:none;-webkit-user-drag:none');
  img.alt = T.alt;
  img.draggable = false;
  img.src = canvas.toDataURL('image/jpeg', JPEG_QUALITY);
  const crop = el('div', 'position:absolute;box-sizing:border-box;border:4px solid #fffdf6;border-radius:6px;box-shadow:0 0 0 9999px rgba(31,26,22,.55);pointer-events:none');
  const handle = el(
    'div',
    'position:absolute;left:50%;top:50%;width:44px;height:44px;margin:-22px 0 0 -22px;border-radius:50%;background:#fffdf6;color:#5a4632;' +
      'display:flex;align-items:center;justify-content:center;box-shadow:0 2px 6px #0005',
    icon(arrows, 24),
  );
  crop.append(handle);
  frame.append(img, crop);
  const row = el('div', 'display:flex;gap:10px;flex-wrap:wrap;justify-content:center');
  const shareButton = dialogButton('photo-share', T.share, '#d9544d', 'share');
  const saveButton = dialogButton('photo-save', T.save, '#4e8b46', 'download');
  const closeButton = dialogButton('photo-close', T.close, '#8a7a66', 'cross');
  row.append(shareButton, saveButton, closeButton);
  const status = el('div', 'font:600 14px Mali,system-ui,sans-serif;color:#8a7a66;min-height:18px;text-align:center');
  status.id = 'photo-status';
  if (square) {
    hint.style.display = 'none';
    handle.style.display = 'none';
  }
  card.append(hint, frame, row, status);
  overlay.append(card);
  document.body.append(overlay);

  // The square is laid out in shares of the picture's own pixels, the ones the
  // card is cut from, so it frames exactly what is saved at whatever size the
  // picture is shown and however late the page lays it out.
  const layoutCrop = () => {
    const box = cropBox(canvas.width, canvas.height, k);
    const share = (v: number, of: number) => `${(100 * v) / of}%`;
    Object.assign(crop.style, {
      left: share(box.left, canvas.width),
      top: share(box.top, canvas.height),
      width: share(box.side, canvas.width),
      height: share(box.side, canvas.height),
    });
  };
  layoutCrop();

  // A square picture has no crop to choose: its preview becomes the card
  // itself once made, logo and QR code included, so it shows what is saved.
  let cardUrl: string | null = null;
  const showCard = (blob: Blob) => {
    if (cardUrl) return;
    cardUrl = URL.createObjectURL(blob);
    img.src = cardUrl;
  };

  let prepared: Prepared | null = null;
  let preparing = false;
  const prepare = async (): Promise<void> => {
    if (preparing) return;
    preparing = true;
    const at = k;
    try {
      const blob = await shareCard(canvas, at, referral, withQr);
      if (blob) prepared = { k: at, blob, file: new File([blob], name, { type: 'image/png' }) };
      if (blob && square) showCard(blob);
    } catch (error) {
      console.warn('[tạo ảnh]', error);
    }
    preparing = false;
    if (at !== k) void prepare();
  };
  void prepare();

  let press: { at: number; k: number; moved: boolean } | null = null;
  const along = (e: PointerEvent) => (landscape ? e.clientX : e.clientY);
  frame.addEventListener('pointerdown', (e) => {
    frame.setPointerCapture?.(e.pointerId);
    press = { at: along(e), k, moved: false };
  });
  frame.addEventListener('pointermove', (e) => {
    if (!press) return;
    const next = dragK(press.k, along(e) - press.at, img.clientWidth, img.clientHeight);
    if (next === null) return;
    press.moved = true;
    k = clampUnit(next);
    layoutCrop();
  });
  const release = () => {
    if (press?.moved) void prepare();
    press = null;
  };
  frame.addEventListener('pointerup', release);
  frame.addEventListener('pointercancel', release);

  const current = async (): Promise<Prepared | null> => {
    if (prepared?.k === k) return prepared;
    const blob = await shareCard(canvas, k, referral, withQr).catch(() => null);
    return blob ? { k, blob, file: new File([blob], name, { type: 'image/png' }) } : null;
  };
  const save = async (quiet: boolean): Promise<void> => {
    const card = await current();
    if (!card) return;
    if (!quiet) status.textContent = T.saving;
    const said = await savePicture(card.blob, name);
    if (!quiet && said) status.textContent = said;
  };
  saveButton.addEventListener('click', () => void save(false));
  shareButton.addEventListener('click', () => void share());

  const share = async (): Promise<void> => {
    const card = prepared?.k === k ? prepared : null;
    if (!card) {
      status.textContent = T.preparing;
      void prepare();
      return;
    }
    const text = shareText(referral);
    try {
      if (typeof pictureBridge()?.shareImage === 'function') {
        if ((await sharePicture(card.blob, name, text)) === false) await save(false);
        return;
      }
      let files = false;
      try {
        files = navigator.canShare?.({ files: [card.file] }) ?? false;
      } catch {
        files = false;
      }
      if (files) {
        await navigator.share({ files: [card.file], title: T.title, text });
        status.textContent = T.shared;
      } else if (typeof navigator.share === 'function') {
        void save(true);
        await navigator.share({ title: T.title, text, url: shareLink(referral) });
        status.textContent = T.shared;
      } else {
        void save(true);
        await navigator.clipboard?.writeText(text).catch(() => {});
        status.textContent = T.copied;
      }
    } catch (error) {
      if (cancelled(error)) return;
      console.warn('[chia sẻ]', error);
      void save(true);
      status.textContent = T.shareFailed;
    }
  };

  const close = () => {
    if (cardUrl) URL.revokeObjectURL(cardUrl);
    overlay.remove();
    onClose();
  };
  closeButton.addEventListener('click', close);
  overlay.addEventListener('click', (e) => {
    if (e.target === overlay) close();
  });
  return overlay;
}
