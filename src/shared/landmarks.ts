import type { WorldConfig } from './WorldConfig';

/** Width of one street block in world px; blocks start at `crossWidth`. */
export const blockWidth = 1024;

type Cross = Pick<WorldConfig, 'crossWidth'>;

/** Left edge of block b. */
export function blockLeft(config: Cross, block: number): number {
  return config.crossWidth + blockWidth * block;
}

/** Where officers gather in front of the police station (block 12). */
export function policeYard(config: Pick<WorldConfig, 'crossWidth' | 'facadeY'>): { x: number; y: number } {
  return { x: blockLeft(config, 12) + 520, y: config.facadeY + 112 };
}

/** Where the investor's car stops, in front of the bank (block 3). */
export function bankStopX(config: Cross): number {
  return blockLeft(config, 3) + 560;
}

/** The bus stop, on block 5. */
export function busStopX(config: Cross): number {
  return blockLeft(config, 5) + 640;
}

/** The bank's two ATMs. */
export function atmSpots(config: Cross): [number, number] {
  const bank = blockLeft(config, 3);
  return [bank + 380, bank + 520];
}
