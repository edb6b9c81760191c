// The food-safety training at the ward health station: bác sĩ Phúc's calm,
// official class for the street's food sellers.

import type { Look } from '../../shared';
import type { ClassDef } from './classDef';

const ACCENT = 0xd9544d;
const seller = (name: string, shirt: number, pants: number, head: string, top: string, accent = ACCENT) => ({
  name,
  look: { shirt, pants, head, accent, top } satisfies Look,
});

export const foodSafetyClass: ClassDef = {
  id: 'attp',
  room: 'clinic',
  brand: 'TRẠM Y TẾ PHƯỜNG HOA SỮA',
  board: ['TẬP HUẤN KIẾN THỨC', 'AN TOÀN THỰC PHẨM'],
  official: true,
  teacher: { name: 'bác sĩ Phúc', look: { shirt: 0xfbfdfc, pants: 0x5a6a7a, head: 'hairNeat', accent: 0x3e8e41, top: 'shirt' } },
  classmates: [
    seller('chị Bảy cơm tấm', 0xe7a0b8, 0x3c3a38, 'hairLong', 'apron'),
    seller('anh Tư phở', 0xfffdf6, 0x3f5f86, 'cap', 'apron', 0x5b8fb9),
    seller('cô Năm chè', 0xa8d5c2, 0x4a4440, 'bun', 'baba'),
    seller('chú Sáu bánh mì', 0xf3c64b, 0x3c3a38, 'bald', 'polo'),
    seller('Vy trà sữa', 0xc9d6ea, 0x3f5f86, 'ponytail', 'tee'),
  ],
  whisper: [
    'Quán bà có tủ mát chưa?',
    'Thớt tui xài chung hoài…',
    'Học xong treo giấy lên tường cho khách thấy!',
    'Mấy bữa nay đoàn đi kiểm tra đó.',
    'Rau mua chợ nào tươi?',
  ],
  bored: ['Nhớ nồi nước lèo ở nhà quá…', 'Oáp…', 'Nhiều quy định ghê…', 'Chừng nào phát giấy?'],
  qa: [
    ['Bác sĩ ơi, gánh hàng rong có phải xin giấy chứng nhận không?', 'Không cần giấy chứng nhận, nhưng vẫn phải giữ đủ điều kiện vệ sinh và tập huấn kiến thức.'],
    ['Một cái thớt xài cho cả thịt sống với đồ chín được không?', 'Không nên — dao thớt của đồ sống và đồ chín phải riêng, rửa sạch sau mỗi lần dùng.'],
    ['Nồi đồ ăn nấu sáng để bán tới chiều có sao không?', 'Không để đồ chín ngoài quá 2 tiếng; muốn giữ lâu thì giữ nóng trên 60 độ hoặc lạnh dưới 5 độ.'],
    ['Mua hàng ngoài chợ có cần giữ hoá đơn không?', 'Cần — giữ hoá đơn, chứng từ để biết rõ nguồn gốc, đoàn kiểm tra hỏi là có liền.'],
    ['Thịt đông đá rã ở ngoài cho nhanh được không?', 'Không nên rã ở nhiệt độ thường — để xuống ngăn mát từ tối hôm trước.'],
  ],
  opening: 'Hôm nay mình tập huấn kiến thức an toàn thực phẩm cho các cơ sở ăn uống trong phường nha!',
  scold: ['Mời anh chị cất điện thoại để nghe bài.', 'Anh chị chú ý giúp tôi, phần này quan trọng.'],
  praise: ['Đúng rồi! Cả lớp vỗ tay!', 'Làm chuẩn luôn!', 'Rất tốt!'],
  slam: [],
  shock: [
    [
      'Có quán xài chung một cái thớt cho thịt sống với rau ăn liền — vi khuẩn từ đồ sống qua đồ chín, cả chục khách nhập viện!',
      ['Trời đất!', 'Thớt nhà tui cũng vậy…', 'Ghê quá bác sĩ!'],
    ],
    [
      'Nồi đồ ăn để ngoài từ sáng tới tối, nhìn vẫn ngon lành — mà ăn vô là ngộ độc cả xóm!',
      ['Chết rồi…', 'Nhìn đâu có biết!', 'Thiệt hả bác sĩ?!'],
    ],
    [
      'Người bán đi vệ sinh xong không rửa tay, bốc đồ ăn cho khách — một buổi sáng mấy chục người đau bụng!',
      ['Ớn quá…', 'Từ nay rửa tay liền!', 'Trời ơi!'],
    ],
  ],
  chalkHit: ['Oái! Em nghe rồi!', 'Ui! Em cất điện thoại liền!', 'Á! Trúng rồi!'],
  chalkLine: ['Mời anh chị tập trung, phần này rất quan trọng.', 'Anh chị ghi lại giúp tôi ý này nhé.'],
  react(lesson) {
    if (lesson === 0) return ['Vậy mà xưa giờ con làm sai hết…', 'surprised'];
    if (lesson === 3) return ['Tủ mát nhà mình chất lộn xộn quá!', 'sad'];
    return null;
  },
  ceremony: 'Cả lớp đều đạt! Trạm phát giấy xác nhận từng anh chị nha!',
  heroThanks: 'Dạ cảm ơn bác sĩ! Quán con sẽ làm sạch sẽ đàng hoàng!',
  teacherFinal: 'Nhớ nha: sạch từ nguyên liệu, tay người làm tới cái chén!',
};

/** The texts at the top of the food-safety certificate. */
export const foodSafetyPaper = {
  org: 'TRẠM Y TẾ PHƯỜNG HOA SỮA · QUENVALE',
  head: 'GIẤY XÁC NHẬN',
  line: 'Đã tập huấn kiến thức',
  title: 'AN TOÀN THỰC PHẨM',
} as const;
