/** What the mobile shells' bridge offers for pictures; its answers may come back as promises. */
export interface PictureBridge {
  saveImage?: (base64: string, name: string) => unknown;
  shareImage?: (base64: string, name: string, text: string) => unknown;
}

/** The mobile shell's bridge, or null in a browser or the desktop shell. */
export const pictureBridge = (): PictureBridge | null => (globalThis as { QnvlNative?: PictureBridge }).QnvlNative ?? null;

/** An iPhone or iPad, also when it says it is a Macintosh but has touch. */
export function iosDevice(nav: Pick<Navigator, 'userAgent' | 'maxTouchPoints'> = navigator): boolean {
  return /iPhone|iPad/.test(nav.userAgent) || (/Macintosh/.test(nav.userAgent) && nav.maxTouchPoints > 1);
}

/** Whether an error is the user closing a share sheet. */
export const cancelled = (error: unknown): boolean => (error as { name?: string } | null)?.name === 'AbortError';
