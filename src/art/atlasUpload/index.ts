export { bakedCanvasUpload } from './bakedCanvasUpload';
export { AtlasPageSource } from './AtlasPageSource';
export { DrawnRegion, type PixelRect } from './DrawnRegion';
