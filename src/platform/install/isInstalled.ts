import { inNativeShell } from '../shell';
import { platformOf } from './platformOf';

/** In-app browsers never count as installed, whatever they report. */
const IN_APP = /FBAN|FBAV|FB_IAB|Messenger|Instagram|Zalo|Line\/|TikTok|musical_ly|BytedanceWebview|Snapchat|Twitter|GSA\//i;
const APP_DISPLAY_MODES = ['standalone', 'fullscreen', 'window-controls-overlay'];

export interface InstallFacts {
  inShell: boolean;
  userAgent: string;
  maxTouchPoints: number;
  /** Safari's own flag of a page started from the home screen. */
  standalone: boolean;
  displayMode(mode: string): boolean;
}

export function browserInstallFacts(): InstallFacts {
  return {
    inShell: inNativeShell(),
    userAgent: navigator.userAgent,
    maxTouchPoints: navigator.maxTouchPoints ?? 0,
    standalone: (navigator as Navigator & { standalone?: boolean }).standalone === true,
    displayMode: (mode) => window.matchMedia?.(`(display-mode: ${mode})`).matches ?? false,
  };
}

/** True when the game runs as an app: in the native shell or as an installed web app. */
export function isInstalled(facts: InstallFacts = browserInstallFacts()): boolean {
  if (facts.inShell) return true;
  if (IN_APP.test(facts.userAgent)) return false;
  if (platformOf(facts.userAgent, facts.maxTouchPoints) === 'ios') return facts.standalone;
  return facts.standalone || APP_DISPLAY_MODES.some((mode) => facts.displayMode(mode));
}
