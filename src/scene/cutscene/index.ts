export { CutscenePlayer } from './CutscenePlayer';
export { cutsceneBackdrop, backdropPlaces, type Palette } from './cutsceneBackdrop';
export { CUT_CHOICE_ID, choiceTexts } from './cutChoice';
