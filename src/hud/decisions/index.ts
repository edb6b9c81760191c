// The HUD's decision panels: the raid warning and the raid, a crash into a
// stall, the gang's demand, a surprise visit, a story choice and the panel
// that ends a game.

export { gearOut, openRaid, openRaidWarn } from './raidPanels';
export { openCrash } from './crashPanel';
export { openIncident } from './incidentPanel';
export { openSurprise, surpriseTags } from './surprisePanel';
export { openStoryChoice, storyTags } from './storyChoicePanel';
export { closurePaper, gameOverCause, openGameOver, restartFromScratch } from './gameOver';
export { tagColours } from './faces';
