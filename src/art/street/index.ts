export { cityTileKey, overlaySuffix, SHOP_PAIR } from './cityTileKey';
export { crossroad } from './crossroad';
export { skyline } from './skyline';
export { BLOCK, streetBlock } from './streetBlock';
export type { Landmark, Overlay, StreetLayout, TubeHouse } from './streetTypes';
export { tubeHouse } from './tubeHouse';
