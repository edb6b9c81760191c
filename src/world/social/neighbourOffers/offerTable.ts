// The eight business offers neighbours bring: who may bring each now, what
// the card shows, the effect it has, and what the visitor says.

import { formatK } from '../../../shared';
import { Sim } from '../../Sim';
import { bestAdult } from '../perks/probes';

export interface OfferDeal {
  gain: string;
  note?: string;
  /** Paid by the player (k). */
  cost?: number;
  days?: number;
  /** The value shown on the card (k). */
  worth: number;
}

export type OfferFxKind = 'rent' | 'raid' | 'lead' | 'supply' | 'group' | 'lend' | 'wage' | 'sweep';

export interface OfferDef {
  id: string;
  role: string;
  headline: string;
  tint: string;
  icon: string;
  call: readonly [string, string];
  pitch: readonly [string, string];
  thanks: readonly [string, string];
  skip: readonly [string, string];
  /** The visitor's resident id, or null when the offer is not available now. */
  who(sim: Sim): number | null;
  deal(sim: Sim, rid: number): OfferDeal;
  fx(sim: Sim, rid: number): { kind: OfferFxKind; v: number };
  /** Days until it may come again once accepted; 0 never again. */
  again: number;
  /** Who hands something over: the player's envelope, or the visitor's contract. */
  give: 'hero' | 'them';
}

const N = () => Sim.STORY_NUM;
const pct = (share: number) => Math.round(share * 100);
const LEND_MARGIN = 300;
const BIKE_WORTH_PER_DAY = 40;
const SWEEP_WORTH_DISHES = 2;

function castOf(sim: Sim, story: string, role: string): number | null {
  return sim.story.cast[story]?.[role] ?? null;
}

/** The story's role when his tier or one of the perks allows it. */
function storyVisitor(sim: Sim, story: string, role: string, perks: readonly string[]): number | null {
  const rid = castOf(sim, story, role);
  if (rid === null) return null;
  return sim.soc.tier(rid) >= 3 || perks.some((id) => sim.perk(id)) ? rid : null;
}

const hasStall = (sim: Sim) => sim.ownedSlots.length > 0;

