// The ten lessons of the accounting course, each with its picture and the
// legal references its card shows.

import type { Lesson } from './classDef';

const picture = (n: number) => `/khoa-ke-toan/bai-${n}.jpg`;

const lessons = [
  {
    title: 'Hệ thống tài khoản',
    q: 'Sổ cái có những loại tài khoản nào, các em biết không?',
    talk: ['Mỗi đồng tiền phải có chỗ ở của nó.', 'Tiền, hàng, nợ, vốn — tách bạch ra thì mới biết mình đang ở đâu.'],
    source: 'Luật Kế toán 2015 Đ.8 k3, Đ.22; TT 133/2016/TT-BTC Chương II (Đ.11–68) và Phụ lục 1 – Hệ thống tài khoản',
  },
  {
    title: 'Ghi sổ kép',
    q: 'Mỗi nghiệp vụ ghi mấy bên?',
    talk: ['Có vào là có ra, tiền không tự nhiên mọc.', 'Ghi hai bên thì sổ luôn cân — lệch là biết sai liền.'],
    source: 'TT 133/2016/TT-BTC: kết cấu Nợ/Có từng tài khoản (Chương II), Đ.83 k2 – Bảng cân đối tài khoản; Luật Kế toán Đ.26 k2',
  },
  {
    title: 'Phương trình kế toán',
    q: 'Tài sản bằng gì cộng gì?',
    talk: ['Két đầy chưa chắc là tiền của mình đâu nha.', 'Phải biết tiền đó từ nợ, từ vốn hay từ lời.'],
    source: 'Chuẩn mực kế toán VAS 01 đ.18; TT 133/2016/TT-BTC Đ.50 k1, Đ.81 (Tổng tài sản = Tổng nguồn vốn)',
  },
  {
    title: 'Doanh thu',
    q: 'Bán một ly cà phê thì ghi Nợ tài khoản nào?',
    talk: ['Bán được bao nhiêu phải ghi liền, đừng để cuối ngày nhớ nhớ quên quên.', 'Doanh thu là tiền bán hàng — chưa phải tiền lời.'],
    source: 'TT 133/2016/TT-BTC Đ.56, Đ.57 (TK 511), Đ.12 (TK 111); VAS 14 đ.10; VAS 01 đ.03, đ.06',
  },
  {
    title: 'Tồn kho, giá vốn',
    q: 'Hàng hư, hàng đổ tính vào đâu?',
    talk: ['Nhập hàng theo sức bán, đừng theo cảm hứng.', 'Cuối ngày đếm kho — thiếu bao nhiêu là tốn bấy nhiêu.'],
    source: 'Luật Kế toán 2015 Đ.40 (kiểm kê); TT 133/2016/TT-BTC Đ.22, Đ.62 k1 điểm c, Đ.20 (TK 1381); VAS 02 đ.24',
  },
  {
    title: 'Tiền lương',
    q: 'Lương chưa trả nằm ở tài khoản nào?',
    talk: ['Thuê người là cam kết trả lương mỗi ngày.', 'Nợ lương ba ngày là người ta nghỉ, nhớ giữ uy tín.'],
    source: 'TT 133/2016/TT-BTC Đ.42 – Tài khoản 334 Phải trả người lao động',
  },
  {
    title: 'Tài sản cố định',
    q: 'Mua quầy là chi phí hay tài sản?',
    talk: [
      'Đồ nghề giá trị lớn (từ 30 triệu, dùng trên một năm) là tài sản cố định, hao mòn dần; đồ nhỏ hơn là công cụ dụng cụ.',
      'Sắm sửa phải tính xem có ra thêm doanh thu không.',
    ],
    source: 'VAS 03 đ.06, đ.29; TT 45/2013/TT-BTC Đ.3 k1; TT 133/2016/TT-BTC Đ.31 (TK 211), Đ.32 (TK 214), Đ.25 (TK 153)',
  },
  {
    title: 'Công nợ',
    q: 'Nợ đại lý là phải trả hay phải thu?',
    talk: ['Lấy hàng chịu thì phải nhớ hạn trả.', 'Cho người khác mượn cũng là rủi ro, ghi sổ cho rõ.'],
    source: 'TT 133/2016/TT-BTC Đ.39, Đ.40 (TK 331), Đ.17 (TK 131), Đ.20 (TK 138)',
  },
  {
    title: 'Vốn chủ sở hữu',
    q: 'Tiền nhà đầu tư rót có phải doanh thu không?',
    talk: ['Vốn góp là tiền người ta tin mình.', 'Tiền mặt tăng nhưng quầy chưa lời thêm đồng nào đâu.'],
    source: 'TT 133/2016/TT-BTC Đ.50 k2, Đ.51 (TK 411), Đ.56 k1; VAS 01 đ.31 điểm a',
  },
  {
    title: 'Kết chuyển, khoá sổ',
    q: 'Cuối ngày kết chuyển về tài khoản nào?',
    talk: [
      'Cuối kỳ kết chuyển doanh thu, chi phí vào 911 để xác định kết quả, rồi kết chuyển lãi (lỗ) sang 421.',
      'Làm ăn có sổ sách thì mới lớn lên được.',
    ],
    source: 'TT 133/2016/TT-BTC Đ.68 (TK 911), Đ.55 (TK 421), Đ.90 k3; Luật Kế toán 2015 Đ.26 k6',
  },
] satisfies ReadonlyArray<Omit<Lesson, 'img'>>;

export const accountingLessons: readonly Lesson[] = lessons.map((lesson, i) => ({ ...lesson, img: picture(i + 1) }));
