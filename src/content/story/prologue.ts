import { fillName } from './fillName';

/** The six captions of the opening scene, by index. */
export const prologueCaptions: readonly string[] = [
  'Sài Gòn, 5 giờ sáng. {name} xách túi lên phố, mặc bộ vest mẹ may.',
  'Chú Tư có toà nhà ở góc ngã tư: tiệm sửa xe chú cho người ta thuê, khúc vỉa hè phía trước còn trống.',
  'Ký hợp đồng thuê vỉa hè — cái bắt tay mở đầu mọi chuyện.',
  'Xe tải chở cái tủ vé số inox tới…',
  'Chị Hai đại lý gửi trước 20 tờ vé. Bán rồi mới trả tiền.',
  'Bắt đầu nào! Bán tờ vé số đầu tiên.',
];

/** Variants for a player who went bankrupt before, by caption index. */
export const prologueTexts: readonly string[] = [
  'Sài Gòn, 5 giờ sáng. {name} quay lại góc ngã tư năm nào.',
  'Chú Tư vẫn giữ khúc vỉa hè trước toà nhà của chú, chờ {name} quay lại.',
];

/** The caption to show: a returning player's variant when there is one, empty past the last. */
export function prologueCaption(index: number, returning: boolean, name: string): string {
  const text = (returning ? prologueTexts[index] : undefined) ?? prologueCaptions[index] ?? '';
  return fillName(text, name);
}
