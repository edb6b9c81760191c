import { questCatalog, stallCatalog } from '../catalogs';
import type { Quest, QuestWorld } from '../records';
import { chapterTitles } from './chapters';

const counter = (key: string) => (world: QuestWorld) => world.count(key);

const reachedGoodsLevel = (level: number) => (world: QuestWorld) =>
  (world.goodsLevels.get('veso') ?? 0) >= level ? 1 : 0;

const builtStalls = (world: QuestWorld) => world.slots.filter((slot) => slot.stallId !== null).length;

/** Stall kinds of the build menu: those that replace no neighbour shop. */
const streetStallKinds = () => stallCatalog.list().filter((stall) => stall.takeoverOf === undefined);

const kindsBuilt = (world: QuestWorld) =>
  streetStallKinds().filter((stall) => world.count(`stall/built/${stall.id}`) > 0).length;

export function registerQuests(): void {
  const [one, two, three] = [chapterTitles[1], chapterTitles[2], chapterTitles[3]];
  const add = (quest: Quest) => questCatalog.add(quest);
  add({
    id: 'veso.mobat', order: 0.1, chapter: one, title: 'Mở bạt trùm tủ vé số',
    hint: 'Sáng ra việc đầu tiên là mở hàng', target: 1, progress: counter('hero/uncovered/veso'),
  });
  add({
    id: 'veso.quet', order: 0.2, chapter: one, title: 'Quét dọn quanh tủ', hint: 'Sạch sẽ rồi mới bán',
    target: 1, progress: counter('hero/swept/veso'),
  });
  add({
    id: 'veso.dau', order: 1, chapter: one, title: 'Bán tờ vé số đầu tiên', hint: 'Đứng tủ vé số ở góc ngã tư',
    target: 1, progress: counter('goods/sold/veso'),
  });
  add({
    id: 'veso.20', order: 2, chapter: one, title: 'Bán 20 tờ vé số', hint: 'Khách ghé tủ hay tấp xe vào là bán',
    target: 20, progress: counter('goods/sold/veso'), reward: 10,
  });
  add({
    id: 'veso.goi', order: 3, chapter: one, title: 'Gọi đại lý giao thêm vé', hint: 'Sắp hết vé thì tự gọi',
    target: 1, progress: counter('goods/restocked/veso'),
  });
  add({
    id: 'veso.du', order: 4, chapter: one, title: 'Nâng cấp tủ vé số có dù, ghế',
    hint: 'Chạm vào tủ vé số để nâng cấp', target: 1, progress: reachedGoodsLevel(1),
  });
  add({
    id: 'veso.man1', order: 5, chapter: one, title: 'Bán 60 tờ vé số', hint: 'Xong là mở khoá con phố bên phải',
    target: 60, progress: counter('goods/sold/veso'), reward: 50, opensStreet: true,
  });
  add({
    id: 'pho.quay1', order: 6, chapter: two, title: 'Thuê vỉa hè mở quầy đầu tiên',
    hint: 'Chạm ô trống bên phải, chọn món muốn bán', target: 1, progress: builtStalls,
  });
  add({
    id: 'pho.nhanvien', order: 7, chapter: two, title: 'Thuê nhân viên đứng quầy',
    hint: 'Chạm vào quầy → Thuê nhân viên', target: 1, progress: counter('stall/staffed'),
  });
  add({
    id: 'pho.daily', order: 8, chapter: two, title: 'Lên đại lý vé số', hint: 'Chạm tủ vé số → nâng cấp',
    target: 1, progress: reachedGoodsLevel(2),
  });
  add({
    id: 'pho.matbang', order: 9, chapter: two, title: 'Thuê mặt bằng cho một quầy', hint: 'Nâng quầy lên nấc 3',
    target: 1, progress: (world) => (world.count('stall/upgraded') >= 2 ? 1 : 0),
  });
  // The target is fixed now, while no stall kind is registered yet, so it reads 4.
  add({
    id: 'pho.dukieu', order: 10, chapter: two, title: 'Mở đủ mọi loại quầy',
    target: streetStallKinds().length || 4, progress: kindsBuilt,
  });
  add({
    id: 'phat.dat', order: 11, chapter: two, title: 'Để dành 5.000k', hint: 'Đủ tiền lập công ty xổ số',
    target: 5000, progress: (world) => world.coins,
  });
  add({
    id: 'de.che', order: 12, chapter: three, title: 'Lập Công ty Xổ số Kiến thiết', target: 1,
    progress: reachedGoodsLevel(3),
  });
}
