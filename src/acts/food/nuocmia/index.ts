import { makeActs } from '../../registry';
import { withHandReset } from '../foodKit';
import { foodStallActs } from '../sharedActs';
import { canePlays } from './canePlays';
import { pressPlays } from './pressPlays';
import { nuocmiaRows } from './rows';

/** The sugarcane-juice stall's 16 shared acts, then its 23 own ones. */
export const nuocmiaActs = withHandReset([
  ...foodStallActs('nuocmia', {
    call: ['Nước mía đây! Mát lạnh đây!', 'Nước mía tắc, ngọt thanh nè!', 'Trưa nắng làm ly nước mía đi!', 'Mía ép tươi, không pha đường!'],
    regular: ['Cô Út! Ly lớn ít đá hả?', 'Bé Bi, nước mía tắc nha con!', 'Anh xe ôm, như cũ hén!'],
    order: ['Dạ 8 ly, 4 ly có tắc hả chị?', 'Dạ ít đá, bỏ thêm tắc, em nhớ rồi!', 'Giao tới hẻm 12 hả anh?'],
    rag: 0xd8ecc0,
  }),
  ...makeActs('nuocmia', nuocmiaRows, { ...pressPlays, ...canePlays }),
]);
