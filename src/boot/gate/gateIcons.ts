// The install steps' icons: line drawings on a 24-unit grid, shown at 26 px
// in the current text colour.

export type GateIconName = 'share' | 'plus' | 'dots' | 'menu' | 'install' | 'home' | 'compass' | 'dock' | 'tap';

const ICON_PX = 26;

/** Each icon's strokes (SVG elements inside a 24 × 24 view box). */
const strokes: Record<GateIconName, string> = {
  share:
    '<path d="M12 3v12"/><path d="M7.5 7.5 12 3l4.5 4.5"/><path d="M8 11H6.5A1.5 1.5 0 0 0 5 12.5v7A1.5 1.5 0 0 0 6.5 21h11a1.5 1.5 0 0 0 1.5-1.5v-7a1.5 1.5 0 0 0-1.5-1.5H16"/>',
  plus: '<rect x="3.5" y="3.5" width="17" height="17" rx="4"/><path d="M12 8v8M8 12h8"/>',
  dots: '<circle cx="5.5" cy="12" r="1.2"/><circle cx="12" cy="12" r="1.2"/><circle cx="18.5" cy="12" r="1.2"/>',
  menu: '<path d="M4 6.5h16M4 12h16M4 17.5h16"/>',
  install: '<path d="M12 3.5v11"/><path d="M7.5 10 12 14.5 16.5 10"/><path d="M4.5 16.5v2A2 2 0 0 0 6.5 20.5h11a2 2 0 0 0 2-2v-2"/>',
  home: '<path d="M3.5 11 12 4l8.5 7"/><path d="M6 9.5V20h4.5v-5.5h3V20H18V9.5"/>',
  compass: '<circle cx="12" cy="12" r="8.5"/><path d="m15.5 8.5-2.2 4.8-4.8 2.2 2.2-4.8z"/>',
  dock: '<rect x="3" y="4" width="18" height="12.5" rx="2"/><path d="M6.5 20h11"/><path d="M8.5 13h2M11 13h2M13.5 13h2"/>',
  tap: '<path d="M9.5 11V5.5a1.5 1.5 0 0 1 3 0V11"/><path d="M12.5 10.5a1.5 1.5 0 0 1 3 0v1a1.5 1.5 0 0 1 3 0V16a5 5 0 0 1-5 5h-1.2a5 5 0 0 1-4.1-2.1L5.6 15.6a1.5 1.5 0 0 1 2.3-1.9l1.6 1.8"/>',
};

/** The icon's SVG markup. */
export function gateIcon(name: GateIconName): string {
  return (
    `<svg viewBox="0 0 24 24" width="${ICON_PX}" height="${ICON_PX}" fill="none" stroke="currentColor" ` +
    `stroke-width="2.2" stroke-linecap="round" stroke-linejoin="round" aria-hidden="true">${strokes[name]}</svg>`
  );
}
