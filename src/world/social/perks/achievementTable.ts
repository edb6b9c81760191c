// The achievements of the social game in the order they are judged and
// listed: the stories' endings, the neighbourhood, the circles (with one row
// per circle), the street and the business.

import type { Sim } from '../../Sim';
import { circleDefs } from '../circles/circleTable';

export type AchievementGroup = 'chuyện' | 'xóm' | 'vòng trong' | 'phố' | 'làm ăn';

export interface Achievement {
  id: string;
  group: AchievementGroup;
  title: string;
  how: string;
  /** The hint shown instead of the title while locked. */
  secret?: string;
  perk?: string;
  /** The perk text is a consequence. */
  bad?: boolean;
  /** The favour the player may ask; cooldown 0 means once for good. */
  action?: { label: string; cooldown: number };
  done(sim: Sim): boolean;
  progress?(sim: Sim): [number, number];
}

/** Acquaintances at tier 1 or more, in no set order. */
function acquainted(sim: Sim): number[] {
  return sim.soc.ids().filter((id) => sim.soc.tier(id) >= 1);
}

const knownPairs = (sim: Sim) => Object.keys(sim.social.known).length;
const letIn = (sim: Sim) => Object.keys(sim.social.open ?? {}).length;
const tiesKnown = (sim: Sim) => sim.social.ties?.length ?? 0;
const depths = (sim: Sim) => circleDefs.map((def) => sim.circleDepth(def.id));
const deepest = (sim: Sim) => Math.max(0, ...depths(sim));
const circlesIn = (sim: Sim) => depths(sim).filter((d) => d >= 1).length;
const topTier = (sim: Sim) => sim.soc.topTier();

function distinctJobs(sim: Sim): number {
  return new Set(acquainted(sim).map((id) => sim.jobOf(id)).filter((job) => job !== '')).size;
}

function closeStaff(sim: Sim): number {
  return sim.workers.filter((w) => w.rid !== undefined && w.rid !== null && sim.soc.tier(w.rid) >= 3).length;
}

/** Some circle has people and the player is let in with every one of them. */
function fullCircle(sim: Sim): boolean {
  const open = sim.social.open ?? {};
  // With nobody let in yet, no circle is full.
  if (Object.keys(open).length === 0) return false;
  const { people, meta } = sim.circles;
  // One pass over the people, not one per circle: a circle stays full while each of its people is let in.
  const full = new Map<string, boolean>();
  for (const r of people) {
    const circle = meta[r.id]?.circle;
    if (circle !== undefined) full.set(circle, (full.get(circle) ?? true) && open[r.id] !== undefined);
  }
  return circleDefs.some((def) => full.get(def.id) === true);
}

/**
 * A story's outcome: it ended that way, or that option of its choice was
 * taken (an option that does not end the story leaves a later beat to end it).
 * The options' seen keys are made once, not at every check.
 */
function storyWent(story: string, choice: string, options: readonly string[]): (sim: Sim) => boolean {
  const taken = options.map((option) => `${story}/${choice}=${option}`);
  return (sim) => {
    const ended = sim.story.ended[story];
    if (ended !== undefined && options.includes(ended)) return true;
    return taken.some((key) => sim.story.seen[key] !== undefined);
  };
}

const revealed = (sim: Sim, id: string) => sim.secrets[id]?.revealed !== undefined;

/** At least `target`; the progress shown is capped at the target unless `uncapped`. */
function atLeast(measure: (sim: Sim) => number, target: number, uncapped = false): Pick<Achievement, 'done' | 'progress'> {
  return {
    done: (sim) => measure(sim) >= target,
    progress: (sim) => [uncapped ? measure(sim) : Math.min(measure(sim), target), target],
  };
}

const count = (key: string) => (sim: Sim) => sim.count(key);

const ATTIC = 'Tiệm sửa xe hay sáng đèn khuya…';
const SISTERS = 'Hai căn nhà sát vách không nhìn mặt nhau…';
const TICKET = 'Ông cụ nói tờ vé của ông trúng…';

