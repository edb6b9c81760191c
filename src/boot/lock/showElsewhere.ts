import { lockTexts } from './lockTexts';

export const ELSEWHERE_ID = 'elsewhere';
export const ELSEWHERE_GO_ID = 'elsewhere-go';

const css = {
  cover:
    'position:fixed;inset:0;z-index:4000;background:#2b211bdd;display:flex;align-items:center;justify-content:center;' +
    'padding:24px;box-sizing:border-box;font-family:Mali,system-ui,sans-serif',
  card:
    'max-width:360px;background:#fffdf6;color:#5a4632;border-radius:18px;padding:22px 20px;text-align:center;' +
    'box-shadow:0 8px 30px #0006',
  title: 'margin:0 0 10px;font:700 20px/1.3 Mali,system-ui,sans-serif',
  line: 'margin:0 0 18px;font:600 15px/1.4 Mali,system-ui,sans-serif',
  button:
    'border:0;border-radius:12px;padding:12px 20px;background:#4e8b46;color:#fff;' +
    'font:700 16px Mali,system-ui,sans-serif;cursor:pointer',
};

/**
 * Covers the page with the card saying the game is open (or was moved) in
 * another window, once; its button takes the game over to this window.
 */
export function showElsewhere(moved: boolean, takeOver: () => unknown, doc: Document = document): void {
  if (doc.getElementById(ELSEWHERE_ID)) return;
  const cover = doc.createElement('div');
  cover.id = ELSEWHERE_ID;
  cover.style.cssText = css.cover;
  const card = doc.createElement('div');
  card.style.cssText = css.card;
  const title = doc.createElement('h2');
  title.style.cssText = css.title;
  title.textContent = moved ? lockTexts.movedTitle : lockTexts.openTitle;
  const line = doc.createElement('p');
  line.style.cssText = css.line;
  line.textContent = lockTexts.line;
  const button = doc.createElement('button');
  button.id = ELSEWHERE_GO_ID;
  button.type = 'button';
  button.style.cssText = css.button;
  button.textContent = lockTexts.playHere;
  button.addEventListener('click', () => {
    button.disabled = true;
    button.textContent = lockTexts.moving;
    takeOver();
  });
  card.append(title, line, button);
  cover.append(card);
  doc.body.append(cover);
}
