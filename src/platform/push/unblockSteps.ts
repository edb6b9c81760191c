import { osName, standaloneDisplay } from '../device';
import { inNativeShell } from '../shell';
import { makerHost } from '../site';
import { unblockTexts as T } from './texts';

/** The steps (the game's markup, with the {host} slot) to allow notifications again where the game runs. */
export function unblockSteps(): string {
  const os = osName();
  if (inNativeShell()) {
    if (os === 'ios') return T.shellIos;
    if (os === 'android') return T.shellAndroid;
    return os === 'mac' ? T.shellMac : T.shellWindows;
  }
  if (os === 'ios') return T.browserIos;
  if (os === 'android') return standaloneDisplay() ? T.browserAndroidApp : T.browserAndroid('{host}');
  return T.browserOther;
}

/** The values the steps' slots take. */
export const unblockValues = (): Record<string, string> => ({ host: makerHost });
