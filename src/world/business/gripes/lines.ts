// What landlords and the hero say in a gripe visit. Each cell holds two
// alternatives, one of which is picked with the world's random numbers.

import type { GripeAnswer, GripeCause } from './index';

type Pair = readonly [string, string];
/** By gripe level 0..2. */
type Levels = readonly [Pair, Pair, Pair];

export const landlordGripes: {
  cause: Readonly<Record<GripeCause, Levels>>;
  hero: Levels;
  demand: Levels;
  pick: Readonly<Record<GripeAnswer, string>>;
  reply: Readonly<Record<Exclude<GripeAnswer, 'talk'>, Pair>>;
  talkOk: Pair;
  talkFail: Pair;
} = {
  cause: {
    dirty: [
      [
        'Nè con, trước cửa nhà cô chú hôm qua rác vương hơi nhiều nha.',
        'Dọn dẹp giùm cái mặt tiền chút nghen, khách người ta nhìn vô.',
      ],
      ['Nhà mày dơ quá! Rác vương tới tận bậc thềm nhà tui rồi!', 'Kinh doanh kiểu này là hư hết mặt tiền nhà tui!'],
      ['Mặt tiền nhà tui thành bãi rác rồi! Hàng xóm chỉ trỏ tui kìa!', 'Tui cho thuê chớ đâu phải cho đổ rác! Hết chịu nổi rồi!'],
    ],
    raid: [
      ['Hôm bữa phường xuống trước nhà, cô chú cũng hơi ngại đó nha.', 'Lần sau bày biện gọn gọn, đừng lấn ra đường nghen.'],
      ['Phường xuống hốt đồ ngay trước cửa nhà tui, hàng xóm cười cho!', 'Lấn chiếm cho cố vô, giờ nhà tui mang tiếng theo!'],
      ['Lần này lần nữa phường xuống! Tên tui nằm trong biên bản luôn rồi đó!', 'Cho thuê mà rước hoạ vô nhà! Tui chịu hết nổi!'],
    ],
    wait: [
      ['Bữa cô ra mua mà chờ lâu quá, thôi về… hơi buồn đó nha.', 'Chủ nhà ra mua mà cũng phải xếp hàng dài vậy hả con?'],
      ['Tui ra mua mà chờ mòn mỏi rồi bỏ về, bộ tui là người dưng hả?', 'Chính chủ nhà mà bị bỏ đứng đó như cây cột!'],
      ['Tui ra mấy lần mà chẳng ai ngó tới! Coi tui ra gì không?', 'Người dưng còn được tiếp đàng hoàng hơn tui!'],
    ],
    late: [
      ['Tiền nhà tháng rồi hơi trễ nha con, cô chú cũng cần xoay.', 'Lần sau gửi đúng hẹn giùm cô chú nghen.'],
      ['Tiền nhà thì trễ, hỏi thì hẹn hoài! Tui sống bằng gì?', 'Hẹn lần hẹn lữa, tui hết tin nổi rồi!'],
      ['Trễ tiền nhà hoài vậy thì tui cho người khác thuê cho rồi!', 'Hứa lèo mấy lần rồi! Lần này tui không nói nhiều nữa!'],
    ],
    cold: [
      ['Lâu rồi không thấy ghé hỏi thăm cô chú một câu ha.', 'Thuê nhà cô chú mà dạo này lạ quá nha con.'],
      ['Thuê nhà tui mà mặt mũi cũng không thèm ghé hỏi thăm một câu!', 'Có tiền rồi quên luôn chủ nhà hả?'],
      ['Coi chủ nhà như người dưng! Vậy thì tính chuyện sòng phẳng đi!', 'Tình nghĩa gì nữa, giờ nói chuyện tiền bạc thôi!'],
    ],
  },
  hero: [
    ['Dạ dạ, con sơ ý, để con lo liền.', 'Dạ con xin lỗi cô chú, con sửa liền.'],
    ['Dạ… cô chú bớt giận, để con tính…', 'Dạ con biết lỗi rồi, cô chú nói sao con nghe vậy…'],
    ['Dạ… cô chú cho con nói một câu…', 'Trời ơi, cô chú bình tĩnh, mình thương lượng được mà…'],
  ],
  demand: [
    ['Thôi vầy: tháng tới tăng chút tiền nhà, hoặc con bù cho cô chú chút đỉnh.', 'Mình tính lại tiền nhà cho sòng phẳng nha con.'],
    [
      'Tui nói thẳng: một là tăng tiền nhà, hai là đền bù, không thì ngồi lại thương lượng!',
      'Giờ tính lại hết! Tiền nhà phải tăng, không thì đền bù cho tui!',
    ],
    [
      'Một là dọn đi trả nhà cho tui, hai là tăng tiền nhà, ba là đền bù — chọn liền!',
      'Hết thương lượng! Hoặc chịu giá mới, hoặc đền, hoặc dọn đi!',
    ],
  ],
  pick: {
    raise: 'Dạ, con chịu tăng tiền nhà theo ý cô chú.',
    pay: 'Dạ con gửi cô chú khoản này, mình giữ giá cũ nha.',
    talk: 'Cô chú ơi, cho con nói chuyện đàng hoàng một chút…',
    leave: 'Dạ… vậy con dọn đi, trả mặt bằng cho cô chú.',
  },
  reply: {
    raise: ['Ừ, vậy từ kỳ tới tính giá mới. Làm ăn cho đàng hoàng nghe!', 'Được, có trước có sau. Giữ sạch sẽ giùm tui.'],
    pay: ['Ừ, vậy thôi giữ giá cũ. Lần sau đừng để tui phải ra đây nữa.', 'Được rồi, thấy con cũng biết điều. Làm ăn tiếp đi.'],
    leave: ['Ừ, dọn gọn gàng trả lại như cũ nghe. Có duyên thì gặp lại.', 'Thôi, đường ai nấy đi cho êm. Dọn sạch sẽ giùm tui.'],
  },
  talkOk: [
    'Thôi… nói vậy thì tui cũng xuôi. Lần này bỏ qua, lần sau là không có đâu nha.',
    'Ừ, nể con ăn nói phải đạo. Giữ giá cũ, nhưng liệu hồn đó!',
  ],
  talkFail: ['Không có thương lượng gì hết! Hôm nay tui lấy lại mặt bằng!', 'Nói hoài không nghe! Tui kêu xe tới dọn liền!'],
};
