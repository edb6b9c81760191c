// The update banner: shown once a newer build is known, never removed (the
// reload that applies the update ends it).

import { styledElement } from '../store';
import { updateTexts as T } from './texts';
import { topBox } from './topNotice';

export const bannerId = 'update-banner';
export const bannerTextId = 'update-text';

const bannerStyle =
  'display:flex;align-items:center;gap:10px;padding:7px 8px 7px 14px;width:max-content;' +
  "max-width:min(440px, calc(100vw - 24px));font:600 13px/1.35 Mali,sans-serif";
const textStyle = 'flex:1;min-width:0;overflow-wrap:anywhere';
const buttonStyle =
  'font:700 13px Mali,sans-serif;color:#fff;background:#4d7c3f;border:3px solid #fff;border-radius:12px;' +
  'padding:5px 12px;box-shadow:0 2px 6px rgba(0,0,0,.2);white-space:nowrap;cursor:pointer';

/** Shows the banner, whose button runs `apply`, and sets its text to the news of a new version. */
export function placeBanner(apply: () => void): void {
  if (!document.getElementById(bannerId)) {
    const banner = topBox(8, 900, bannerStyle);
    banner.id = bannerId;
    const button = styledElement(document, 'button', buttonStyle, { type: 'button', textContent: T.updateNow });
    button.addEventListener('click', apply);
    banner.append(styledElement(document, 'span', textStyle, { id: bannerTextId }), button);
    document.body.append(banner);
  }
  setUpdateText(T.newVersion);
}

/** Sets the banner's text when the banner exists. */
export function setUpdateText(text: string): void {
  const span = document.getElementById(bannerTextId);
  if (span) span.textContent = text;
}
