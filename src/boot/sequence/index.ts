export { boot } from './boot';
export { BootState } from './BootState';
export type { BootParts } from './BootState';
export { startGraphics } from './startGraphics';
export type { Graphics } from './startGraphics';
