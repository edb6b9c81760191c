import { trackUiClick } from '../../platform/analytics';

const CLICKABLE = 'button, [role=button], .tab, .chip, .btn';

/** Every click on a page control is counted under its label and the screen it sits on. */
export function trackClicks(doc: Document = document): void {
  doc.addEventListener(
    'click',
    (event) => {
      const control = event.target instanceof Element ? event.target.closest(CLICKABLE) : null;
      if (!control) return;
      const label = (control.getAttribute('aria-label') ?? control.textContent ?? '').trim();
      const screenId = control.parentElement?.closest('[id]')?.id;
      trackUiClick(label, screenId ? `html:${screenId}` : 'html', !control.hasAttribute('disabled'));
    },
    { capture: true },
  );
}
