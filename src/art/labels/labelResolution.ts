/**
 * Pixels per logical pixel of every label: the scene's scale (window height /
 * 1920) times the device pixel ratio (at most 2), in quarter steps within
 * 0.75..1.5; 1 when the window cannot tell.
 */
export function labelResolutionFor(innerHeight: number | undefined, devicePixelRatio: number | undefined): number {
  if (!innerHeight || !devicePixelRatio || !Number.isFinite(innerHeight) || !Number.isFinite(devicePixelRatio)) return 1;
  const steps = Math.ceil((innerHeight / 1920) * Math.min(devicePixelRatio, 2) * 4) / 4;
  return Math.min(1.5, Math.max(0.75, steps));
}

/** Computed once when the page loads, so labels keep one resolution for the page's life. */
export const labelResolution: number =
  typeof window === 'undefined' ? 1 : labelResolutionFor(window.innerHeight, window.devicePixelRatio);
