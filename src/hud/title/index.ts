export { TitleScreen } from './TitleScreen';
export { askPlayerName, cleanName, NAME_MAX } from './askPlayerName';
export { titlePlaces, titleSpace, type TitlePlaces, type TitleSpace } from './titleLayout';
export { versionLine, type UpdateState } from './texts';
