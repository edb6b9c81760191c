// The office towers' own lines: what the staff upstairs say alone, the
// two-line exchanges of colleagues, and the test kitchen's lines by stall.
// Blanks: {s} the stall's short name in lower case, {boss} the player's
// name, {co} a colleague's name.

/** Lines of a tenant alone, by act. */
export const towerLines: Readonly<Record<string, readonly string[]>> = {
  'tower.count': [
    'Đếm hoài thiếu đúng 20 nghìn… ai ăn chặn đây!',
    'Tiền này dính mỡ {s} hết trơn!',
    'Tờ 500 nghìn này nhìn giả giả sao á…',
    'Đếm xong đi nhậu, sếp hỏi nói đang kiểm kê!',
  ],
  'tower.phone': [
    'Alô em hả? Anh đang họp… họp với cái giường!',
    'Mẹ ơi con đang làm… làm biếng!',
    'Ủa ai cho số tui vậy? Tui hông mua bảo hiểm!',
    'Tối nay nhậu hông? Nói vợ là tăng ca nha!',
  ],
  'tower.boxes': [
    'Thùng này nặng như tâm trạng thứ Hai!',
    'Ai giấu gói mì trong thùng {s} vậy trời?',
    'Khuân xong cái này là gãy lưng, sếp đền nha!',
  ],
  'tower.eat': [
    'Cơm hộp gì toàn mỡ, ăn xong chỉ muốn ngủ!',
    'Ăn lẹ lẹ, sếp lên là toi!',
    'Bán {s} cả ngày mà giờ ăn cơm hộp, đời!',
  ],
  'tower.nap': [
    'Zzz… sếp đừng lên… zzz',
    'Khò… khò… trúng số rồi… khò…',
    'Zzz… em hông có ăn vụng… zzz',
  ],
  'tower.wipe': [
    'Lau kính thấy rõ ông hàng xóm cởi trần luôn!',
    'Chim ị lên kính nữa rồi, xui!',
    'Lau sạch cho người ta nhìn vô thấy mình đẹp!',
  ],
  'tower.water': [
    'Cây sếp quý hơn nhân viên nữa!',
    'Tưới cho nó xanh, chứ lương tui thì héo!',
  ],
  'tower.chat': [
    'Nhìn con nhỏ chạy xe đỏ kìa, như ma đuổi!',
    'Ông kia đội nón bảo hiểm ngược kìa trời!',
    'Tui mà trúng số là nghỉ làm ngay tối nay!',
    'Chị {co} trang điểm như đi đám cưới.',
  ],
  'tower.paper': [
    'Máy in kẹt giấy nữa rồi, đá nó một cái!',
    'Đóng mộc cái rụp — ký tên như ký autograph!',
    'In hoá đơn mỏi tay luôn…',
    'Giấy tờ thuế má nhức đầu quá trời!',
    'Photo 50 bản mà máy nó in 3 bản rồi nghỉ!',
  ],
  'tower.selfie': [
    'Chụp tấm sống ảo cái đã!',
    'Góc này lên hình ốm hơn nè!',
    'Đăng story: đi làm mà như đi chơi!',
    'Tạch tạch… tấm nữa, nhắm mắt rồi!',
  ],
};

/** A first line and its reply. */
export type Exchange = readonly [line: string, reply: string];

/** Two colleagues meeting. */
export const towerGossip: readonly Exchange[] = [
  ['Sếp {boss} bữa nay mặc quần ngược mà hông ai dám nói.', 'Kệ ổng, lương tháng này còn chưa đưa đủ!'],
  ['{co} dưới quầy có bồ rồi, sáng nào cũng cười một mình.', 'Bồ gì, ông giao hàng đó có vợ rồi á!'],
  ['Ông bán vé số dưới kia nhìn tui hoài à.', 'Ổng nhìn dĩa {s} trên tay bà đó, đừng tưởng bở!'],
  ['Nghe đồn sếp sắp tăng lương.', 'Tăng giờ làm thì có, tăng lương thì mơ đi!'],
  ['Bà tạp hoá bên kia chửi chồng nguyên buổi sáng.', 'Chửi vậy mà tối nào cũng ôm nhau ra ban công!'],
  ['{co} đi vệ sinh gì mà nửa tiếng chưa ra.', 'Lướt TikTok trong đó chứ gì nữa!'],
  ['Khách hồi nãy ăn ba dĩa rồi xin bớt giá.', 'Ăn như voi mà trả như mèo!'],
  ['Ông hàng xóm tầng trên tập thể dục cởi trần.', 'Bụng sáu múi… sáu múi mỡ đó bà!'],
  ['Sếp {boss} hỏi ai ăn vụng {s} trong kho.', 'Suỵt… em ăn có hai phần thôi mà.'],
  ['Dì hủ tiếu gõ giàu lắm, có mấy căn biệt thự.', 'Giàu vậy mà bớt năm nghìn hông chịu!'],
  ['Ông công an phường ghé ăn mà hổng trả tiền.', 'Ghi sổ nợ đi, ghi mực đỏ cho ổng sợ!'],
  ['{co} nói sếp đẹp trai.', 'Nó muốn xin nghỉ phép chứ gì!'],
];

