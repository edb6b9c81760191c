import { inNativeShell } from '../../shell';
import { beforeLeave } from './beforeLeave';
import { countOutbound, openOutside } from './openExternal';

function leavingLink(target: EventTarget | null): HTMLAnchorElement | null {
  const link = target instanceof Element ? target.closest('a[href]') : null;
  if (!(link instanceof HTMLAnchorElement)) return null;
  return link.target === '_blank' || (link.host !== '' && link.host !== location.host) ? link : null;
}

/**
 * Takes clicks on links out of the game in the capture phase, before the
 * page's own handlers and the shell's opener see them: counted and saved
 * first, and inside the shell opened in the system's browser.
 */
export function trackLinkClicks(): void {
  document.addEventListener(
    'click',
    (event) => {
      const link = leavingLink(event.target);
      if (!link) return;
      countOutbound(link.getAttribute('href') ?? '', link.id || link.getAttribute('aria-label') || 'html_link');
      beforeLeave();
      if (!inNativeShell()) return;
      event.preventDefault();
      void openOutside(link.href);
    },
    true,
  );
}