export const neighbourOffers: readonly OfferDef[] = [
  {
    id: 'rent', role: 'Bà chủ nhà', headline: 'Hùn thêm một căn nhà trọ', tint: '#9a6a1f', icon: 'house',
    call: ['Con ơi! Cô nói chuyện chút nha!', 'Chủ quầy ơi, rảnh chút không con?'],
    pitch: ['Cô còn một căn trống, hùn với cô không?', 'Tiền thuê chia đều mỗi sáng nha con!'],
    thanks: ['Vậy là mình hùn chung rồi nha!', 'Sáng nào cô cũng gửi phần con.'],
    skip: ['Ừ, khi nào có vốn thì nói cô.', 'Không sao, căn đó cô giữ cho con.'],
    who: (sim) => (sim.secrets.hutieu?.revealed !== undefined ? (sim.secretCastCache?.hutieu?.owner ?? null) : null),
    deal: () => ({
      gain: `+${formatK(N().rentPerDay)} mỗi sáng`,
      note: `Hoàn vốn sau ~${Math.ceil(N().rentCost / N().rentPerDay)} ngày`,
      cost: N().rentCost,
      worth: N().rentPerDay * 30 - N().rentCost,
    }),
    fx: () => ({ kind: 'rent', v: N().rentPerDay }),
    again: 0, give: 'hero',
  },
  {
    id: 'tipoff', role: 'Anh công an phường', headline: 'Nhắc lịch ra quân của phường', tint: '#3f6a3a', icon: 'badge',
    call: ['Chào em, anh nhắc chút việc.', 'Em ơi, anh dặn cái này.'],
    pitch: ['Phường có thông báo lịch ra quân trên bảng tin, em xem mà dọn gọn trước.', 'Em giữ lối đi thông thoáng là yên tâm buôn bán.'],
    thanks: ['Vậy nha, buôn bán đàng hoàng là được.', 'Có gì chưa rõ em lên phường hỏi.'],
    skip: ['Ừ, em nhớ chừa lối đi nhé.', 'Được, em chú ý bảng tin phường.'],
    who: (sim) => storyVisitor(sim, 'attic', 'cop', ['attic_turn', 'attic_report']),
    deal: (sim) => ({
      gain: `${N().tipDays} ngày biết trước lịch ra quân`,
      note: `Thường ${pct(sim.raidOdds())}%/ngày · phạt ~${formatK(sim.raidLoss())}/lần`,
      days: N().tipDays,
      worth: Math.round(sim.raidOdds() * N().tipDays * sim.raidLoss()),
    }),
    fx: () => ({ kind: 'raid', v: N().tipDays }),
    again: 10, give: 'them',
  },
  {
    id: 'bike', role: 'Chú sửa xe', headline: 'Cho mượn chiếc xe máy chở hàng', tint: '#3f5f86', icon: 'bike',
    call: ['Ê chủ quầy! Qua đây chú nói.', 'Con ơi, chú có cái này nè.'],
    pitch: ['Chú dư chiếc xe, lấy chạy hàng cho lẹ.', 'Có xe, đại lý giao nhanh gấp mấy lần!'],
    thanks: ['Chìa khóa nè, chạy từ từ nha.', 'Xăng chú đổ đầy rồi đó.'],
    skip: ['Ừ, cần thì ghé chú.', 'Được, xe để đó hoài.'],
    who: (sim) => storyVisitor(sim, 'attic', 'mechanic', ['attic_silent']),
    deal: (sim) => {
      const lead = sim.baseLeadTime();
      return {
        gain: `Giao vé nhanh hơn ${pct(N().bikeCut)}%`,
        note: `${Math.round(lead)}s → ${Math.round(lead * (1 - N().bikeCut))}s · ${N().bikeDays} ngày`,
        days: N().bikeDays,
        worth: N().bikeDays * BIKE_WORTH_PER_DAY,
      };
    },
    fx: () => ({ kind: 'lead', v: N().bikeCut }),
    again: 8, give: 'them',
  },
  {
    id: 'supply', role: 'Bạn trong xóm', headline: 'Lấy mối nguyên liệu giá sỉ', tint: '#4e8b46', icon: 'sack',
    call: ['Ê bạn ơi! Tui có mối ngon nè!', 'Chủ quầy ơi, nghe nè!'],
    pitch: ['Tiệm quen tui bán sỉ, rẻ hơn chợ.', 'Lấy qua tui, rẻ hơn mười phần trăm!'],
    thanks: ['Mai tui dặn tiệm giao cho bạn.', 'Có gì thiếu cứ nhắn tui.'],
    skip: ['Ừ, khi nào cần thì kêu tui.', 'Không sao, mối còn đó.'],
    who: (sim) => (hasStall(sim) ? bestAdult(sim, 4) : null),
    deal: (sim) => {
      const r = Math.round(sim.dailySupplySpend() * N().supplyCut);
      return {
        gain: `Nguyên liệu −${pct(N().supplyCut)}%`,
        note: r > 0 ? `≈ tiết kiệm ${formatK(r)}/ngày · ${N().supplyDays} ngày` : `${N().supplyDays} ngày`,
        days: N().supplyDays,
        worth: r * N().supplyDays,
      };
    },
    fx: () => ({ kind: 'supply', v: N().supplyCut }),
    again: 6, give: 'them',
  },
  {
    id: 'group', role: 'Hai chị em sát vách', headline: 'Chiều nào cũng dẫn khách tới', tint: '#c0508a', icon: 'group',
    call: ['Chủ quầy ơi! Hai chị có chuyện nè!', 'Em ơi, lại đây chị nói.'],
    pitch: ['Chiều chị rủ hội chợ qua ăn quầy em.', 'Nhóm chị đông lắm, chiều nào cũng ghé!'],
    thanks: ['Chiều nay chị dắt qua liền.', 'Nhớ để phần ngon cho hội chị nha!'],
    skip: ['Ừ, bữa nào rảnh chị dắt qua.', 'Không sao em, chị còn ghé mà.'],
    who: (sim) => {
      if (!hasStall(sim)) return null;
      return sim.perk('sisters_meet') ? castOf(sim, 'sisters', 'elder') : bestAdult(sim, 5);
    },
    deal: (sim) => {
      const n = Math.round(N().groupN * sim.avgDishPrice());
      return {
        gain: `+${N().groupN} khách mỗi chiều`,
        note: `≈ +${formatK(n)}/ngày · ${N().groupDays} ngày`,
        days: N().groupDays,
        worth: n * N().groupDays,
      };
    },
    fx: () => ({ kind: 'group', v: N().groupN }),
    again: 7, give: 'them',
  },
  {
    id: 'lend', role: 'Hàng xóm', headline: 'Mượn ít vốn, trả có lời', tint: '#d9822b', icon: 'coin',
    call: ['Chủ quầy ơi… cho tui hỏi chút.', 'Em ơi, chị nhờ chút chuyện.'],
    pitch: ['Kẹt chút tiền hàng, trả em có lời.', 'Mượn đỡ ít bữa, trả thêm tiền cà phê!'],
    thanks: ['Cảm ơn em, bữa đó trả đủ nha.', 'Nhớ ơn em lắm!'],
    skip: ['Ừ, không sao, chị hỏi chỗ khác.', 'Thôi được, cảm ơn em.'],
    who: (sim) => (sim.coins >= N().lendCost + LEND_MARGIN ? bestAdult(sim, 3) : null),
    deal: () => {
      const n = lendBack();
      return { gain: `${N().lendDays} ngày sau thu ${formatK(n)}`, note: `Lời +${formatK(n - N().lendCost)}`, cost: N().lendCost, days: N().lendDays, worth: n - N().lendCost };
    },
    fx: () => ({ kind: 'lend', v: lendBack() }),
    again: 5, give: 'hero',
  },
  {
    id: 'staff', role: 'Người nhà bạn thân', headline: 'Phụ bán lấy nửa lương', tint: '#6b5aa8', icon: 'apron',
    call: ['Chủ quầy ơi! Cho con hỏi việc.', 'Anh chị ơi, nói chuyện chút nha.'],
    pitch: ['Con phụ quầy vài bữa, lấy nửa lương thôi.', 'Người nhà mà, lương nửa thôi anh chị.'],
    thanks: ['Mai con tới sớm nha!', 'Dạ, con làm siêng lắm!'],
    skip: ['Dạ, khi nào cần thì kêu con.', 'Dạ không sao ạ.'],
    who: (sim) => (sim.anyStaff() && (sim.lastDay?.wages ?? 0) > 0 ? bestAdult(sim, 4) : null),
    deal: (sim) => {
      const n = Math.round((sim.lastDay?.wages ?? 0) * N().wageCut);
      return {
        gain: `Lương nhân viên −${pct(N().wageCut)}%`,
        note: `≈ tiết kiệm ${formatK(n)}/ngày · ${N().wageDays} ngày`,
        days: N().wageDays,
        worth: n * N().wageDays,
      };
    },
    fx: () => ({ kind: 'wage', v: N().wageCut }),
    again: 8, give: 'them',
  },
  {
    id: 'sweep', role: 'Phụ huynh trong xóm', headline: 'Quét dọn quầy giùm, khỏi lấy tiền', tint: '#5a8a7a', icon: 'broom',
    call: ['Chủ quầy ơi! Chị nói cái này.', 'Em ơi, nhờ em chút chuyện nè.'],
    pitch: ['Em hay cho con chị quà, chị quét quầy giùm.', 'Sáng chiều chị quét, khỏi lấy tiền.'],
    thanks: ['Vậy mai chị quét sớm nha!', 'Quầy sạch, khách thích lắm!'],
    skip: ['Ừ, cần thì nói chị.', 'Không sao em.'],
    who: (sim) => (hasStall(sim) ? sim.parentFriend(2) : null),
    deal: (sim) => ({
      gain: `Quầy sạch · tiếng tăm +${pct(N().sweepRep)}%/ngày`,
      note: `${N().sweepDays} ngày`,
      days: N().sweepDays,
      worth: Math.round(N().sweepDays * sim.avgDishPrice() * SWEEP_WORTH_DISHES),
    }),
    fx: () => ({ kind: 'sweep', v: N().sweepRep }),
    again: 7, give: 'them',
  },
];

function lendBack(): number {
  return Math.round(N().lendCost * (1 + N().lendRate));
}

const byId = new Map(neighbourOffers.map((def) => [def.id, def]));

export function offerDef(id: string): OfferDef | undefined {
  return byId.get(id);
}
