export { atlasPageUpload } from './atlasPageUpload';
export { AtlasPageSource } from './AtlasPageSource';
export { DrawnRegion, type PixelRect } from './DrawnRegion';
