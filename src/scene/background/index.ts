export { StreetBackground, STREET_BLOCKS } from './StreetBackground';
