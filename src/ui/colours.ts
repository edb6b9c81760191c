import { inkColor, paperColor } from '../art';

/** The interface's colours (0xRRGGBB), shared by every canvas screen. */
export const uiColours = {
  ink: inkColor,
  paper: paperColor,
  green: 0x4d7c3f,
  brick: 0x9a3b28,
  muted: 0x8a7a63,
  alert: 0xd9544d,
  shade: 0x2b211b,
  brown: 0x6b5136,
  blue: 0x3f7fb5,
  ochre: 0x9a6a1f,
  orange: 0xd9822b,
  beige: 0xe6dccb,
  disabled: 0xc9bfae,
} as const;
