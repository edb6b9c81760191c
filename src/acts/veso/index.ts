import { makeActs } from '../registry';
import { counterPlays } from './counterPlays';
import { dayPlays } from './dayPlays';
import { resultPlays } from './resultPlays';
import { vesoRows } from './rows';

/** The lottery-ticket stand's 37 acts. */
export const vesoActs = makeActs('veso', vesoRows, { ...counterPlays, ...resultPlays, ...dayPlays });
