// The eight templates the layered generator makes the street's further
// secrets from: who they are about, the variants of what is hidden, the told
// clues with their scenes, and the actions. Money actions' texts are written
// by the generator from the scaled amounts.

import type { Resident } from '../../../content';
import type { Kinship } from '../kinship';
import type { SceneLine, SecretAction, SecretClue } from '../secrets';

/** What a role's test may look at: the town's kinship and the roles picked before it. */
export interface RoleContext {
  kin: Kinship;
  cast: Record<string, number>;
  resident(id: number): Resident | null;
}

/**
 * A role picked among the residents that pass both its tests, or derived from
 * the roles before it. `who` reads only the resident and the town, so those
 * passing it are found once for every role it is given to; `test` may read
 * the roles picked before.
 */
export interface TemplateRole {
  name: string;
  who?: (r: Resident, c: RoleContext) => boolean;
  test?: (r: Resident, c: RoleContext) => boolean;
  derive?: (c: RoleContext) => number | null;
}

export interface SecretTemplate {
  id: string;
  roles: TemplateRole[];
  hint: string;
  title: string;
  vary: string[];
  clues: SecretClue[];
  reveal: string;
  actions: SecretAction[];
}

const notKid = (r: Resident) => r.age !== 'kid';
const adult = (r: Resident) => r.age === 'adult';
const married = (r: Resident, c: RoleContext) => c.kin.spouseOf(r.id) !== null;
const otherUnit = (r: Resident, c: RoleContext) => c.kin.unitOf(r.id) !== c.kin.unitOf(c.cast.A);
const marriedMan = (r: Resident, c: RoleContext) => !r.female && adult(r) && married(r, c);

/** A told clue of a template: its teller, needs, place and scene. */
function clue(
  note: string,
  teller: string,
  needs: { tier?: number; talks?: number; after?: number },
  place: string,
  actors: string[],
  dur: number,
  lines: SceneLine[],
  witness?: { mode: 'pass' | 'hide'; enter?: number },
): SecretClue {
  return {
    id: '',
    note,
    text: note,
    teller,
    ...needs,
    place,
    play: { actors, dur, lines, witness: witness ? { mode: witness.mode, enter: witness.enter ?? 0.6 } : undefined },
  };
}

