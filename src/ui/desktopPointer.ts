const DESKTOP_MIN_WIDTH = 1024;

/** A desktop pointer: a window at least 1024 wide, a fine pointer and no coarse one. */
export function desktopPointer(): boolean {
  if (typeof window === 'undefined' || typeof window.matchMedia !== 'function') return false;
  return (
    window.innerWidth >= DESKTOP_MIN_WIDTH &&
    window.matchMedia('(pointer: fine)').matches &&
    !window.matchMedia('(any-pointer: coarse)').matches
  );
}
