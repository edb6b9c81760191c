import { platformOf } from '../../platform/install';

export type BrowserKind =
  | 'inapp'
  | 'ios-safari'
  | 'ios-other'
  | 'android-samsung'
  | 'android-firefox'
  | 'android-chrome'
  | 'android-other'
  | 'desktop-firefox'
  | 'desktop-chromium'
  | 'mac-safari'
  | 'other';

/** Browsers built into social and chat apps, which cannot install a web app. */
const IN_APP = /FBAN|FBAV|FB_IAB|Instagram|Zalo|Line\/|TikTok|musical_ly|Messenger|MicroMessenger/;
const IOS_OTHER = /CriOS|FxiOS|EdgiOS|OPiOS/;

/** Which install instructions fit the browser, from its user agent. */
export function browserKind(
  userAgent: string = navigator.userAgent,
  maxTouchPoints: number = navigator.maxTouchPoints ?? 0,
): BrowserKind {
  if (IN_APP.test(userAgent)) return 'inapp';
  if (platformOf(userAgent, maxTouchPoints) === 'ios') return IOS_OTHER.test(userAgent) ? 'ios-other' : 'ios-safari';
  if (/Android/.test(userAgent)) {
    if (/SamsungBrowser/.test(userAgent)) return 'android-samsung';
    if (/Firefox/.test(userAgent)) return 'android-firefox';
    if (/Chrome|EdgA|OPR/.test(userAgent)) return 'android-chrome';
    return 'android-other';
  }
  if (/Firefox/.test(userAgent)) return 'desktop-firefox';
  if (/Edg\/|Chrome|OPR/.test(userAgent)) return 'desktop-chromium';
  if (/Safari/.test(userAgent) && /Macintosh/.test(userAgent)) return 'mac-safari';
  return 'other';
}
