export { StreetBackground, STREET_BLOCKS } from './StreetBackground';
export { BackdropCache, STILL_FRAMES, type BackdropRenderer } from './BackdropCache';