const storyRows: Achievement[] = [
  {
    id: 'attic_report', group: 'chuyện', title: 'Người tốt của xóm', how: 'Báo công an quận dẹp sòng bạc trên gác tiệm sửa xe.',
    secret: ATTIC, perk: 'Tiếng tăm +10% · bà con góp vốn', action: { label: 'Nhờ bà con góp vốn', cooldown: 5 },
    done: storyWent('attic', 'decide', ['report']),
  },
  {
    id: 'attic_turn', group: 'chuyện', title: 'Chỗ dựa của anh công an', how: 'Nói riêng với anh công an, cho anh tự gỡ.',
    secret: 'Anh công an sáng nào cũng ghé…', perk: 'Được nhắc lịch ra quân của phường',
    action: { label: 'Hỏi lịch ra quân của phường', cooldown: 3 },
    done: storyWent('attic', 'decide', ['turn']),
  },
  {
    id: 'attic_silent', group: 'chuyện', title: 'Người biết điều', how: 'Im lặng, buôn bán yên ổn.',
    secret: 'Có những chuyện biết mà không nói…', perk: 'Giang hồ ít ghé', action: { label: 'Nhờ chú sửa xe dàn xếp', cooldown: 3 },
    done: storyWent('attic', 'decide', ['silent']),
  },
  {
    id: 'sisters_meet', group: 'chuyện', title: 'Người hòa giải', how: 'Giúp hai chị em sát vách nói chuyện lại với nhau.',
    secret: SISTERS, perk: 'Khách đi nhóm nhiều hơn', action: { label: 'Nhờ hai chị em dẫn khách tới', cooldown: 1 },
    done: storyWent('sisters', 'mediate', ['meet', 'broker']),
  },
  {
    id: 'sisters_out', group: 'chuyện', title: 'Người ngoài cuộc', how: 'Không xen vào chuyện hai chị em.',
    secret: SISTERS, perk: 'Căn nhà thờ bị bán', bad: true,
    done: storyWent('sisters', 'mediate', ['out']),
  },
  {
    id: 'ticket_repay', group: 'chuyện', title: 'Quầy vé có tâm', how: 'Bù tiền cho ông cụ bị tráo vé trúng.',
    secret: TICKET, perk: 'Lì xì trúng số ×2', action: { label: 'Nhờ ông cụ rủ bạn già mua vé', cooldown: 1 },
    done: storyWent('ticket', 'justice', ['repay']),
  },
  {
    id: 'ticket_police', group: 'chuyện', title: 'Rõ ràng sòng phẳng', how: 'Đưa người bán vé dạo tráo vé lên phường.',
    secret: TICKET, perk: 'Ít người lấy sỉ', bad: true,
    done: storyWent('ticket', 'justice', ['police']),
  },
  {
    id: 'ticket_quiet', group: 'chuyện', title: 'Ngoảnh mặt làm ngơ', how: 'Coi như ông cụ lẫn.',
    secret: TICKET, perk: 'Ông cụ không ghé nữa', bad: true,
    done: storyWent('ticket', 'justice', ['quiet']),
  },
  {
    id: 'secret_hutieu', group: 'chuyện', title: 'Bà chủ đẩy xe hủ tiếu', how: 'Khám phá bí mật của cô bán hủ tiếu gõ.',
    secret: 'Người bán hủ tiếu gõ chiều nào cũng ra…', perk: 'Hùn nhà cho thuê',
    done: (sim) => revealed(sim, 'hutieu'),
  },
  {
    id: 'secret_affair', group: 'chuyện', title: 'Biết chuyện mập mờ', how: 'Phát hiện mối tình mập mờ trong xóm.',
    secret: 'Có người dạo này hay đi khuya…',
    done: (sim) => revealed(sim, 'affair'),
  },
  {
    id: 'secret_siblings', group: 'chuyện', title: 'Người nối duyên thất lạc', how: 'Giúp hai anh em thất lạc tìm được nhau.',
    secret: 'Có người vẫn đi tìm người thân thất lạc…', perk: 'Tiếng tăm tăng',
    done: (sim) => sim.secrets.siblings?.done === 'meet',
  },
  {
    id: 'secret_exes', group: 'chuyện', title: 'Vợ chồng cũ', how: 'Biết hai người hay liếc nhau là vợ chồng cũ.',
    secret: 'Có hai người cứ gặp nhau là liếc…',
    done: (sim) => revealed(sim, 'exes'),
  },
];