/** Two colleagues arguing. */
export const towerQuarrels: readonly Exchange[] = [
  ['Ai lấy hộp cơm của tui trong tủ lạnh?!', 'Ghi tên đâu mà biết của ai! Ăn rồi đó, sao?'],
  ['Mày lại xài sạc điện thoại của tao!', 'Sạc của công ty chứ của mày hồi nào!'],
  ['Trực ca tối nay tới lượt mày nha!', 'Lượt mày! Tuần rồi tao trực hai đêm rồi!'],
  ['Ai bật máy lạnh 16 độ vậy, lạnh muốn chết!', 'Nóng muốn chảy mỡ mà còn than lạnh!'],
  ['Sao mày méc sếp tao đi trễ?', 'Tao méc hồi nào! Camera nó quay chứ bộ!'],
];

/** Two colleagues fighting. */
export const towerFights: readonly Exchange[] = [
  ['Dám giành khách của tao hả?!', 'Khách nó chọn tao, ghen hả?!'],
  ['Trả cái áo mưa đây!', 'Của tao! Có ghi tên nè!'],
  ['Nói xấu tao với sếp nữa đi!', 'Buông ra! Rách áo tao rồi!'],
];

/** What the test kitchen cooks with. */
export type CraftProp = 'pot' | 'cup' | 'bread' | 'bowl' | 'fryer';

/** A cook testing the stall's dish: the prop and the lines, by stall id; other stalls have no craft scene. */
export const craftActs: Readonly<Record<string, { prop: CraftProp; texts: readonly string[] }>> = {
  xoi: { prop: 'pot', texts: ['Nồi xôi gấc đỏ au nè, thơm lừng!', 'Gói lá chuối mỏi tay quá trời!', 'Hông xôi mà cháy là sếp la!'] },
  caphe: { prop: 'cup', texts: ['Rang cà phê khói um cả tầng!', 'Vẽ trái tim lên ly mà ra con gà…', 'Phin này nhỏ giọt chậm như lương tăng!'] },
  banhmi: { prop: 'bread', texts: ['Lò bánh mì nóng muốn xỉu!', 'Bánh ra lò giòn rụm nè!', 'Pa tê nhà làm, ăn là ghiền!'] },
  che: { prop: 'pot', texts: ['Nấu chè đậu đỏ mà khét rồi…', 'Nước cốt dừa béo ngậy nè!', 'Khuấy chè mỏi tay như chèo thuyền!'] },
  comtron: { prop: 'bowl', texts: ['Trộn cơm kiểu Hàn, thêm kim chi!', 'Cay xé lưỡi mà khách vẫn gọi thêm!', 'Chiên trứng lòng đào cho đẹp!'] },
  nuocmia: { prop: 'cup', texts: ['Máy ép mía kêu rè rè cả ngày!', 'Thêm tắc cho chua chua nè!', 'Đá bào nhiều, mía ít — bí mật nghề!'] },
  cavien: { prop: 'fryer', texts: ['Chảo dầu bắn tứ tung, rát tay!', 'Cá viên nổ lụp bụp nè!', 'Tương ớt pha đậm vô!'] },
  banhtrangtron: { prop: 'bowl', texts: ['Trộn bánh tráng: bò khô, trứng cút, sa tế!', 'Ớt nhiều cho mấy bạn học sinh khóc!', 'Bịch này đầy ú nè!'] },
  bapxao: { prop: 'fryer', texts: ['Bắp xào bơ thơm cả xóm!', 'Hành phi giòn rụm, thêm tôm khô!', 'Chảo bắp nổ lách tách!'] },
};
