import { localStorageSource, readStored, writeStored, type StorageSource } from '../../platform/pageStorage';
import { escapeHtml } from '../../shared';
import { gateTexts } from './gateTexts';
import { REF_SEEN_KEY } from './referralCode';

export const REFERRAL_TOAST_ID = 'ref-toast';
export const REFERRAL_TOAST_MS = 7_000;

const css = {
  toast:
    'position:fixed;left:50%;top:calc(90px + env(safe-area-inset-top,0px));z-index:1500;max-width:min(86vw,380px);' +
    'transform:translateX(-50%) rotate(-2deg);background:#fff1b8;color:#5a4632;border-radius:16px;padding:12px 16px;' +
    'box-shadow:0 6px 20px #0006;text-align:center;font:600 15px/1.4 Mali,system-ui,sans-serif;cursor:pointer',
  cheer: "display:block;font:700 19px/1.2 'Baloo 2',Mali,system-ui,sans-serif;color:#c0492f",
};

/**
 * Welcomes a referred player once: the tilted card naming who invited them
 * (the code escaped, since it comes from the page address); a click or 7 s
 * removes it. Does nothing once seen.
 */
export function showReferralToast(code: string, storage: StorageSource = localStorageSource): HTMLElement | null {
  if (readStored(REF_SEEN_KEY, storage) === '1') return null;
  writeStored(REF_SEEN_KEY, '1', storage);
  const toast = document.createElement('div');
  toast.id = REFERRAL_TOAST_ID;
  toast.style.cssText = css.toast;
  toast.innerHTML =
    `<span style="${css.cheer}">${gateTexts.cheer}</span>` +
    `${gateTexts.referredHtml(escapeHtml(code))}<br>${gateTexts.buildYourOwn}`;
  const remove = () => toast.remove();
  toast.addEventListener('click', remove);
  setTimeout(remove, REFERRAL_TOAST_MS);
  document.body.append(toast);
  return toast;
}