const know = (sim: Sim) => sim.soc.countFrom(1);

const neighbourRows: Achievement[] = [
  { id: 'know20', group: 'xóm', title: 'Gương mặt thân quen', how: 'Quen mặt 20 người trong xóm.', ...atLeast(know, 20, true) },
  {
    id: 'friend', group: 'xóm', title: 'Có bạn trong xóm', how: 'Thân tới mức bạn bè với một người.',
    perk: 'Nguyên liệu −10%', action: { label: 'Nhờ bạn đi mối nguyên liệu', cooldown: 0 }, done: (sim) => topTier(sim) >= 4,
  },
  {
    id: 'family', group: 'xóm', title: 'Như người nhà', how: 'Được một người coi như người nhà.',
    perk: 'Nguyên liệu −18%', action: { label: 'Nhờ người nhà lấy mối ruột', cooldown: 0 }, done: (sim) => topTier(sim) >= 6,
  },
  { id: 'intro', group: 'xóm', title: 'Được giới thiệu', how: 'Được khách quen dẫn người quen tới.', done: (sim) => sim.social.intros.length > 0 },
  {
    id: 'links10', group: 'xóm', title: 'Tường tận xóm giềng', how: 'Biết 10 mối quan hệ giữa người trong xóm.',
    perk: 'Giá vé nhập −6%', action: { label: 'Nhờ người quen nói với đại lý', cooldown: 0 }, ...atLeast(knownPairs, 10, true),
  },
  { id: 'know50', group: 'xóm', title: 'Người của xóm', how: 'Quen mặt 50 người.', ...atLeast(know, 50) },
  { id: 'know150', group: 'xóm', title: 'Đi đâu cũng có người chào', how: 'Quen mặt 150 người.', ...atLeast(know, 150) },
  { id: 'know300', group: 'xóm', title: 'Cả phường biết mặt', how: 'Quen mặt 300 người.', ...atLeast(know, 300) },
  { id: 'links30', group: 'xóm', title: 'Sơ đồ trong đầu', how: 'Biết 30 mối quan hệ.', ...atLeast(knownPairs, 30) },
  { id: 'links80', group: 'xóm', title: 'Thám tử xóm', how: 'Biết 80 mối quan hệ.', ...atLeast(knownPairs, 80) },
  { id: 'links150', group: 'xóm', title: 'Cuốn gia phả sống', how: 'Biết 150 mối quan hệ.', ...atLeast(knownPairs, 150) },
  { id: 'jobs15', group: 'xóm', title: 'Trăm nghề trăm người', how: 'Quen người làm 15 nghề khác nhau.', ...atLeast(distinctJobs, 15) },
  { id: 'staff3', group: 'xóm', title: 'Chủ biết thương người', how: '3 nhân viên thân tới mức Chỗ quen biết.', ...atLeast(closeStaff, 3) },
];

