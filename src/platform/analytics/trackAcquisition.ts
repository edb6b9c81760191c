import { fnv1a } from '../../shared';
import { shellAppWord } from '../device';
import { setUserProperties } from './senders';
import { track } from './track';

export interface Acquisition {
  /** The referral code of the link that brought the player, or null. */
  ref: string | null;
  installed: boolean;
  inShell: boolean;
  /** The device profile's platform word. */
  platform: string;
}

/** The social app whose built-in browser shows the page, or null. */
export function inAppBrowser(ua: string): string | null {
  if (/FBAN|FBAV|FB_IAB|Instagram/.test(ua)) return 'facebook';
  if (/zalo/i.test(ua)) return 'zalo';
  if (/tiktok|musical_ly/i.test(ua)) return 'tiktok';
  if (/\bLine\//.test(ua)) return 'line';
  return null;
}

function referrerHost(referrer: string): string {
  try {
    return referrer ? new URL(referrer).hostname.replace(/^www\./, '') : '';
  } catch {
    return '';
  }
}

/** Where the player came from, once per page start. */
export function trackAcquisition({ ref, installed, inShell, platform }: Acquisition): void {
  const ua = globalThis.navigator?.userAgent ?? '';
  const app = inAppBrowser(ua);
  const from = referrerHost(globalThis.document?.referrer ?? '');
  const source = ref ? 'friend_link' : app ? `inapp_${app}` : from ? `web_${from}` : 'direct';
  const mode = inShell ? shellAppWord(ua) : installed ? 'installed_pwa' : 'browser';
  const refId = ref ? fnv1a(ref.toLowerCase()).toString(36) : '';
  setUserProperties({ acq_source: source, app_mode: mode, device_kind: platform, ...(ref ? { ref_id: refId } : {}) });
  track('acquisition', { acq_source: source, app_mode: mode, ref_id: refId });
}
