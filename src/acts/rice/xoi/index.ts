import { makeActs } from '../../registry';
import { weatherActs } from '../weatherActs';
import { potPlays } from './potPlays';
import { xoiRows } from './rows';
import { wrapPlays } from './wrapPlays';

/** The sticky-rice stall's 6 weather acts, then its 33 own ones. */
export const xoiActs = [
  ...weatherActs('xoi', {
    hot: ['Nắng gì mà nắng dữ!', 'Trưa nay ế quá, nóng nữa.', 'Chiều mát mới bán tiếp.'],
    wake: ['Hả? Mua xôi hả con?', 'Ơ… chưa ngủ nha!'],
    cash: ['Tiền lẻ đủ thối rồi.', 'Sáng nay bán đắt ghê!'],
    phone: ['Alo, năm gói xôi gà hả? Có liền!', 'Ừ, để phần hai gói xôi xéo nha!', 'Mười phút nữa lấy nha em!'],
    rain: ['Mưa sáng vầy ai ra mua xôi…', 'Tạnh lẹ giùm cái.'],
  }),
  ...makeActs('xoi', xoiRows, { ...potPlays, ...wrapPlays }),
];
