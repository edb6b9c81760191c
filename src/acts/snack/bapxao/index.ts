import { makeActs } from '../../registry';
import { snackActs } from '../sharedActs';
import { snackProps } from '../snackProps';
import { cornPlays } from './cornPlays';
import { bapxaoBase } from './gear';
import { bapxaoRows } from './rows';
import { wokPlays } from './wokPlays';

/** The buttered-corn stall's 27 own acts, then the 12 shared snack acts. */
export const bapxaoActs = [
  ...makeActs('bapxao', bapxaoRows, { ...wokPlays, ...cornPlays }),
  ...snackActs('bapxao', {
    calls: ['Bắp xào bơ nóng hổi đây!', 'Bắp Mỹ xào bơ, thơm lừng nè!', 'Bắp xào tép khô ngon lắm cô chú ơi!'],
    hot: ['Nóng quá trời nóng!', 'Đứng bếp trưa nay muốn chín luôn…'],
    treat: (art) => snackProps.paperCup(art, true),
    base: bapxaoBase,
  }),
];
