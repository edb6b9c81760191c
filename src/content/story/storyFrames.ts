import { storyFrames } from '../catalogs';
import { chapterTitles } from './chapters';

export function registerStoryFrames(): void {
  const frame = (title: string, text: string) => storyFrames.add({ id: title, title, text });
  frame(
    chapterTitles[1],
    '{name} từ quê lên thành phố, trong túi chỉ có bộ vest mẹ may và giấc mơ làm ăn đàng hoàng. Chú Tư, chủ toà nhà góc ngã tư, cho thuê khúc vỉa hè trước tiệm sửa xe, chị Hai đại lý gửi 20 tờ vé đầu tiên. Bán cho thật khéo!',
  );
  frame(
    chapterTitles[2],
    'Tủ vé số của {name} đã thành chỗ quen của cả con phố. Hàng xóm bắt đầu tin tưởng: có mấy khoảng vỉa hè đang cho thuê. Thuê chỗ, mở quầy, thuê người — con phố này sẽ đông vui hơn.',
  );
  frame(
    chapterTitles[3],
    'Từ cái tủ inox nhỏ xíu, {name} giờ có cả dãy cửa hàng. Chỉ còn một giấc mơ cuối: dựng Công ty Xổ số Kiến thiết mang tên mình ngay góc ngã tư năm xưa.',
  );
}
