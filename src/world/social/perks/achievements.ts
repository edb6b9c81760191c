// Achievements, the perks they give and the favours the player may ask.

import '../storyTuning';
import './probes';
import './perks';

export { achievementById, achievements, type Achievement, type AchievementGroup } from './achievementTable';
export { updatePerkScene } from './perkScene';
export { bestAdult } from './probes';
