import { textEl } from './cardShell';

/** The disabled colour of the landlord's cards. */
export const LANDLORD_GREY = '#cfc3ad';

/** An obligation's box: the amount in large figures and the lines under it. */
export function amountBox(accent: string, amount: string, ...lines: HTMLElement[]): HTMLDivElement {
  const box = document.createElement('div');
  box.setAttribute(
    'style',
    `background:linear-gradient(135deg,${accent}22,${accent}0d);border:3px solid ${accent}55;border-radius:18px;padding:12px;` +
      'display:flex;flex-direction:column;align-items:center;gap:4px;text-align:center',
  );
  box.append(textEl('div', `font:700 34px 'Baloo 2',Mali,sans-serif;color:${accent};line-height:1.1`, amount), ...lines);
  return box;
}

/** A flat, quiet button for putting something off. */
export function flatButton(id: string, caption: string): HTMLButtonElement {
  const button = textEl('button', 'font:700 14px Mali,system-ui,sans-serif;color:#8a7a66;background:#efe4cc;border:none;border-radius:14px;padding:9px;cursor:pointer', caption);
  button.id = id;
  return button;
}
