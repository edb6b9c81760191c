// The six cautionary stories of a failed first business that the opening
// prologue plays, one picked at random: their beats with the hero's line and
// mood, the effects a beat books, the collapse and the lesson.

export interface BankruptcyBeat {
  day: number;
  hour: number;
  mood: 'laugh' | 'happy' | 'surprised' | 'sad' | 'calm';
  say: string;
  /** Tickets taken on the agent's credit. */
  tickets?: number;
  /** A loan received (k). */
  cash?: number;
  /** A payable owed (k); with `cash`, its part beyond the loan is the interest. */
  debt?: number;
  /** Paid from cash as far as it goes, the rest borrowed (k). */
  cost?: number;
  note?: string;
}

export interface BankruptcyLesson {
  id: string;
  title: string;
  why: readonly [string, string, string];
  beats: readonly BankruptcyBeat[];
  collapse: readonly [string, string];
  lesson: string;
}

export const bankruptcyLessons: readonly BankruptcyLesson[] = [
  {
    id: 've',
    title: 'Ôm vé quá tay',
    why: ['Lấy vé theo cảm hứng, không theo sức bán', 'Vé ế trả lại chỉ được 80%', 'Nợ đại lý chồng lên từng ngày'],
    beats: [
      { day: 1, hour: 7.4, mood: 'laugh', say: 'Bán ngon quá! Lấy thêm 1.000 tờ, mai giàu to!', tickets: 1000, note: 'Lấy chịu 1.000 tờ vé' },
      { day: 1, hour: 16.4, mood: 'surprised', say: 'Sắp xổ rồi hả? Còn nguyên xấp chưa bán…' },
      { day: 1, hour: 17.3, mood: 'sad', say: 'Vé ế… trả lại chỉ được 80%.' },
      { day: 2, hour: 7.6, mood: 'happy', say: 'Hôm qua xui thôi! Lấy 2.000 tờ gỡ lại!', tickets: 2000, note: 'Lấy chịu 2.000 tờ vé' },
      { day: 2, hour: 10.8, mood: 'sad', say: 'Cả buổi sáng bán chưa nổi trăm tờ…' },
    ],
    collapse: ['Nợ đại lý mấy chục triệu…', 'Mình chỉ đếm vé, chưa từng đếm tiền.'],
    lesson: 'Nhập hàng theo sức bán — theo dõi tồn kho, giá vốn, công nợ phải trả.',
  },
  {
    id: 'sang',
    title: 'Sắm sửa cho sang',
    why: ['Mua sắm trước khi có khách', 'Tiền đồ nghề không tạo ra doanh thu', 'Hết vốn lưu động để nhập hàng'],
    beats: [
      { day: 1, hour: 8.2, mood: 'laugh', say: 'Làm ăn phải có mặt mũi! Mua dù lớn cho sang!', cost: 800, note: 'Mua dù lớn' },
      { day: 1, hour: 11, mood: 'happy', say: 'Thêm bộ bàn ghế inox, khách ngồi cho sướng!', cost: 1200, note: 'Mua bàn ghế inox' },
      { day: 1, hour: 15.2, mood: 'laugh', say: 'Biển hộp đèn nữa! Tối nhìn là thấy liền!', cost: 1500, note: 'Làm biển hộp đèn' },
      { day: 2, hour: 9, mood: 'happy', say: 'Vest mới, giày mới — chủ quầy phải bảnh!', cost: 2000, note: 'Mua vest, giày' },
      { day: 2, hour: 11.2, mood: 'sad', say: 'Khách vẫn chỉ mua một tờ… ghế trống trơn.' },
    ],
    collapse: ['Đồ đẹp đầy quầy mà trong két không còn đồng nào…', 'Mình tiêu tiền cho cái vẻ ngoài.'],
    lesson: 'Chi đầu tư phải tính hiệu quả — phân biệt tài sản, chi phí và dòng tiền.',
  },
  {
    id: 'vay',
    title: 'Vay nóng',
    why: ['Vay lãi ngày để mở rộng quá sớm', 'Lãi mẹ đẻ lãi con', 'Doanh thu không đủ trả góp'],
    beats: [
      {
        day: 1,
        hour: 8.8,
        mood: 'laugh',
        say: 'Vay 5 triệu góp ngày, mở rộng liền cho kịp người ta!',
        cash: 5000,
        debt: 6500,
        note: 'Vay nóng 5 triệu (phải trả 6,5 triệu)',
      },
      { day: 1, hour: 10.5, mood: 'happy', say: 'Nhập thêm nước ngọt, thuốc lá bán kèm!', cost: 3500, note: 'Nhập hàng bán kèm' },
      { day: 1, hour: 18, mood: 'calm', say: 'Góp lãi ngày đầu… cũng nặng ghê.', cost: 700, note: 'Góp lãi vay' },
      { day: 2, hour: 8.6, mood: 'surprised', say: 'Trễ một buổi mà phạt gấp đôi hả anh?', debt: 2000, note: 'Phạt trễ góp' },
      { day: 2, hour: 11, mood: 'sad', say: 'Họ đòi tới tận quầy… mắc cỡ quá.' },
    ],
    collapse: ['Vay để làm giàu, giờ làm để trả lãi…', 'Mình chưa từng tính lãi suất thật.'],
    lesson: 'Vay phải tính chi phí vốn — lãi vay là chi phí, nợ phải trả phải có kế hoạch.',
  },
  {
    id: 'nguoi',
    title: 'Thuê người ồ ạt',
    why: ['Thuê nhân viên khi chưa đủ khách', 'Lương ăn hết lãi gộp', 'Không đo năng suất từng người'],
    beats: [
      { day: 1, hour: 7.8, mood: 'laugh', say: 'Thuê ba bạn phụ bán cho khí thế!', note: 'Thuê 3 nhân viên' },
      { day: 1, hour: 12, mood: 'happy', say: 'Thêm người phát tờ rơi khắp phố luôn!', cost: 600, note: 'Thuê phát tờ rơi' },
      { day: 1, hour: 20.5, mood: 'surprised', say: 'Trả lương xong… còn có chút xíu vậy?', cost: 2400, note: 'Trả lương 4 người' },
      { day: 2, hour: 8.8, mood: 'calm', say: 'Chắc tại chưa đủ người, thuê thêm một bạn!', cost: 900, note: 'Tạm ứng lương' },
      { day: 2, hour: 11.2, mood: 'sad', say: 'Người đứng nhiều hơn khách…' },
    ],
    collapse: ['Lương trả không nổi, các bạn nghỉ hết rồi…', 'Mình thuê người trước khi có khách.'],
    lesson: 'Chi phí nhân công phải đi theo doanh thu — đọc báo cáo kết quả kinh doanh mỗi ngày.',
  },
  {
    id: 'trend',
    title: 'Chạy theo trend',
    why: ['Đổ tiền vào quảng cáo, livestream', 'Không đo được hiệu quả', 'Doanh thu không tăng như mơ'],
    beats: [
      { day: 1, hour: 9.5, mood: 'laugh', say: 'Livestream bán vé! Mua đèn, micro, điện thoại mới!', cost: 3500, note: 'Mua đồ livestream' },
      { day: 1, hour: 14.5, mood: 'happy', say: 'Chạy quảng cáo mạng xã hội, nổ đơn liền!', cost: 1200, note: 'Chạy quảng cáo' },
      { day: 2, hour: 8.4, mood: 'happy', say: 'Thuê người nổi tiếng quay một clip!', cost: 2000, note: 'Thuê quay clip' },
      { day: 2, hour: 10, mood: 'surprised', say: 'Livestream có… 3 người xem?' },
      { day: 2, hour: 11.3, mood: 'sad', say: 'Tiền quảng cáo nhiều hơn tiền bán vé…' },
    ],
    collapse: ['Mình chạy theo người ta mà quên đếm lời lỗ.', 'Không có số liệu thì chỉ là cảm giác.'],
    lesson: 'Mọi khoản chi phải đo hiệu quả — chi phí bán hàng so với doanh thu tăng thêm.',
  },
  {
    id: 'du',
    title: 'Nghe lời dụ dỗ',
    why: ["Góp vốn vào 'dự án' người lạ giới thiệu", 'Lãi hứa hẹn quá cao', 'Mất trắng khoản đầu tư'],
    beats: [
      { day: 1, hour: 10.8, mood: 'laugh', say: 'Góp vốn dự án, lãi 30% một tháng! Quá hời!', cost: 3000, note: "Góp vốn 'dự án'" },
      { day: 1, hour: 16.8, mood: 'happy', say: 'Anh ấy nói tuần sau là có lãi đầu tiên!' },
      {
        day: 2,
        hour: 8.2,
        mood: 'laugh',
        say: 'Góp thêm để lên cấp VIP, lãi 50%!',
        cost: 4000,
        debt: 3000,
        note: "Góp thêm 'cấp VIP' (mượn thêm)",
      },
      { day: 2, hour: 10, mood: 'surprised', say: 'Sao gọi hoài không được… khoá máy rồi?' },
      { day: 2, hour: 11.3, mood: 'sad', say: 'Nhóm chat giải tán… mất trắng rồi.' },
    ],
    collapse: ['Lãi cao bất thường là rủi ro bất thường…', 'Mình không biết đọc một bản báo cáo nào.'],
    lesson: 'Đầu tư phải thẩm định — góp vốn là tài sản rủi ro, không phải tiền chắc chắn quay về.',
  },
];
