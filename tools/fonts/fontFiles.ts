// The font files the page serves under /fonts/, each with the fontsource
// subsets it is made of. A .ttf is the merge of its subsets; a .woff2 is
// its one subset as shipped.

export interface FontFile {
  /** File name under /fonts/. */
  name: string;
  /** Paths of woff2 subsets, relative to node_modules. */
  sources: string[];
}

const vietnameseSubsets = ['latin', 'latin-ext', 'vietnamese'];

function fontsource(pkg: string, subset: string, weight: number): string {
  return `@fontsource/${pkg}/files/${pkg}-${subset}-${weight}-normal.woff2`;
}

function trueType(name: string, pkg: string, weight: number): FontFile {
  return { name, sources: vietnameseSubsets.map((subset) => fontsource(pkg, subset, weight)) };
}

const bvpSubsets = { ext: 'latin-ext', lat: 'latin', vi: 'vietnamese' } as const;

function beVietnamPro(): FontFile[] {
  return [500, 600, 700].flatMap((weight) =>
    Object.entries(bvpSubsets).map(([short, subset]) => ({
      name: `bvp-${weight}-${short}.woff2`,
      sources: [fontsource('be-vietnam-pro', subset, weight)],
    })),
  );
}

export const fontFiles: readonly FontFile[] = [
  trueType('Baloo2-Bold.ttf', 'baloo-2', 700),
  trueType('Mali-Bold.ttf', 'mali', 700),
  trueType('Mali-SemiBold.ttf', 'mali', 600),
  ...beVietnamPro(),
];

export function fontContentType(name: string): string {
  return name.endsWith('.ttf') ? 'font/ttf' : 'font/woff2';
}
