/**
 * True while a text input or text area has focus. Screens skip re-layout on
 * resize then: the on-screen keyboard resizes the window while the player types.
 */
export function inputFocused(): boolean {
  if (typeof document === 'undefined') return false;
  const active = document.activeElement;
  if (!active) return false;
  const tag = active.tagName;
  return tag === 'TEXTAREA' || tag === 'INPUT';
}