const innerRows: Achievement[] = [
  {
    id: 'inner1', group: 'vòng trong', title: 'Bước qua cửa', how: 'Được giới thiệu vào một hội trong phường.',
    secret: 'Có những người không nói chuyện với người lạ…', ...atLeast(letIn, 1),
  },
  { id: 'inner_d2', group: 'vòng trong', title: 'Người quen của người quen', how: 'Vào tới tầng 2 của một hội.', ...atLeast(deepest, 2) },
  { id: 'inner_d3', group: 'vòng trong', title: 'Ba lớp giới thiệu', how: 'Vào tới tầng 3 — tiền không mua được.', ...atLeast(deepest, 3) },
  {
    id: 'inner_d4', group: 'vòng trong', title: 'Có người bảo lãnh', how: 'Vào tới tầng 4 (2 người cùng bảo lãnh).',
    secret: 'Có người phải hai người đứng ra mới chịu gặp…', ...atLeast(deepest, 4),
  },
  {
    id: 'inner_d5', group: 'vòng trong', title: 'Chạm tới đỉnh', how: 'Gặp được người đứng đầu một hội.',
    secret: 'Người đứng đầu hiếm khi lộ mặt…', ...atLeast(deepest, 5),
  },
  { id: 'inner_3circles', group: 'vòng trong', title: 'Chân trong chân ngoài', how: 'Vào được 3 hội khác nhau.', ...atLeast(circlesIn, 3) },
  {
    id: 'inner_all', group: 'vòng trong', title: 'Không hội nào lạ', how: `Vào được cả ${circleDefs.length} hội.`,
    ...atLeast(circlesIn, circleDefs.length),
  },
  { id: 'inner_full', group: 'vòng trong', title: 'Trọn một hội', how: 'Quen hết mọi người trong một hội.', done: fullCircle },
  { id: 'inner_people50', group: 'vòng trong', title: 'Mạng lưới ngầm', how: 'Quen 50 người vòng trong.', ...atLeast(letIn, 50) },
  {
    id: 'ties10', group: 'vòng trong', title: 'Dây mơ rễ má', how: 'Biết 10 chuyện kín trong các hội.',
    secret: 'Ai cũng có chuyện không muốn người khác biết…', ...atLeast(tiesKnown, 10),
  },
  { id: 'ties40', group: 'vòng trong', title: 'Biết quá nhiều', how: 'Biết 40 chuyện kín.', ...atLeast(tiesKnown, 40) },
];

/** "Hội hụi chợ" → "hội hụi chợ": a leading "Hội " or "Giới " in lower case. */
function circleTitleName(name: string): string {
  return name.replace(/^(Hội|Giới) /, (word) => word.toLowerCase());
}

const circleRows: Achievement[] = circleDefs.map((def) => ({
  id: `circle_${def.id}`,
  group: 'vòng trong',
  title: `Người trong ${circleTitleName(def.name)}`,
  how: `Vào tới tầng 3 của ${def.name}.`,
  secret: `${def.rumor}…`,
  ...atLeast((sim) => sim.circleDepth(def.id), 3),
}));

const streetRows: Achievement[] = [
  { id: 'rumor10', group: 'phố', title: 'Tai nghe tám hướng', how: 'Nghe khách kể 10 chuyện ngoài phố.', ...atLeast(count('game/rumorHeard'), 10) },
  { id: 'lion', group: 'phố', title: 'Coi múa lân', how: 'Chứng kiến một buổi múa lân khai trương.', ...atLeast(count('game/lionDone'), 1) },
  { id: 'viral', group: 'phố', title: 'Nổi tiếng trên mạng', how: 'Được TikToker quay clip review quầy.', ...atLeast(count('game/viral'), 1) },
  {
    id: 'noodle', group: 'phố', title: 'Hàng xóm hủ tiếu gõ', how: 'Xe hủ tiếu gõ bán trọn một buổi gần quầy bạn.',
    ...atLeast(count('game/noodleArrive'), 1),
  },
];

const businessRows: Achievement[] = [
  { id: 'days7', group: 'làm ăn', title: 'Trụ được một tuần', how: 'Buôn bán 7 ngày.', ...atLeast((sim) => sim.day, 7) },
  { id: 'days30', group: 'làm ăn', title: 'Tháng đầu vững vàng', how: 'Buôn bán 30 ngày.', ...atLeast((sim) => sim.day, 30) },
  { id: 'worth10m', group: 'làm ăn', title: 'Tài sản 10 triệu', how: 'Tổng tài sản đạt 10 triệu.', ...atLeast((sim) => sim.netWorth(), 10000) },
];

export const achievements: readonly Achievement[] = [
  ...storyRows,
  ...neighbourRows,
  ...innerRows,
  ...circleRows,
  ...streetRows,
  ...businessRows,
];

const byId = new Map(achievements.map((a) => [a.id, a]));

export function achievementById(id: string): Achievement | undefined {
  return byId.get(id);
}
