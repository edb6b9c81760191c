// Where a newer shell comes from on this device.

/** The mobile shell's bridge; its answers may come back as promises. */
export interface QnvlNativeBridge {
  store?: () => unknown;
  canInstall?: () => unknown;
  openInstallSettings?: () => unknown;
  installApk?: (url: string, sha256: string) => unknown;
  /** Tells the mobile shell the inbox id (the device id) its notifications go to. */
  inbox?: (deviceId: string) => unknown;
}

export interface InstallerChannel {
  store: 'play' | 'direct' | 'appstore';
  /** The installer folder under /tai/ on the maker's host, or null. */
  dir: 'android' | 'windows' | 'mac' | null;
}

export const mobileBridge = (): QnvlNativeBridge | null =>
  (globalThis as { QnvlNative?: QnvlNativeBridge }).QnvlNative ?? null;

export function installerChannel(ua = globalThis.navigator?.userAgent ?? '', bridge = mobileBridge()): InstallerChannel {
  if (/android/i.test(ua)) {
    const store = typeof bridge?.store === 'function' ? bridge.store() : null;
    return { store: store === 'play' ? 'play' : 'direct', dir: 'android' };
  }
  if (/iphone|ipad/i.test(ua)) return { store: 'appstore', dir: null };
  return { store: 'direct', dir: ua.includes('Windows') ? 'windows' : ua.includes('Macintosh') ? 'mac' : null };
}
