import type { ActFrame } from '../../types';
import { makeActs } from '../../registry';
import { snackActs } from '../sharedActs';
import { snackProps } from '../snackProps';
import { saladCounter } from './gear';
import { lifePlays } from './lifePlays';
import { mixPlays } from './mixPlays';
import { banhtrangtronRows } from './rows';

/** The rice-paper salad stall's 28 own acts, then the 12 shared snack acts. */
export const banhtrangtronActs = [
  ...makeActs('banhtrangtron', banhtrangtronRows, { ...mixPlays, ...lifePlays }),
  ...snackActs('banhtrangtron', {
    calls: ['Bánh tráng trộn đây, cay ngon nè!', 'Bánh tráng trộn đủ món, hai chục một bịch!', 'Có trứng cút, khô bò nè mấy đứa ơi!'],
    hot: ['Nóng quá, sa tế chảy luôn…', 'Trưa nắng muốn xỉu!'],
    treat: (art) => snackProps.mixBag(art),
    base: (c: ActFrame) => void saladCounter(c),
  }),
];
