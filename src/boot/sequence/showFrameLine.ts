import { BUILD_ID } from '../../platform/site';
import { isProductionHost } from '../../platform/install';
import { bootTexts } from './bootTexts';

export const FRAME_LINE_MS = 500;

export interface FrameLineSource {
  fps(): number;
  /** The world shown, or null before the title. */
  world(): { readonly people: { length: number }; readonly vehicles: { length: number } } | null;
}

/** The developer's frame line in #fps, off the production hosts and only with `?debug`. */
export function showFrameLine(source: FrameLineSource, where: Pick<Location, 'protocol' | 'hostname' | 'search'> = location): void {
  const line = document.getElementById('fps');
  if (!line || isProductionHost(where) || !new URLSearchParams(where.search).has('debug')) return;
  setInterval(() => {
    const world = source.world();
    line.textContent = bootTexts.frameLine(BUILD_ID, Math.round(source.fps()), world?.people.length ?? 0, world?.vehicles.length ?? 0);
  }, FRAME_LINE_MS);
}
