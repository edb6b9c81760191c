// The eight lessons of the ward health station's food-safety training: the
// points and references each lesson card shows, and who is called forward.

import type { Lesson } from './classDef';

const law = 'Luật An toàn thực phẩm 2010';

export const foodSafetyLessons: readonly Lesson[] = [
  {
    title: 'Giấy tờ của quán',
    q: 'Quán có mặt bằng cần những giấy gì về an toàn thực phẩm?',
    talk: [
      'Quán có mặt bằng, có đăng ký kinh doanh thì phải có giấy chứng nhận đủ điều kiện an toàn thực phẩm.',
      'Gánh hàng rong không cần giấy đó, nhưng vẫn phải giữ đủ điều kiện vệ sinh.',
    ],
    points: [
      'Cơ sở có mặt bằng và đăng ký kinh doanh cần giấy chứng nhận cơ sở đủ điều kiện an toàn thực phẩm, hiệu lực 3 năm, xin cấp lại trước khi hết hạn 6 tháng.',
      'Thức ăn đường phố không cần giấy chứng nhận nhưng phải bảo đảm điều kiện vệ sinh.',
      'Chủ quán và người trực tiếp chế biến phải được tập huấn, có tên trong danh sách hoặc có giấy xác nhận kiến thức.',
    ],
    source: `${law} Đ.34, Đ.36; Nghị định 15/2018/NĐ-CP Đ.11, Đ.12; Nghị định 155/2018/NĐ-CP`,
  },
  {
    title: 'Sức khoẻ và trang phục người nấu',
    q: 'Người đứng bếp phải lưu ý gì về sức khoẻ, trang phục?',
    talk: ['Người đang bệnh truyền nhiễm thì phải nghỉ đứng bếp cho tới khi khỏi hẳn.', 'Mũ, khẩu trang, móng tay cắt ngắn — khách nhìn vô là yên tâm.'],
    points: [
      'Người mắc tả, lỵ, thương hàn, viêm gan A, E, viêm da nhiễm trùng, lao phổi hay tiêu chảy cấp không được trực tiếp chế biến.',
      'Người nấu đội mũ, đeo khẩu trang, cắt ngắn móng tay, đeo găng khi bốc thức ăn chín.',
      'Không ăn uống, hút thuốc, khạc nhổ nơi chế biến; không đeo đồng hồ, vòng tay khi làm.',
    ],
    source: `${law} Đ.19; Nghị định 15/2018/NĐ-CP; Quyết định 1246/QĐ-BYT ngày 31/3/2017`,
    answer: 'Đội mũ, đeo khẩu trang, bốc đồ chín thì đeo găng tay ạ!',
  },
  {
    title: 'Giữ sạch và rửa tay',
    q: 'Khi nào phải rửa tay? Mời một anh chị ra làm mẫu!',
    talk: ['Rửa tay với xà phòng trước khi làm, trong lúc nấu và sau khi đi vệ sinh.', 'Chén bát rửa xong phải để khô ráo, dụng cụ lau sạch mỗi ngày.'],
    points: [
      'Rửa tay trước khi chế biến, thường xuyên trong lúc nấu và sau khi đi vệ sinh.',
      'Làm sạch mọi bề mặt, dụng cụ; chén bát rửa xong để khô ráo.',
      'Bếp phải có chỗ rửa tay và nhà vệ sinh.',
    ],
    source: `${law} Đ.19, Đ.20; Năm chìa khoá an toàn thực phẩm của WHO (giữ sạch)`,
    demo: 'wash',
  },
  {
    title: 'Để riêng sống và chín',
    q: 'Làm sao để đồ sống không làm bẩn đồ chín?',
    talk: ['Bếp đi một chiều: đồ sống vào một đầu, đồ chín ra đầu kia.', 'Dao thớt, thau rổ của đồ sống và đồ chín phải riêng.'],
    points: [
      'Bố trí bếp một chiều để đồ sống không đi ngang đồ chín.',
      'Dao, thớt, thau, hộp đựng riêng cho đồ sống và đồ chín.',
      'Đồ sống đựng hộp có nắp, để xa thức ăn ăn liền.',
    ],
    source: `${law} Đ.19; Quyết định 1246/QĐ-BYT ngày 31/3/2017; Năm chìa khoá an toàn thực phẩm của WHO (để riêng sống và chín)`,
    answer: 'Dao thớt riêng, đồ sống đựng hộp có nắp, để riêng với đồ chín ạ!',
  },
  {
    title: 'Nguyên liệu rõ nguồn gốc, nước sạch',
    q: 'Mua nguyên liệu cần kiểm tra những gì?',
    talk: ['Mua chỗ quen, có hoá đơn, có nguồn gốc rõ ràng.', 'Nhận hàng thì coi nhãn, hạn dùng, màu, mùi — không đạt thì trả lại.'],
    points: [
      'Chỉ mua nguyên liệu rõ nguồn gốc, giữ hoá đơn, chứng từ.',
      'Khi nhận hàng kiểm tra nhãn, hạn dùng, màu sắc, mùi vị; hàng không đạt thì loại hoặc trả lại.',
      'Dùng nước đạt chuẩn, rửa kỹ rau sống, không dùng thứ gì đã quá hạn.',
    ],
    source: `${law} Đ.10, Đ.19; Nghị định 15/2018/NĐ-CP; Năm chìa khoá an toàn thực phẩm của WHO (nước và nguyên liệu an toàn)`,
  },
  {
    title: 'Nấu chín, giữ nhiệt độ an toàn',
    q: 'Đồ ăn nấu xong để được bao lâu?',
    talk: ['Thịt, gà, trứng, hải sản phải nấu chín kỹ, tới khoảng 70 độ ở giữa miếng.', 'Đồ chín không để ngoài quá 2 tiếng; rã đông trong tủ mát chứ đừng để ngoài.'],
    points: [
      'Nấu chín kỹ thịt, gia cầm, trứng, hải sản (khoảng 70°C ở giữa).',
      'Thức ăn chín không để ở nhiệt độ thường quá 2 giờ.',
      'Giữ nóng trên 60°C hoặc lạnh dưới 5°C; không rã đông ở nhiệt độ thường; đồ thừa hâm lại thật kỹ.',
    ],
    source: `${law} Đ.19; Quyết định 1246/QĐ-BYT ngày 31/3/2017; Năm chìa khoá an toàn thực phẩm của WHO (nấu chín, giữ ở nhiệt độ an toàn)`,
    answer: 'Giữ nóng trên 60 độ hoặc làm lạnh dưới 5 độ ạ!',
  },
  {
    title: 'Bày bán, côn trùng, rác và cống',
    q: 'Bày thức ăn ra bán cần chú ý gì?',
    talk: ['Thức ăn bày bán phải có tủ kính hoặc đậy kín, để cao khỏi mặt đất.', 'Thùng rác có nắp, đổ mỗi ngày; cống rãnh thông, có nắp đậy.'],
    points: [
      'Bày thức ăn trong tủ kính hoặc đậy kín, cao hơn mặt đất.',
      'Không để ruồi, gián, chuột vào nơi chế biến và bày bán.',
      'Thùng rác có nắp, đổ hằng ngày; cống thoát nước thông, có nắp đậy.',
    ],
    source: `${law} Đ.19, Đ.20; Nghị định 115/2018/NĐ-CP (sửa đổi bởi Nghị định 124/2021/NĐ-CP)`,
  },
  {
    title: 'Kiểm thực 3 bước và lưu mẫu',
    q: 'Kiểm thực ba bước là gì?',
    talk: ['Kiểm tra trước khi nấu, trong khi nấu và trước khi dọn ra — bước nào cũng ghi sổ.', 'Bữa từ 30 suất trở lên thì phải lưu mẫu thức ăn.'],
    points: [
      'Trước khi chế biến: kiểm tra nguyên liệu, giấy tờ, nhãn mác và cảm quan.',
      'Trong khi chế biến: vệ sinh người nấu, dụng cụ, bếp, giờ bắt đầu và kết thúc từng món; trước khi ăn: suất ăn, dụng cụ, che đậy, nếm thử — đều ghi vào sổ.',
      'Bữa từ 30 suất trở lên lưu mẫu: thức ăn đặc ít nhất 100 g, lỏng ít nhất 150 ml, giữ ở 2–8°C ít nhất 24 giờ.',
    ],
    source: 'Quyết định 1246/QĐ-BYT ngày 31/3/2017 (hướng dẫn kiểm thực ba bước và lưu mẫu thức ăn); Nghị định 67/2016/NĐ-CP (sửa đổi bởi Nghị định 155/2018/NĐ-CP)',
  },
];
