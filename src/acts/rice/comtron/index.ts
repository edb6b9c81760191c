import { makeActs } from '../../registry';
import { weatherActs } from '../weatherActs';
import { bowlPlays } from './bowlPlays';
import { prepPlays } from './prepPlays';
import { comtronRows } from './rows';

/** The mixed-rice stall's 6 weather acts, then its 31 own ones. */
export const comtronActs = [
  ...weatherActs('comtron', {
    hot: ['Trưa nắng mà đứng bếp, muốn xỉu!', 'Nóng quá, bật quạt lên coi.'],
    wake: ['Hả? Có đơn hả?', 'Ơ, chưa ngủ, đang nghĩ món mới!'],
    cash: ['Trưa nay bán được ghê!', 'Đếm lại tiền thối cái.'],
    phone: ['Alo, ba phần cơm trộn bò hả? Ok!', 'Không hành, thêm trứng, nhớ rồi!', 'Mười lăm phút giao tới nha!'],
    rain: ['Mưa vầy chắc toàn đơn giao hàng.', 'Mưa lớn quá trời.'],
  }),
  ...makeActs('comtron', comtronRows, { ...bowlPlays, ...prepPlays }),
];
