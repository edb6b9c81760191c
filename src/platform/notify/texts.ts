// The texts of the local notifications and of the come-back nudges.

/** A notification's title and body. */
export interface NotifyText {
  title: string;
  body: string;
}

const roundUp = (debt: number): number => Math.ceil(debt);

export const notifyTexts = {
  away: {
    debt: (days: number, debt: number): NotifyText => ({
      title: 'Nợ đại lý sắp tới hạn!',
      body: `Còn ${days} ngày để trả ${roundUp(debt)}k — quay lại bán vé trả nợ nhé.`,
    }),
    summary: (day: number): NotifyText => ({
      title: 'Bảng tổng kết đang chờ',
      body: `Ngày ${day} đã dọn hàng — xem lãi lỗ rồi mở hàng ngày mới.`,
    }),
    draw: { title: 'Sắp xổ số 16h15', body: 'Vé chưa bán sẽ thành vé ế — quay lại bán cho kịp!' },
    plain: { title: 'Quenvale', body: 'Quầy vẫn chờ bạn quay lại.' },
  },
  drawn: (wins: number): NotifyText => ({
    title: 'Đã xổ số 16h15!',
    body: wins > 0 ? `${wins} vé bạn bán trúng thưởng — khách sắp quay lại lì xì.` : 'Kỳ này chưa ai trúng. Vé ế nhớ trả đại lý lúc 17h.',
  }),
  restocked: (qty: number): NotifyText => ({ title: 'Đại lý đã giao vé', body: `${qty} tờ vé số đã về tủ.` }),
  dayEnded: (day: number): NotifyText => ({ title: 'Hết ngày rồi!', body: `Bảng tổng kết ngày ${day} đã sẵn sàng.` }),
  debtDue: (days: number, debt: number): NotifyText => ({
    title: 'Nợ đại lý sắp tới hạn!',
    body: `Còn ${days} ngày để trả ${roundUp(debt)}k.`,
  }),
} as const;

/** Nudges of the stories, by story id; placeholders are filled from the story's cast, then from the player's game. */
export const storyNudges: Readonly<Record<string, readonly NotifyText[]>> = {
  attic: [
    { title: 'TRỜI ƠI!!!', body: 'Tôi vừa vô tình thấy {cop} lén lên lầu nhà {lover} lúc 10 giờ tối. Rèm kéo vội. Vào xem ngay!' },
    { title: 'Căng rồi {me} ơi', body: '{wife} đứng chờ chồng trước cửa tới khuya. {cop} vẫn chưa về… mà xe thì đậu ở hẻm bên kia.' },
    { title: 'Gác tiệm sửa xe', body: 'Tiếng xóc đĩa trên gác tiệm {mechanic} to tới đầu hẻm. {gambler} vừa đi lên, mặt tái mét.' },
    { title: 'Nợ sòng tới hạn', body: '{gambler} bị hai thằng lạ mặt kè ra hẻm. {ricewife} chưa hay biết gì. Chạy ra coi!' },
  ],
  sisters: [
    { title: 'Hai căn sát vách', body: '{elder} vừa ném đồ qua tường nhà {younger}. Cả xóm ra đứng coi.' },
    { title: 'Sổ đỏ biến mất?!', body: 'Tay cò {broker} vừa lén vô nhà thờ, ra cầm theo một xấp giấy. {elder} chưa biết.' },
    { title: '{younger} khóc ngoài hẻm', body: 'Nghe nói {husband} nợ sòng, định bán luôn nhà thờ ba má. Ai cản đây?' },
  ],
  ticket: [
    { title: 'Vé trúng bị tráo!!!', body: '{oldman} lại đứng trước quầy, tay cầm tờ vé cũ run run. Ai đã tráo tờ trúng?' },
    { title: 'Tôi thấy rồi', body: '{peddler} vừa đổi vé ở đại lý bên kia cầu, túi phồng lên. Tờ đó của ai vậy?' },
  ],
};

