import { osName } from '../device';

/** Opens the address in the system browser: Chrome on Android, Safari on an iPhone, a new window elsewhere. */
export function openInBrowser(url: string): void {
  const os = osName();
  if (os === 'android') {
    const target = new URL(url);
    location.href =
      `intent://${target.host}${target.pathname}${target.search}#Intent;scheme=https;package=com.android.chrome;` +
      `S.browser_fallback_url=${encodeURIComponent(url)};end`;
  } else if (os === 'ios') {
    location.href = `x-safari-${url}`;
  } else {
    window.open(url, '_blank', 'noopener');
  }
}
