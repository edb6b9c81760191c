import { makeActs } from '../../registry';
import { snackActs } from '../sharedActs';
import { snackProps } from '../snackProps';
import { fryingPlays } from './fryingPlays';
import { cavienBase } from './gear';
import { cavienRows } from './rows';
import { stallPlays } from './stallPlays';

/** The fish-ball stall's 28 own acts, then the 12 shared snack acts. */
export const cavienActs = [
  ...makeActs('cavien', cavienRows, { ...fryingPlays, ...stallPlays }),
  ...snackActs('cavien', {
    calls: ['Cá viên chiên nóng giòn đây!', 'Cá viên, bò viên, xúc xích nè!', 'Mười lăm ngàn một ly, ngon lắm nè!'],
    hot: ['Nóng quá trời nóng!', 'Đứng chảo dầu mùa này muốn xỉu…'],
    treat: (art) => snackProps.cup(art, 0xd98d3a),
    base: cavienBase,
  }),
];