export const secretTemplates: readonly SecretTemplate[] = [
  {
    id: 'rich',
    roles: [{ name: 'A', who: (r, c) => notKid(r) && c.kin.household.has(r.id) }],
    hint: 'Người sống giản dị mà hay đi ngân hàng…',
    title: 'Giàu ngầm',
    vary: ['một dãy phòng trọ hai chục phòng', 'ba lô đất ở quê mới lên giá', 'tờ vé số trúng độc đắc năm xưa', 'tiệm vàng đứng tên con ở quận khác'],
    clues: [
      clue('Hay đi ngân hàng', 'bridge', { tier: 2 }, 'office', ['A', 'bridge'], 26, [
        [0, 'Cho tui gửi thêm vô sổ tiết kiệm nha cô.', 2, 'talk'],
        [1, 'Ủa {A}? Tuần nào cũng gặp ở ngân hàng vậy ta…', 8, 'talk'],
        [0, 'À… gửi chút đỉnh thôi mà.', 13.5, 'laugh'],
        [-1, '(thì thầm) Áo sờn vai mà sổ tiết kiệm dày cộm…', 18.5, 'talk'],
      ], { mode: 'hide' }),
      clue('Sống tằn tiện', 'A', { talks: 3, after: 1 }, 'home', ['A'], 22, [
        [0, 'Đôi dép này vá thêm lần nữa là đi được mấy năm.', 0.5, 'talk'],
        [-1, 'Sao không mua đôi mới cho khoẻ?', 7, 'talk'],
        [0, 'Quen sống tằn tiện rồi con, có bao nhiêu để dành cho con cháu.', 12, 'laugh'],
      ], { mode: 'pass', enter: 5 }),
      clue('Người nhà úp mở', 'kin:A', { tier: 2, after: 2 }, 'home', ['kin:A', 'A'], 22, [
        [0, 'Người ta cứ tưởng nhà mình nghèo, cho quà hoài…', 2, 'laugh'],
        [1, 'Kệ, cho thì nhận, cảm ơn người ta.', 8, 'laugh'],
        [-1, '(thì thầm) Nhà này không nghèo như mình tưởng…', 14, 'talk'],
      ], { mode: 'hide' }),
      clue('Của để dành', 'A', { tier: 3, after: 3 }, 'night', ['A'], 24, [
        [0, 'Thôi nói thiệt với con, đừng nói ai nghe.', 0.5, 'talk'],
        [0, 'Tui có {x}.', 6, 'laugh'],
        [-1, 'Trời đất ơi! Vậy mà ăn mặc giản dị vậy!', 11, 'talk'],
        [0, 'Giàu mà khoe chi con, người ta tới mượn hoài.', 16.5, 'laugh'],
      ]),
    ],
    reveal: '{A} giàu ngầm: có {x}.',
    actions: [{ id: 'invest', label: 'Làm ăn chung với {A}', detail: '', cost: 3000, result: '', state: 'Đã làm ăn chung với {A}', effect: 'invest:80' }],
  },
  {
    id: 'debt',
    roles: [
      { name: 'A', who: marriedMan },
      { name: 'S', derive: (c) => c.kin.spouseOf(c.cast.A) },
    ],
    hint: 'Có người dạo này hay bị người lạ tìm…',
    title: 'Nợ giấu vợ',
    vary: ['ba chục triệu tiền cờ bạc', 'hai chục triệu tiền hụi bể', 'một khoản vay nóng lãi cắt cổ', 'tiền cá độ bóng đá'],
    clues: [
      clue('Người lạ tìm', 'bridge', { tier: 2 }, 'back', ['A', 'bridge'], 26, [
        [0, '', 0.2, 'phone'],
        [0, 'Alo… tuần sau, tuần sau tui trả mà anh… đừng tới nhà…', 1.5, 'phone'],
        [1, 'Lại người lạ gọi đòi nợ nữa hả {A}?', 8.5, 'talk'],
        [0, 'Không… không có gì đâu.', 13.5, 'sad'],
        [-1, '(thì thầm) Đòi nợ? Chuyện này không nhỏ…', 18.5, 'talk'],
      ], { mode: 'hide' }),
      clue('Tiền nhà hụt', 'S', { talks: 2, after: 1 }, 'home', ['S', 'A'], 24, [
        [1, '', 0.2, 'sit'],
        [0, 'Tiền chợ tháng này sao hụt hoài vậy anh?', 1, 'talk'],
        [1, '…Thì dạo này làm ăn khó.', 7, 'sad'],
        [0, 'Đêm nào anh cũng trằn trọc không ngủ…', 12, 'sad'],
        [-1, '(ghé ngang) Anh chị có sao không?', 18.5, 'talk'],
      ], { mode: 'pass', enter: 15 }),
      clue('Tự thú', 'A', { tier: 3, after: 2 }, 'back', ['A'], 24, [
        [0, 'Em… anh có chuyện này, đừng nói với ai.', 0.5, 'sad'],
        [0, 'Anh nợ {x}…', 6, 'cry'],
        [-1, 'Chị nhà biết chưa anh?', 11, 'talk'],
        [0, 'Vợ anh mà biết chắc bỏ anh luôn.', 15.5, 'cry'],
      ]),
    ],
    reveal: '{A} đang nợ {x}, giấu vợ.',
    actions: [
      { id: 'lend', label: 'Cho {A} mượn 1.000k', detail: '', cost: 1000, result: '', state: 'Đã cho {A} mượn tiền trả nợ', effect: 'lend:1300:6' },
      {
        id: 'confess',
        label: 'Khuyên {A} nói với vợ',
        detail: 'Nói ra còn hơn để người ta tới nhà đòi.',
        result: 'Hai vợ chồng tính cách trả nợ',
        state: 'Đã khuyên {A} nói thật với vợ',
        effect: 'bond',
        scene: {
          actors: ['A', 'S'],
          dur: 28,
          place: 'home',
          lines: [
            [0, 'Em… anh có chuyện phải nói.', 1, 'sad'],
            [1, 'Chuyện gì mà mặt mày vậy?', 6, 'talk'],
            [0, 'Anh nợ {x}… anh giấu em lâu rồi.', 11, 'cry'],
            [1, 'Trời ơi…', 17, 'cry'],
            [1, 'Thôi, về tính, vợ chồng mà. Có gì cùng gánh.', 21, 'hug'],
          ],
        },
      },
    ],
  },
  {
    id: 'child',
    roles: [
      { name: 'A', who: (r, c) => notKid(r) && !r.female && married(r, c) },
      {
        name: 'C',
        who: (r, c) => r.age !== 'elder' && c.kin.parentsOf(r.id).length < 2,
        test: (r, c) => otherUnit(r, c) && (c.resident(c.cast.A)?.age !== 'elder' || r.age === 'adult'),
      },
    ],
    hint: 'Có người hay đứng nhìn một đứa nhỏ từ xa…',
    title: 'Con riêng',
    vary: ['hồi đi làm ăn xa', 'hồi còn trẻ chưa cưới vợ', 'với người yêu cũ ở quê'],
    clues: [
      clue('Hay đứng nhìn', 'bridge', { tier: 2 }, 'park', ['C', 'A'], 24, [
        [1, '', 0.2, 'sad'],
        [0, 'Chú ơi, chú nhìn con hoài vậy?', 3, 'talk'],
        [1, 'À… không có gì, con giống một người chú quen.', 8.5, 'sad'],
        [-1, '(thì thầm) Sao ánh mắt chú ấy buồn vậy ta…', 15, 'talk'],
      ], { mode: 'hide' }),
      clue('Giống nhau', 'kin:C', { tier: 2, after: 1 }, 'home', ['kin:C', 'C'], 22, [
        [0, 'Người ta nói con giống {A} như đúc.', 1, 'talk'],
        [1, 'Ai? Chú {A} đầu hẻm hả?', 6.5, 'talk'],
        [0, 'Ừ… nói cũng lạ.', 11, 'sad'],
        [-1, '(đi ngang, khựng lại) Giống thiệt…', 16, 'talk'],
      ], { mode: 'pass', enter: 12 }),
      clue('Thú nhận', 'A', { tier: 3, after: 2 }, 'back', ['A'], 24, [
        [0, '{C} là con tui…', 0.5, 'cry'],
        [0, 'Có {x}. Tui chưa dám nhận.', 6, 'sad'],
        [-1, 'Anh tính sao?', 11.5, 'talk'],
        [0, 'Tui không biết… sợ làm khổ nó.', 15.5, 'cry'],
      ]),
    ],
    reveal: '{C} là con riêng của {A}, có {x}.',
    actions: [
      { id: 'keep', label: 'Giữ kín', detail: 'Để {A} tự quyết.', result: 'Giữ kín · {A} tin bạn hơn', state: 'Đã giữ kín giùm {A}', effect: 'trust:A' },
      {
        id: 'meet',
        label: 'Giúp hai người nhận nhau',
        detail: 'Hẹn ra quầy nói chuyện.',
        result: 'Cha con nhận nhau!',
        state: 'Đã giúp {A} và {C} nhận nhau',
        effect: 'child',
        scene: {
          actors: ['A', 'C'],
          dur: 26,
          place: 'cafe',
          lines: [
            [-1, 'Hai người ngồi đây nói chuyện nha.', 0.5, 'talk'],
            [0, 'Con… ba xin lỗi con.', 5.5, 'cry'],
            [1, 'Ba… sao giờ mới nói?', 11, 'cry'],
            [0, 'Ba sai rồi… từ nay ba bù cho con.', 16, 'hug'],
          ],
        },
      },
    ],
  },
  {
    id: 'oldlove',
    roles: [
      { name: 'A', who: marriedMan },
      { name: 'B', who: (r, c) => r.female && adult(r) && married(r, c), test: (r, c) => otherUnit(r, c) && c.kin.spouseOf(c.cast.A) !== r.id },
    ],
    hint: 'Có hai người gặp nhau là ngượng…',
    title: 'Tình cũ',
    vary: ['hồi học cấp ba', 'hồi làm chung xưởng may', 'hồi cùng đi thanh niên xung phong'],
    clues: [
      clue('Gặp là ngượng', 'bridge', { tier: 2 }, 'market', ['A', 'B'], 20, [
        [0, '…Chào.', 2, 'talk'],
        [1, 'Ừ… chào.', 6, 'sad'],
        [-1, '(đi ngang) Hai người này sao ngượng ngượng vậy ta?', 11, 'talk'],
      ], { mode: 'pass' }),
      clue('Chuyện xưa', 'kin:B', { tier: 2, after: 1 }, 'home', ['kin:B', 'B'], 24, [
        [0, 'Hồi xưa có phải… với chú {A} thương nhau không?', 2, 'talk'],
        [1, 'Chuyện xưa rồi… nhà ông bà ngoại cản.', 8, 'sad'],
        [-1, '(thì thầm) Thì ra là vậy…', 13.5, 'talk'],
        [1, 'Thôi, đi ngủ.', 18, 'sad'],
      ], { mode: 'hide' }),
      clue('Người thương cũ', 'B', { tier: 3, after: 2 }, 'park', ['B'], 24, [
        [0, 'Tụi tui thương nhau {x}…', 0.5, 'sad'],
        [0, 'Giờ ai cũng có gia đình rồi.', 6, 'sad'],
        [-1, 'Chị còn thương không?', 11, 'talk'],
        [0, 'Thương thì để trong lòng thôi em.', 15.5, 'sad'],
      ]),
    ],
    reveal: '{A} và {B} từng thương nhau {x}.',
    actions: [{ id: 'keep', label: 'Giữ kín', detail: 'Chuyện cũ để yên.', result: 'Giữ kín · {B} tin bạn hơn', state: 'Đã giữ kín chuyện xưa của {B}', effect: 'trust:B' }],
  },
  {
    id: 'talent',
    roles: [{ name: 'A', who: adult }],
    hint: 'Có người tối nào cũng đi đâu đó, sáng về phờ phạc…',
    title: 'Nghề bí mật',
    vary: ['ca sĩ phòng trà hát tối thứ bảy', 'nhà văn ký bút danh, sách bán khắp nơi', 'thầy võ từng vô địch toàn quốc', 'nghệ sĩ cải lương một thời'],
    clues: [
      clue('Đi tối về khuya', 'bridge', { tier: 2 }, 'night', ['A', 'bridge'], 22, [
        [1, 'Ủa {A}, diện đẹp vậy đi đâu đó?', 2, 'talk'],
        [0, 'Đi… đi công chuyện chút.', 7.5, 'laugh'],
        [-1, '(thì thầm) Tối nào cũng đi, khuya lơ mới về…', 13, 'talk'],
      ], { mode: 'hide' }),
      clue('Dáng nghệ sĩ', 'A', { talks: 3, after: 1 }, 'cafe', ['A'], 20, [
        [0, '(cất giọng) Tình ơi… la la la…', 0.5, 'laugh'],
        [-1, 'Giọng hay dữ vậy! Nghề gì vậy?', 7, 'talk'],
        [0, 'Tui hả? Làm chút nghề tay trái cho vui thôi.', 12, 'laugh'],
      ], { mode: 'pass', enter: 5 }),
      clue('Lộ nghề', 'kin:A', { tier: 2, after: 2 }, 'home', ['kin:A', 'A'], 22, [
        [0, 'Người ta hỏi hoài, sao không nói mình là {x}?', 2, 'talk'],
        [1, 'Ngại lắm, ở xóm ai cũng biết thì mệt.', 8, 'laugh'],
        [-1, '(thì thầm) Trời… người nổi tiếng ở ngay xóm mình!', 14, 'talk'],
      ], { mode: 'hide' }),
    ],
    reveal: '{A} là {x}.',
    actions: [
      {
        id: 'show',
        label: 'Mời {A} tới quầy trổ tài',
        detail: 'Khách kéo tới coi.',
        result: 'Trổ tài ở quầy · khách kéo tới!',
        state: 'Đã mời {A} trổ tài ở quầy',
        effect: 'crowdbuy',
        scene: {
          actors: ['A'],
          dur: 24,
          place: 'street',
          lines: [
            [-1, 'Bà con ơi, nghệ sĩ của xóm mình nè!', 0.5, 'wave'],
            [0, 'Xin phép bà con, tui góp vui chút!', 5, 'laugh'],
            [0, '(hát) Một đời thương nhau, có nhau…', 10, 'wave'],
            [0, 'Cảm ơn bà con! Nhớ ủng hộ quầy nghen!', 16, 'laugh'],
          ],
        },
      },
    ],
  },
  {
    id: 'crush',
    roles: [
      { name: 'A', who: (r, c) => !r.female && adult(r) && !married(r, c) },
      { name: 'B', who: (r, c) => r.female && adult(r) && !married(r, c), test: otherUnit },
    ],
    hint: 'Có người hay ghé quầy đúng giờ một người khác ghé…',
    title: 'Tương tư',
    vary: ['cả năm nay', 'từ hồi Tết', 'từ bữa gặp ở quầy'],
    clues: [
      clue('Ghé cùng giờ', 'bridge', { tier: 2 }, 'cafe', ['B', 'A'], 20, [
        [0, 'Cho em ly trà đá.', 2, 'talk'],
        [1, 'Cho… cho anh ly trà đá luôn.', 6.5, 'laugh'],
        [-1, '(thì thầm) Lần nào {B} ghé là {A} cũng ghé, trùng hợp ghê…', 11.5, 'talk'],
      ], { mode: 'hide' }),
      clue('Hỏi thăm', 'A', { talks: 3, after: 1 }, 'street', ['A'], 18, [
        [0, '{B} bữa nay có ghé không em?', 0.5, 'talk'],
        [-1, 'Chưa thấy anh. Chi vậy?', 5.5, 'talk'],
        [0, 'À… hỏi vậy thôi.', 10, 'laugh'],
      ]),
      clue('Thầm thương', 'kin:A', { tier: 2, after: 2 }, 'home', ['kin:A', 'A'], 22, [
        [0, 'Mày thương {B} {x} rồi đó, nói đại đi!', 2, 'laugh'],
        [1, 'Nói gì… người ta đâu có để ý.', 8, 'sad'],
        [0, 'Nhát vậy thì ế là phải!', 13.5, 'laugh'],
      ], { mode: 'hide' }),
    ],
    reveal: '{A} thương thầm {B} {x}.',
    actions: [
      {
        id: 'match',
        label: 'Mai mối {A} với {B}',
        detail: 'Hẹn hai người ra quầy.',
        result: 'Thành đôi! Sắp có đám hỏi',
        state: 'Đã mai mối {A} với {B} · thành đôi',
        effect: 'match',
        scene: {
          actors: ['A', 'B'],
          dur: 26,
          place: 'cafe',
          lines: [
            [-1, 'Hai người ngồi chung bàn nha, quen nhau đi.', 0.5, 'talk'],
            [0, 'Em… anh mời em ly nước.', 5.5, 'talk'],
            [1, 'Hì… cảm ơn anh.', 10, 'laugh'],
            [0, 'Mai… mai đi cà phê với anh nha?', 15, 'talk'],
            [1, 'Ừ.', 20, 'laugh'],
          ],
        },
      },
    ],
  },
  {
    id: 'hui',
    roles: [{ name: 'A', who: (r) => notKid(r) && r.female && r.talkative > 0.4 }],
    hint: 'Có bà cuối tháng nào cũng đi gom tiền…',
    title: 'Chủ hụi',
    vary: ['hụi hai chục phần', 'hụi chết mỗi tháng', 'hụi sống lãi cao'],
    clues: [
      clue('Gom tiền cuối tháng', 'bridge', { tier: 2 }, 'market', ['A', 'bridge'], 22, [
        [0, 'Cuối tháng rồi, gom phần hụi nha mấy chị!', 0.5, 'wave'],
        [1, 'Đây nè {A}, đủ phần tháng này.', 5.5, 'talk'],
        [0, 'Ghi sổ rồi nha. Kỳ sau tới lượt hốt!', 10.5, 'laugh'],
        [-1, '(đi ngang) Hụi hả? Cả chợ chơi luôn ta…', 16, 'talk'],
      ], { mode: 'pass', enter: 10 }),
      clue('Làm chủ hụi', 'A', { talks: 3, after: 1 }, 'market', ['A'], 20, [
        [0, 'Tui làm {x}, bà con tin tui lắm.', 0.5, 'laugh'],
        [-1, 'Có khi nào bể hụi không cô?', 6, 'talk'],
        [0, 'Làm ăn phải có chữ tín con à.', 11, 'talk'],
      ]),
    ],
    reveal: '{A} làm chủ {x} cả xóm chơi.',
    actions: [{ id: 'join', label: 'Chơi hụi với {A}', detail: '', cost: 1000, result: '', state: 'Đã vô hụi với {A}', effect: 'hui:1300:7' }],
  },
  {
    id: 'land',
    roles: [
      { name: 'A', who: (r, c) => adult(r) && c.kin.hasSiblings(r.id) },
      { name: 'B', derive: (c) => c.kin.siblingsOf(c.cast.A)[0] ?? null },
    ],
    hint: 'Có hai anh em ruột không nhìn mặt nhau…',
    title: 'Anh em tranh chấp',
    vary: ['miếng đất hương hỏa', 'căn nhà ba má để lại', 'tiền đền bù giải tỏa'],
    clues: [
      clue('Không nhìn mặt', 'bridge', { tier: 2 }, 'home', ['A', 'B'], 22, [
        [0, '', 1, 'angry'],
        [1, 'Tui thắp nhang xong rồi, tui về trước.', 2.5, 'angry'],
        [0, 'Về thì về.', 8, 'angry'],
        [-1, '(thì thầm) Giỗ ba má mà hai anh em không nhìn mặt nhau…', 13, 'talk'],
      ], { mode: 'hide' }),
      clue('Vì tài sản', 'A', { tier: 3, after: 1 }, 'back', ['A'], 20, [
        [0, 'Chuyện {x}… nói ra thêm buồn.', 0.5, 'sad'],
        [-1, 'Anh em ruột mà anh.', 6, 'talk'],
        [0, 'Ruột mà còn giành nhau, người ngoài cười cho.', 10.5, 'sad'],
      ]),
    ],
    reveal: '{A} và {B} giận nhau vì {x}.',
    actions: [
      {
        id: 'mediate',
        label: 'Hòa giải {A} và {B}',
        detail: 'Hẹn hai người ra quầy.',
        result: 'Anh em làm hòa',
        state: 'Đã hòa giải {A} và {B}',
        effect: 'bond',
        scene: {
          actors: ['A', 'B'],
          dur: 26,
          place: 'home',
          lines: [
            [-1, 'Anh em ruột mà, ngồi nói chuyện chút nha.', 0.5, 'talk'],
            [0, '…Lâu rồi hen.', 5.5, 'sad'],
            [1, 'Ừ. Chuyện {x}… chia đôi đi.', 10.5, 'talk'],
            [0, 'Ừ, ba má trên đó cũng vui.', 16, 'hug'],
          ],
        },
      },
    ],
  },
];
