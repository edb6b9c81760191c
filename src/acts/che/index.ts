import { makeActs } from '../registry';
import { cartPlays } from './cartPlays';
import { cupPlays } from './cupPlays';
import { cheRows } from './rows';

/** The dessert stall's 36 acts. */
export const cheActs = makeActs('che', cheRows, { ...cupPlays, ...cartPlays });
