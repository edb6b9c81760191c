import { makeActs } from '../../registry';
import { withHandReset } from '../foodKit';
import { foodStallActs } from '../sharedActs';
import { breadPlays } from './breadPlays';
import { grillPlays } from './grillPlays';
import { banhmiRows } from './rows';

/** The baguette stall's 16 shared acts, then its 24 own ones. */
export const banhmiActs = withHandReset([
  ...foodStallActs('banhmi', {
    call: ['Bánh mì nóng giòn đây!', 'Bánh mì thịt nướng thơm phức nè!', 'Ghé ăn ổ bánh mì cho chắc bụng!', 'Pate nhà làm, ngon hết sẩy!'],
    regular: ['Chú Sáu! Như cũ hả chú?', 'Ê bé Na, nay hông đi học hả?', 'Anh Tư, bánh mì hông ớt nha!'],
    order: ['Dạ, 10 ổ thịt nướng, 7 giờ lấy nha anh.', 'Chị nói lại địa chỉ giùm em…', 'Dạ ổ nào cũng thêm pate hả chị?'],
  }),
  ...makeActs('banhmi', banhmiRows, { ...grillPlays, ...breadPlays }),
]);
