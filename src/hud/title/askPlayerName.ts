import { titleTexts } from './texts';

/** The longest name a stall's sign has room for. */
export const NAME_MAX = 14;

/** A typed name made fit for the signs: trimmed, single spaces, at most 14 characters, else the default. */
export function cleanName(typed: string, fallback: string): string {
  const name = typed.trim().replace(/\s+/g, ' ');
  return Array.from(name).slice(0, NAME_MAX).join('').trim() || fallback;
}

const SELECT_AFTER_MS = 50;

const overlayStyle =
  'position:fixed;inset:0;z-index:1000;background:#2b211b88;display:flex;align-items:center;justify-content:center;font-family:Mali,system-ui,sans-serif';
const cardStyle =
  'background:#fffdf6;border:6px solid #fff;border-radius:22px;box-shadow:0 8px 24px #0005;padding:22px 22px 18px;width:min(86vw,420px);transform:rotate(-1deg);color:#5a4632;box-sizing:border-box;display:flex;flex-direction:column;gap:12px';
const inputStyle =
  'font:700 24px Mali,system-ui,sans-serif;border:3px solid #e6dccb;border-radius:14px;padding:8px 12px;color:#5a4632;background:#fff;outline:none;width:100%;box-sizing:border-box';
const buttonStyle =
  'font:700 22px Mali,system-ui,sans-serif;color:#fff;background:#4d7c3f;border:4px solid #fff;border-radius:16px;padding:10px 16px;cursor:pointer;box-shadow:0 3px 0 #0002';

function element<K extends keyof HTMLElementTagNameMap>(tag: K, style: string, text = ''): HTMLElementTagNameMap[K] {
  const el = document.createElement(tag);
  el.setAttribute('style', style);
  if (text) el.textContent = text;
  return el;
}

/** Asks the player's name in a small form over the game; resolves with the cleaned name. */
export function askPlayerName(fallback: string): Promise<string> {
  return new Promise((resolve) => {
    const overlay = element('div', overlayStyle);
    overlay.id = 'name-prompt';
    const form = element('form', cardStyle);
    const title = element('div', 'font-size:26px;font-weight:700;color:#d9544d', titleTexts.askName);
    const note = element('div', 'font-size:15px;font-weight:600;color:#8a7a63;text-wrap:balance', titleTexts.askNameNote);
    const input = element('input', inputStyle);
    input.name = 'n';
    input.maxLength = NAME_MAX;
    input.autocomplete = 'off';
    input.enterKeyHint = 'done';
    input.value = fallback;
    input.placeholder = fallback;
    const submit = element('button', buttonStyle, titleTexts.enter);
    submit.type = 'submit';
    form.append(title, note, input, submit);
    overlay.append(form);
    form.addEventListener('submit', (e) => {
      e.preventDefault();
      overlay.remove();
      resolve(cleanName(input.value, fallback));
    });
    document.body.append(overlay);
    setTimeout(() => {
      input.focus();
      input.select();
    }, SELECT_AFTER_MS);
  });
}
