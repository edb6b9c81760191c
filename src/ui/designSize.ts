/**
 * The canvas screens' design space: 1920 units high at any window size. The
 * street is `full` high and scrolls under the visible `height`.
 */
export const designSize = { width: 1080, height: 1920, full: 2078 } as const;
