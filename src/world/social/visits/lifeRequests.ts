// The pieces of life neighbours bring to the stall, in pick order: who brings
// each, what it asks (k, before the player's wealth scales it), the lines of
// the visit, and the answers with what each costs and moves.

export type RequestWho = 'friend' | 'neighbor' | 'staff' | 'partner';

export interface RequestAnswer {
  id: string;
  label: string;
  /** "{a}" is the amount. */
  detail: string;
  /** Share of the amount paid. */
  cost?: number;
  /** Share of the amount lent, due back after `days`, lost with chance `risk`. */
  loan?: { back: number; days: number; risk: number };
  /** The visitor's change of standing. */
  gain: number;
  /** Each grown-up of the visitor's family the player knows. */
  fam?: number;
  /** Each of the player's six best acquaintances besides the visitor. */
  crowd?: number;
  react: readonly string[];
}

export interface LifeRequest {
  id: string;
  /** "{n}" is the visitor's call name. */
  title: string;
  who: RequestWho;
  minTier: number;
  base: number;
  weight: number;
  say: readonly [readonly string[], readonly string[]];
  hero: readonly string[];
  /** The last answer is also what a card left waiting gives. */
  opts: readonly RequestAnswer[];
}

export const lifeRequests: readonly LifeRequest[] = [
  {
    id: 'cuoi', title: '{n} mời đám cưới', who: 'friend', minTier: 2, base: 150, weight: 3,
    say: [
      ['Chủ nhật này con gái tui lấy chồng nè!', 'Thằng út nhà tui cưới vợ rồi đó!', 'Nhà tui có đám cưới nè, vui lắm!'],
      ['Nhớ tới nha, không tới là giận đó.', 'Thiệp đây, tới ăn cỗ cho vui nghen!', 'Cả xóm đi hết, thiếu con là không được!'],
    ],
    hero: ['Dạ… vui quá, con chúc mừng!', 'Trời, mừng quá! Chừng nào vậy?', 'Dạ, con nhất định ghé!'],
    opts: [
      { id: 'big', label: 'Mừng dày', detail: 'Mất {a} · thân hơn cả nhà họ', cost: 1, gain: 12, fam: 5, react: ['Trời, quý hoá quá! Ăn nói vậy mới là người nhà!', 'Có lòng quá con ơi!'] },
      { id: 'small', label: 'Mừng cho có', detail: 'Mất {a} · không thêm không bớt', cost: 0.35, gain: 1, react: ['Ờ… cảm ơn nha.', 'Ừ, tới là vui rồi.'] },
      { id: 'skip', label: 'Không đi', detail: 'Giữ tiền · mất lòng cả nhà họ', gain: -12, fam: -5, react: ['Vậy thôi, tui hiểu rồi.', 'Làm ăn khá rồi quên người quen ha.'] },
    ],
  },
  {
    id: 'tang', title: 'Nhà {n} có tang', who: 'friend', minTier: 2, base: 120, weight: 2,
    say: [
      ['Má tui mới mất hôm qua…', 'Ba tui đi rồi con ơi…', 'Nhà tui có tang, buồn quá…'],
      ['Tối nay nhà tui làm lễ, ghé thắp nhang nha.', 'Ghé thắp cho ổng nén nhang nha con.', 'Có lòng thì ghé tiễn một đoạn.'],
    ],
    hero: ['Dạ… con xin chia buồn.', 'Trời ơi… con thành thật chia buồn.', 'Dạ, con nghe rồi, buồn quá…'],
    opts: [
      { id: 'go', label: 'Đi viếng, phúng điếu', detail: 'Mất {a} · nhà họ nhớ ơn lâu', cost: 1, gain: 14, fam: 6, react: ['Cảm ơn con… má tui thương con lắm.', 'Có lòng quá, tui không quên đâu.'] },
      { id: 'msg', label: 'Gửi lời chia buồn', detail: 'Không tốn · hơi mất lòng', gain: -3, fam: -2, react: ['Ừ… bận thì thôi.', 'Ờ, cảm ơn.'] },
      { id: 'skip', label: 'Không ghé', detail: 'Không tốn · mất lòng nặng', gain: -15, fam: -6, react: ['Lúc vui thì có mặt, lúc buồn thì không…', 'Tui nhớ đó nha.'] },
    ],
  },
  {
    id: 'vien', title: '{n} nằm viện', who: 'friend', minTier: 2, base: 100, weight: 2,
    say: [
      ['Tui mới xuất viện nè, mổ ruột thừa đó…', 'Tuần rồi tui té xe, nằm viện mấy bữa…', 'Tui mới ra viện, huyết áp lên đó…'],
      ['Nằm một tuần không ai thăm, buồn thiệt.', 'Tiền viện phí cũng cả đống.', 'Giờ còn yếu lắm, chưa đi bán được.'],
    ],
    hero: ['Trời, sao không nói con?', 'Dạ, giờ đỡ chưa?', 'Trời ơi, con đâu có hay!'],
    opts: [
      { id: 'gift', label: 'Biếu quà dưỡng bệnh', detail: 'Mất {a} · thân hơn hẳn', cost: 1, gain: 12, fam: 3, react: ['Quý quá, khỏe lại là ra ủng hộ liền!', 'Đúng là người tốt!'] },
      { id: 'ask', label: 'Hỏi thăm vài câu', detail: 'Không tốn · chút tình', gain: 2, react: ['Ừ, cảm ơn con nghen.', 'Ờ, có hỏi là vui rồi.'] },
    ],
  },
  {
    id: 'muon', title: '{n} hỏi mượn tiền', who: 'friend', minTier: 3, base: 400, weight: 3,
    say: [
      ['Kẹt quá, cho tui mượn ít tiền đóng học cho con…', 'Xe hư giữa chừng, cho mượn đỡ sửa nha…', 'Tháng này tiền nhà trễ, mượn đỡ nha…'],
      ['Cuối tháng lãnh lương trả liền, thề luôn!', 'Tuần sau có tiền là trả liền!', 'Hứa danh dự, không quỵt đâu!'],
    ],
    hero: ['Dạ… mượn bao nhiêu?', 'Chuyện gì mà gấp vậy?', 'Dạ, để con tính coi…'],
    opts: [
      { id: 'all', label: 'Cho mượn đủ', detail: 'Đưa {a} · hẹn 5 ngày trả · có khi mất', loan: { back: 1, days: 5, risk: 0.35 }, gain: 10, react: ['Ơn này tui ghi nhớ!', 'Có bạn như vầy là quý!'] },
      { id: 'half', label: 'Cho mượn một nửa', detail: 'Đưa {a} · thân vừa phải', loan: { back: 0.5, days: 4, risk: 0.2 }, gain: 2, react: ['Ờ… đỡ được phần nào.', 'Cảm ơn nha.'] },
      { id: 'no', label: 'Từ chối khéo', detail: 'Giữ tiền · họ buồn', gain: -9, react: ['Thôi được… tưởng thân lắm.', 'Ờ, để tui hỏi người khác.'] },
    ],
  },
  {
    id: 'chiu', title: '{n} xin ghi sổ', who: 'friend', minTier: 1, base: 90, weight: 3,
    say: [
      ['Hôm nay quên ví, ghi sổ giùm tui nha!', 'Chưa lãnh lương, ghi sổ trước nha!', 'Mua cho cả tổ, mai tui trả!'],
      ['Mua cho cả xóm trọ luôn, mai mốt trả đủ.', 'Tui mua hoài mà, lo gì!', 'Khách quen mà, tin tui đi!'],
    ],
    hero: ['Ghi sổ hả…', 'Dạ… lại ghi nữa hả?', 'Để con coi sổ cái đã…'],
    opts: [
      { id: 'yes', label: 'Cho ghi sổ', detail: 'Mất {a} tiền hàng · hẹn 3 ngày trả · có khi quỵt', loan: { back: 1, days: 3, risk: 0.4 }, gain: 6, react: ['Biết ngay là dễ thương mà!', 'Mai mốt dẫn khách tới cho!'] },
      { id: 'no', label: 'Không bán chịu', detail: 'Giữ tiền · mất lòng, họ kể với người khác', gain: -8, crowd: -2, react: ['Khó dữ vậy trời!', 'Thôi đi chỗ khác mua.'] },
    ],
  },
  {
    id: 'don', title: 'Tin đồn về quầy', who: 'friend', minTier: 2, base: 150, weight: 2,
    say: [
      ['Nè, người ta đồn quầy mình bán đồ cũ, hâm lại đó!', 'Có người nói ăn quầy mình đau bụng đó!', 'Nhóm chat khu phố đang chê quầy mình kìa!'],
      ['Tui không tin, mà cả xóm đang bàn tán.', 'Tui nói giùm mà không ai nghe.', 'Không lo là mất khách đó nha.'],
    ],
    hero: ['Trời, ai đồn vậy?', 'Oan quá trời luôn!', 'Có vụ đó nữa hả?'],
    opts: [
      { id: 'taste', label: 'Mời bà con ăn thử', detail: 'Mất {a} · dẹp tin đồn, khách quen quý hơn', cost: 1, gain: 6, crowd: 4, react: ['Vậy là ai cũng thấy ngon, hết đồn!', 'Khôn đó!'] },
      { id: 'talk', label: 'Đi giải thích từng nhà', detail: 'Không tốn · tin đồn lắng dần', gain: 3, crowd: -1, react: ['Ừ, nói vậy người ta cũng hiểu.', 'Được, tui nói giùm.'] },
      { id: 'ignore', label: 'Kệ họ', detail: 'Không tốn · khách quen nghi ngại', gain: 0, crowd: -5, react: ['Kệ thì kệ, tui nói trước rồi đó.', 'Ờ, tùy.'] },
    ],
  },
  {
    id: 'ganh', title: '{n} ganh tị', who: 'neighbor', minTier: 0, base: 100, weight: 2,
    say: [
      ['Quầy mày dành hết khách trước cửa nhà tao rồi!', 'Bàn ghế bày lấn qua cửa nhà tao kìa!', 'Khách đậu xe chắn cửa tiệm tao hoài!'],
      ['Làm ăn vậy là không được nha!', 'Còn vậy nữa tao báo phường!', 'Ở đây lâu năm chưa ai dám vậy!'],
    ],
    hero: ['Dạ… con đâu có ý đó.', 'Dạ, để con dẹp gọn lại.', 'Bình tĩnh đã chú ơi…'],
    opts: [
      { id: 'gift', label: 'Biếu quà làm hòa', detail: 'Mất {a} · hòa thuận, nhà họ bớt khó', cost: 1, gain: 10, fam: 3, react: ['Ờ… vậy thì thôi, làm ăn đàng hoàng nha.', 'Biết điều vậy là được.'] },
      { id: 'sorry', label: 'Xin lỗi, dời bàn ghế', detail: 'Không tốn · họ nguôi bớt', gain: -2, react: ['Ừ, nhớ đó.', 'Lần sau để ý.'] },
      { id: 'argue', label: 'Cãi lại', detail: 'Không tốn · mất lòng cả nhà họ', gain: -14, fam: -5, react: ['Được lắm, để coi!', 'Cái thứ… nhớ mặt mày!'] },
    ],
  },
  {
    id: 'ung', title: '{n} xin ứng lương', who: 'staff', minTier: 0, base: 150, weight: 2,
    say: [
      ['Anh chủ ơi… nhà em có chuyện gấp.', 'Chủ ơi… má em bệnh.', 'Anh chủ… em kẹt tiền quá.'],
      ['Cho em ứng trước ít lương được không?', 'Ứng trước mấy bữa lương nha anh?', 'Em hứa làm bù mà!'],
    ],
    hero: ['Chuyện gì vậy em?', 'Sao vậy, kể anh nghe.', 'Từ từ nói anh nghe.'],
    opts: [
      { id: 'yes', label: 'Cho ứng', detail: 'Đưa {a} · trừ dần vào lương · nhân viên gắn bó', loan: { back: 1, days: 5, risk: 0.1 }, gain: 12, react: ['Em cảm ơn anh chủ! Em làm hết sức!', 'Anh chủ tốt quá!'] },
      { id: 'no', label: 'Không cho ứng', detail: 'Giữ tiền · nhân viên buồn, làm uể oải', gain: -12, react: ['Dạ… em hiểu rồi.', 'Dạ thôi…'] },
    ],
  },
  {
    id: 'codong', title: 'Cổ đông {n} đòi chia lời', who: 'partner', minTier: 0, base: 250, weight: 2,
    say: [
      ['Mặt bằng tui có phần, dạo này quầy đông ghê ha.', 'Nghe nói tháng này lời lắm hả?', 'Tui thấy khách vô ra liên tục đó nha.'],
      ['Tháng này chia lời tui chút đi chớ.', 'Phần của tui đâu, tính sao nè?', 'Hùn hạp thì phải chia chớ!'],
    ],
    hero: ['Dạ… tính sao chị?', 'Dạ, để con coi sổ.', 'Dạ… lời không nhiều đâu.'],
    opts: [
      { id: 'pay', label: 'Chia phần', detail: 'Mất {a} · cổ đông vui, lần sau dễ nói', cost: 1, gain: 12, react: ['Vậy mới là làm ăn lâu dài!', 'Được, tui ủng hộ tới cùng.'] },
      { id: 'later', label: 'Hẹn tháng sau', detail: 'Không tốn · cổ đông nghi ngại', gain: -5, react: ['Ờ… tháng sau đừng quên.', 'Nhớ đó nha.'] },
      { id: 'no', label: 'Không chia', detail: 'Không tốn · mất lòng cổ đông (khó thương lượng sau)', gain: -16, react: ['Được, lần sau đừng hòng thuê thêm!', 'Ăn một mình không nổi đâu!'] },
    ],
  },
];

export function lifeRequest(id: string): LifeRequest | undefined {
  return lifeRequests.find((r) => r.id === id);
}
