// The accounting course's class: cô Hạnh's crash course after the prologue.
// The classroom plays it unless it is handed another class, so it lives with
// the classroom rather than with the courses that use the classroom.

import type { ClassDef } from '../courses';

const classmate = (name: string, shirt: number, head: string) => ({
  name,
  look: { shirt, pants: 0x3c3a38, head, accent: 0xd9544d, top: 'tee' },
});

export const accountingClass: ClassDef = {
  id: 'ketoan',
  room: 'classroom',
  brand: 'HỌC VIỆN QUENVALE',
  board: ['KHOÁ ĐÀO TẠO', 'KẾ TOÁN CẤP TỐC'],
  teacher: { name: 'cô Hạnh', look: { shirt: 0xfffdf6, pants: 0xfffdf6, head: 'hairLong', accent: 0x3f7fb5, top: 'shirt' } },
  classmates: [
    classmate('Lan', 0xf2b8a2, 'hair'),
    classmate('Tuấn', 0xa8d5c2, 'hairLong'),
    classmate('Hoa', 0xc9d6ea, 'cap'),
    classmate('Minh', 0xf3c64b, 'hairLong'),
    classmate('Thảo', 0xe7c6de, 'hair'),
  ],
  whisper: [
    'Tối nay đi cà phê hông?',
    'Suỵt, cô nhìn kìa!',
    'Nợ… Có… khó ghê.',
    'Cho mượn cây bút coi!',
    'Học xong mở quán nha!',
    'Máy tính tui hết pin rồi…',
    'Bà ghi kịp hông?',
  ],
  bored: ['Buồn ngủ quá…', 'Chừng nào ra chơi?', 'Oáp…', 'Nhiều số quá trời…', 'Cộng hoài không khớp…'],
  qa: [
    ['Cô ơi, tiền trong két có phải tiền lời không?', 'Chưa đâu em — trừ vốn, lương, thuế rồi mới biết lời.'],
    ['Mua chịu thì ghi sao cô?', 'Hàng về kho, ghi thêm khoản nợ người bán.'],
    ['Cuối ngày có cần đếm kho không cô?', 'Cần chứ — đếm kho mới biết đã bán bao nhiêu.'],
    ['Nợ với Có, cái nào bên trái cô?', 'Nợ bên trái, Có bên phải. Tổng hai bên luôn bằng nhau.'],
    ['Mua xe đẩy có tính vô chi phí liền không cô?', 'Đồ dùng lâu thì ghi tài sản, khấu hao dần.'],
  ],
  opening: 'Học cấp tốc một buổi thôi nha!',
  scold: ['Bạn kia cất điện thoại nha!', 'Tập trung nào cả lớp!', 'Ngủ gật là bỏ lỡ bài đó nghen!'],
  praise: ['Đúng rồi! Vỗ tay cho bạn!', 'Giỏi lắm!', 'Chuẩn luôn!'],
  official: false,
  slam: [
    'Cả lớp nghe đây! Sổ sách ghi bậy là mất quán như chơi!',
    'Im lặng! Một đồng không ghi là một đồng biến mất!',
    'Nhìn lên bảng! Ai còn trộn tiền nhà với tiền quán?!',
  ],
  shock: [
    ['Có quán ngày bán cả triệu — cuối tháng mới biết lỗ nặng, vì chưa từng ghi một dòng sổ!', ['Trời đất!', 'Hả?!', 'Ghê vậy cô?!']],
    ['Két đầy tiền mà nợ người bán còn nhiều hơn — lời giả, lỗ thật!', ['Chết rồi…', 'Giống quán em y chang!', 'Thiệt hả cô?!']],
    ['Cho người quen mua thiếu không ghi — hai tháng sau chẳng ai nhớ ai nợ bao nhiêu!', ['Á, em đang bị vậy nè!', 'Trời ơi…', 'Hèn gì!']],
  ],
  chalkHit: ['Oái! Em xin lỗi cô!', 'Ui da! Em thức rồi, thức rồi!', 'Á! Trúng ngay trán!'],
  chalkLine: ['Ngủ nữa là viên kế tiếp to hơn nghen!', 'Cất điện thoại! Sổ sách không tự ghi đâu!'],
  react(lesson, story) {
    if (lesson === 1) return [story ? `${story}… hèn gì mình lỗ!` : 'Hèn gì két đầy mà vẫn lỗ…', 'sad'];
    if (lesson === 4) return ['Ra là vậy!', 'surprised'];
    if (lesson === 8) return ['Lần này con ghi sổ đàng hoàng!', 'laugh'];
    return null;
  },
  ceremony: 'Cả lớp đều đạt! Cô trao chứng chỉ từng bạn nha!',
  heroThanks: 'Dạ con cảm ơn cô! Con không bỏ cuộc đâu!',
  teacherFinal: 'Nhớ nha: tiền trong két chưa phải tiền lời!',
};
