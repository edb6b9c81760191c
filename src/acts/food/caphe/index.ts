import { makeActs } from '../../registry';
import { withHandReset } from '../foodKit';
import { foodStallActs } from '../sharedActs';
import { barPlays } from './barPlays';
import { brewPlays } from './brewPlays';
import { capheRows } from './rows';

/** The coffee stall's 16 shared acts, then its 24 own ones. */
export const capheActs = withHandReset([
  ...foodStallActs('caphe', {
    call: ['Cà phê sữa đá đây!', 'Cà phê phin nguyên chất nè!', 'Ghé làm ly cà phê cho tỉnh!', 'Bạc xỉu thơm béo đây!'],
    regular: ['Anh Hai! Đen đá ít đường hả?', 'Chị Ba, như mọi hôm nha!', 'Ê chú Tám, nay đi làm sớm dữ!'],
    order: ['Dạ 5 ly sữa đá, giao công ty hả anh?', 'Chị lấy ít ngọt hay bình thường?', 'Dạ 10 phút nữa em mang qua!'],
    rag: 0xf2f0ea,
  }),
  ...makeActs('caphe', capheRows, { ...brewPlays, ...barPlays }),
]);
