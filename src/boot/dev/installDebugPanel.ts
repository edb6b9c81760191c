import { readStored } from '../../platform/pageStorage';
import { isProductionHost } from '../../platform/install';
import { DEBUG_OPEN_KEY, DebugPanel } from './DebugPanel';
import { devTexts } from './devTexts';
import type { DevTargets } from './devWorld';

export const BUG_BUTTON_ID = 'debug-bug';
const OPEN_AFTER_MS = 500;
const TOGGLE_KEY = '`';

const bugCss =
  'position:fixed;left:6px;top:calc(120px + env(safe-area-inset-top,0px));z-index:1600;width:44px;height:44px;' +
  'border-radius:50%;border:0;background:#1d1814cc;font-size:22px;line-height:44px;padding:0;cursor:pointer';

function typing(target: EventTarget | null): boolean {
  const element = target as HTMLElement | null;
  return !!element && (element.tagName === 'INPUT' || element.tagName === 'TEXTAREA' || element.isContentEditable);
}

/**
 * Off the production hosts, the developer panel: the grave-accent key toggles
 * it, and with `?debug` a bug button does too and the panel opens by itself
 * unless it was closed. Boot loads it in development builds only.
 */
export function installDebugPanel(
  targets: () => DevTargets,
  where: Pick<Location, 'protocol' | 'hostname' | 'search'> = location,
): { toggle(): void } | null {
  if (isProductionHost(where)) return null;
  let panel: DebugPanel | null = null;
  const toggle = () => {
    panel ??= new DebugPanel(targets);
    if (panel.open) panel.close();
    else panel.show();
  };
  window.addEventListener('keydown', (event) => {
    if (event.key === TOGGLE_KEY && !typing(event.target)) toggle();
  });
  if (new URLSearchParams(where.search).has('debug')) {
    const bug = Object.assign(document.createElement('button'), {
      id: BUG_BUTTON_ID,
      type: 'button',
      textContent: devTexts.bug,
    });
    bug.style.cssText = bugCss;
    bug.addEventListener('click', toggle);
    document.body.append(bug);
    setTimeout(() => {
      if (readStored(DEBUG_OPEN_KEY) !== '0' && !panel?.open) toggle();
    }, OPEN_AFTER_MS);
  }
  return { toggle };
}