export const neighbourNudges: readonly NotifyText[] = [
  { title: 'Oh my god', body: '{a} với {b} vừa cãi nhau giữa phố. Nghe đâu là vì… bạn. Về gấp!' },
  { title: '{a} lộ bí mật', body: '{a} vừa lỡ miệng kể một chuyện động trời trong xóm. Không nghe là tiếc cả đời.' },
  { title: '{a} giận thật rồi', body: 'Mấy bữa không ghé, {a} nói “thôi khỏi quen”. Về dỗ lẹ còn kịp.' },
  { title: '{b} nhắn riêng', body: '“Có chuyện này chỉ kể cho mình {me} thôi… ra quầy đi.”' },
  { title: 'Tin đồn về bạn', body: 'Cả hẻm đang đồn {me} bỏ quầy theo gái. {a} cãi giùm mà không ai tin.' },
];

export const gossipNudges: readonly NotifyText[] = [
  { title: 'TÔI VỪA THẤY!!!', body: 'Có người ngoại tình trên lầu 2 nhà mặt phố. Rèm vừa kéo vội. Vào xem ngay!' },
  { title: 'Lầu 3 có biến', body: 'Hai cái bóng trên ban công lúc nửa đêm. Một cái bóng… là người có vợ.' },
  { title: 'Công an phường??', body: 'Chiếc xe công an lại đậu trước nhà số 14 lúc 10 giờ tối. Lần thứ ba trong tuần.' },
  { title: 'Cháy sổ nợ!', body: 'Có người đốt sổ nợ trên sân thượng. Mùi khét tới đầu hẻm. Ai trốn nợ đây?' },
  { title: 'Máu chảy đầu hẻm', body: 'Hai ông xe ôm vừa đánh nhau vì một chỗ đậu. Livestream đang 2 nghìn mắt xem.' },
  { title: 'Lô đề bị bắt', body: 'Chủ tiệm tạp hoá bị công an bắt quả tang ghi đề ở xe hủ tiếu. Đang chối bay chối biến.' },
  { title: 'Nhậu gốc cây', body: 'Anh em thợ hồ nhậu say, đang kể xấu {me} rất to. Có cả tên thật luôn.' },
  { title: 'Máy lạnh sắp rơi', body: 'Cục máy lạnh lầu 3 kêu rột rẹt ngay trên đầu quầy của bạn. Ai đứng dưới đó?' },
];

export const debtNudges: readonly NotifyText[] = [
  { title: 'Nợ tới cửa rồi!!!', body: 'Nợ đại lý {debt}k, còn {days} ngày. Chị Hai đại lý đang mài dao… gọt xoài. Chắc vậy.' },
  { title: 'Chị Hai hỏi thăm', body: '“Em ơi, {debt}k đó, chị không vội đâu.” Chị vội lắm. Chị đứng trước quầy rồi.' },
];

export const stallNudges: readonly NotifyText[] = [
  { title: 'Quầy bị chiếm!', body: 'Quầy {stall} vắng chủ, có người lạ bày hàng ngay chỗ bạn. Ra đòi lại!' },
  { title: 'Khách bỏ đi hết', body: 'Khách xếp hàng trước quầy {stall}, không thấy chủ, quay sang mua bên kia. Đau.' },
];

/** The dish a stall is known by in a nudge; other stall ids stand as they are. */
export const stallDishNames: Readonly<Record<string, string>> = {
  caphe: 'cà phê',
  banhmi: 'bánh mì',
  xoi: 'xôi',
  che: 'chè',
  comtron: 'cơm trộn',
  nuocmia: 'nước mía',
  bapxao: 'bắp xào',
  cavien: 'cá viên',
  banhtrangtron: 'bánh tráng trộn',
};

export const nudgeFallbacks = {
  firstNeighbour: 'Bà hủ tiếu',
  secondNeighbour: 'Chú Tư',
  me: 'chủ quầy',
  stall: 'của bạn',
} as const;
