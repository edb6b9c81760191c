import { inNativeShell, invoke } from '../../platform/shell';
import { blobBase64 } from './base64';
import { cancelled, iosDevice, pictureBridge } from './pictureBridge';
import { photoTexts as T } from './texts';

const REVOKE_MS = 1000;

/** Saves through a temporary download link; the link and its address go a second later. */
function download(blob: Blob, name: string): string {
  const url = URL.createObjectURL(blob);
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  link.style.display = 'none';
  document.body.append(link);
  link.click();
  setTimeout(() => {
    URL.revokeObjectURL(url);
    link.remove();
  }, REVOKE_MS);
  return T.downloaded;
}

/** Inside a shell: the mobile bridge, the iOS share sheet or the desktop's save dialog; null falls back to a download. */
async function saveInShell(blob: Blob, name: string): Promise<string | null> {
  const bridge = pictureBridge();
  if (typeof bridge?.saveImage === 'function') {
    const answer = await bridge.saveImage(await blobBase64(blob), name);
    return answer === 'ok' ? T.savedToPhotos : T.notSaved(String(answer));
  }
  if (iosDevice()) {
    try {
      await navigator.share({ files: [new File([blob], name, { type: 'image/png' })] });
      return T.pickSave;
    } catch (error) {
      return cancelled(error) ? '' : null;
    }
  }
  try {
    const path = await invoke('save_image', { data: await blobBase64(blob), name });
    return typeof path === 'string' ? T.savedAt(path) : '';
  } catch {
    return null;
  }
}

/**
 * Keeps a PNG on the device the way the host allows and returns what to
 * tell the player; an empty text means the player cancelled.
 */
export async function savePicture(blob: Blob, name: string): Promise<string> {
  if (inNativeShell()) {
    const status = await saveInShell(blob, name);
    if (status !== null) return status;
  }
  return download(blob, name);
}

/** Shares a picture through the mobile shell's bridge; false where there is none that can share. */
export async function sharePicture(blob: Blob, name: string, text: string): Promise<unknown> {
  const bridge = pictureBridge();
  if (!inNativeShell() || typeof bridge?.shareImage !== 'function') return false;
  return bridge.shareImage(await blobBase64(blob), name, text);
}
