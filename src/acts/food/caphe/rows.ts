import type { ActRow } from '../../types';

/** The coffee stall's own acts in the order they are registered. */
export const capheRows: readonly ActRow[] = [
  { id: 'phin', name: 'Pha phin', dur: 6, weight: 1.8 },
  { id: 'tapphin', name: 'Gõ nắp phin chờ nhỏ giọt', dur: 5, lines: ['Giọt… giọt… lâu quá hà.', 'Phin ngon là phải chờ.', 'Nén bột hơi chặt rồi…'] },
  { id: 'grind', name: 'Xay cà phê bằng cối tay', dur: 5.5, weight: 1.2, lines: ['Xay tới đâu pha tới đó mới thơm!'] },
  { id: 'egrind', name: 'Xay cà phê bằng máy', dur: 5, minTier: 2 },
  { id: 'shake', name: 'Lắc bình đá', dur: 4.5, weight: 1.4, lines: ['Lắc cho sủi bọt mới ngon!', 'Lóc cóc lóc cóc!', 'Tay mỏi rã rời…'] },
  { id: 'wash', name: 'Rửa ly', dur: 5, weight: 1.2 },
  { id: 'dryglass', name: 'Lau ly cho bóng', dur: 4.5 },
  { id: 'wipe', name: 'Lau quầy', dur: 4.5 },
  { id: 'ice', name: 'Xúc đá vào thùng', dur: 5, weight: 1.3 },
  { id: 'bacxiu', name: 'Pha bạc xỉu', dur: 5.5, minTier: 2, lines: ['Bạc xỉu nhiều sữa, ít cà phê nè!'] },
  { id: 'taste', name: 'Thử vị', dur: 4.5, lines: ['Ừm… đậm đà!', 'Chuẩn vị Sài Gòn!'], linesElse: ['Hơi ngọt, bớt đường chút…'] },
  { id: 'stack', name: 'Xếp chồng ly nhựa', dur: 5 },
  { id: 'sticker', name: 'Dán tem ly', dur: 5 },
  { id: 'plant', name: 'Tưới chậu cây nhỏ', dur: 4.5, lines: ['Cây xanh cho quán mát mắt.'] },
  { id: 'music', name: 'Bật nhạc lắc lư', dur: 5.5, lines: ['♪ Cà phê một mình… ♪', '♪ Bùm chíu bùm chíu ♪', 'Sáng ra nghe nhạc Trịnh, đã gì đâu!'] },
  { id: 'boil', name: 'Nấu nước sôi', dur: 5.5, lines: ['Sôi rồi, sôi rồi!'] },
  { id: 'foam', name: 'Đánh kem muối', dur: 5, minTier: 2, lines: ['Kem muối béo mặn mặn nè!'] },
  { id: 'pearls', name: 'Nấu trân châu', dur: 6, minTier: 3 },
  { id: 'sniff', name: 'Ngửi túi cà phê mới', dur: 4.5, lines: ['Hmm… Robusta rang mộc, thơm quá!', 'Mẻ hạt mới về, thơm lừng!'] },
  { id: 'chalk', name: 'Viết bảng giá', dur: 5.5, lines: ['Sữa đá 20k, đen đá 15k — rẻ bất ngờ!'] },
  { id: 'vot', name: 'Pha cà phê vợt đầu ngày', dur: 6, weight: 2, hours: [5, 7.5], lines: ['Nồi cốt đầu ngày phải thật đậm!'] },
  { id: 'rack', name: 'Úp ly lên giá cho ráo', dur: 5, hours: [18, 24], lines: ['Dọn xong là về ngủ!'] },
  { id: 'selfcup', name: 'Uống lén ly cà phê, tỉnh cả người', dur: 5, lines: ['Á đù, tỉnh cả người!', 'Tim đập thình thịch luôn!', 'Ly này đậm dữ thần!'] },
  { id: 'spill', name: 'Làm đổ ly đá', dur: 5, lines: ['Chời ơi, đổ hết ly rồi!', 'Lỡ tay… pha ly khác!', 'Hên là chưa đưa khách.'] },
];
