import type { ActRow } from '../../types';

/** The baguette stall's own acts in the order they are registered. */
export const banhmiRows: readonly ActRow[] = [
  { id: 'fancoal', name: 'Quạt than nướng thịt', dur: 5, weight: 1.6, lines: ['Than hồng thịt mới thơm!', 'Khói cay mắt ghê…', 'Thịt sắp chín rồi nè!'] },
  { id: 'flip', name: 'Trở xiên thịt', dur: 5, weight: 1.4 },
  { id: 'oil', name: 'Quét mỡ hành lên thịt', dur: 4.5, lines: ['Thơm lừng cả xóm!'] },
  { id: 'slice', name: 'Xẻ ổ bánh', dur: 4.5, weight: 1.4 },
  { id: 'pate', name: 'Phết pate', dur: 4.5, weight: 1.3 },
  { id: 'pickle', name: 'Gắp đồ chua', dur: 4.8 },
  { id: 'tastepickle', name: 'Nếm thử đồ chua', dur: 4.5, lines: ['Chua quá trời! Mai bớt giấm…', 'Úi, chua tê răng!', 'Vừa chua vừa giòn, chuẩn!'] },
  { id: 'wipeknife', name: 'Lau dao', dur: 4 },
  { id: 'stock', name: 'Xếp ổ bánh vào tủ kính', dur: 6, weight: 1.2, lines: ['Bánh mới ra lò, còn nóng hổi!'] },
  { id: 'wipecase', name: 'Lau tủ kính', dur: 4.5 },
  { id: 'warm', name: 'Hâm bánh trên vỉ than', dur: 5 },
  { id: 'cha', name: 'Thái chả lụa', dur: 5 },
  { id: 'cucumber', name: 'Cắt dưa leo', dur: 4.5 },
  { id: 'herbs', name: 'Nhặt rau ngò', dur: 5 },
  { id: 'chili', name: 'Chai tương ớt bị nghẹt', dur: 5, lines: ['Ối! Ra một đống!', 'Trời, cay xé lưỡi luôn!', 'Ổ này tặng ai ăn cay nè!'] },
  { id: 'cat', name: 'Đuổi con mèo rình thịt', dur: 6, lines: ['Xùy! Con mèo này!', 'Mèo ơi, thịt của khách đó!', 'Đi ra! Rình hoài!'] },
  { id: 'catch', name: 'Làm rớt ổ bánh, chụp lại', dur: 4, lines: ['Hú hồn! Xém rớt!', 'Tay nhanh hơn não!', 'Ổ này còn nguyên nha!'] },
  { id: 'crunch', name: 'Bóp ổ nghe giòn', dur: 4, lines: ['Rộp rộp… giòn chuẩn!', 'Nghe tiếng là biết bánh ngon.', 'Lò này ra bánh đều tay ghê.'] },
  { id: 'bags', name: 'Xếp bao giấy', dur: 5 },
  { id: 'light', name: 'Nhóm lò than sáng sớm', dur: 6, weight: 2, hours: [5, 7.5], lines: ['Khụ khụ… khói quá!'] },
  { id: 'egg', name: 'Chiên trứng ốp la', dur: 5.5, minTier: 2, lines: ['Ốp la lòng đào nè!'] },
  { id: 'sauce', name: 'Múc nước sốt xíu mại', dur: 5, minTier: 2 },
  { id: 'pepper', name: 'Rắc tiêu, hắt xì', dur: 5, lines: ['Ha… ha… HẮT XÌ!'] },
  { id: 'evening', name: 'Cất bánh thừa vào bao', dur: 5.5, hours: [18.5, 24], lines: ['Còn mấy ổ, mai nướng lại bán.', 'Tối rồi, dọn thôi.'] },
];
