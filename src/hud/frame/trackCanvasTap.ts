import type { Container, FederatedPointerEvent } from 'pixi.js';
import { trackUiClick } from '../../platform/analytics';

const UI_LABEL = /^(ui|uioff):(.+)$/;

/** Reports a tap on the first labelled control at or above the event's target, as seen on `screen`. */
export function trackCanvasTap(event: FederatedPointerEvent, screen: string): void {
  let node = event.target as Container | null;
  while (node) {
    const match = UI_LABEL.exec(node.label ?? '');
    if (match) {
      trackUiClick(match[2], screen, match[1] === 'ui');
      return;
    }
    node = node.parent;
  }
}
