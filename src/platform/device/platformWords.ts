// Words that describe the platform, for the server and for analytics.

import { inNativeShell } from '../shell';

const modelLength = 40;

const userAgent = (): string => globalThis.navigator?.userAgent ?? '';
const touchPoints = (): number => globalThis.navigator?.maxTouchPoints ?? 0;

/** An iPad presents itself as a Macintosh with a touch screen. */
const isIpadAsMac = (ua: string, touch: number): boolean => ua.includes('Macintosh') && touch > 1;

export type OsName = 'android' | 'ios' | 'windows' | 'mac' | 'linux' | 'other';

export function osName(ua = userAgent(), touch = touchPoints()): OsName {
  if (/android/i.test(ua)) return 'android';
  if (/iphone|ipad|ipod/i.test(ua) || isIpadAsMac(ua, touch)) return 'ios';
  if (ua.includes('Windows')) return 'windows';
  if (ua.includes('Macintosh') || ua.includes('Mac OS X')) return 'mac';
  if (ua.includes('Linux') || ua.includes('CrOS')) return 'linux';
  return 'other';
}

/** The app's word inside a native shell, by the user agent. */
export function shellAppWord(ua = userAgent()): 'android_app' | 'ios_app' | 'desktop_app' {
  if (/android/i.test(ua)) return 'android_app';
  if (/iphone|ipad/i.test(ua)) return 'ios_app';
  return 'desktop_app';
}

/** True when the page runs as an installed app window. */
export function standaloneDisplay(): boolean {
  const media = globalThis.matchMedia;
  if (typeof media !== 'function') return false;
  return media('(display-mode: standalone)').matches || media('(display-mode: fullscreen)').matches;
}

export function platformWord(): 'ios' | 'android' | 'desktop' | 'pwa' | 'web' {
  if (inNativeShell()) {
    const os = osName();
    return os === 'ios' || os === 'android' ? os : 'desktop';
  }
  return standaloneDisplay() ? 'pwa' : 'web';
}

/** The device model, where the user agent or its hints tell it; null when unknown. */
export async function modelOf(ua = userAgent(), touch = touchPoints()): Promise<string | null> {
  if (/iphone/i.test(ua)) return 'iPhone';
  if (/ipad/i.test(ua) || isIpadAsMac(ua, touch)) return 'iPad';
  const hints = (
    globalThis.navigator as { userAgentData?: { getHighEntropyValues(keys: string[]): Promise<Record<string, unknown>> } }
  )?.userAgentData;
  if (!hints || typeof hints.getHighEntropyValues !== 'function') return null;
  const values = await hints.getHighEntropyValues(['model', 'platformVersion']);
  const model = typeof values.model === 'string' ? values.model : '';
  if (!model) return null;
  const version = typeof values.platformVersion === 'string' ? values.platformVersion.split('.')[0] : '';
  return (version ? `${model} · ${osName(ua, touch)} ${version}` : model).slice(0, modelLength);
}
