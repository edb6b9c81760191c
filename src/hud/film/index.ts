export { filmAllowed, installFilmMode, isFilming, toggleFilmMode } from './filmMode';
