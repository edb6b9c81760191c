/** Given names of the street's passers-by, 18 each, in this order. */
export const femaleGivenNames: readonly string[] = [
  'Lan', 'Hoa', 'Mai', 'Hương', 'Thảo', 'Trang', 'Linh', 'Ngọc', 'Vy',
  'Yến', 'Hằng', 'Nhung', 'Thư', 'Phương', 'Tuyết', 'Diễm', 'Loan', 'Hạnh',
];

export const maleGivenNames: readonly string[] = [
  'Tuấn', 'Hùng', 'Dũng', 'Nam', 'Minh', 'Phúc', 'Khoa', 'Long', 'Tài',
  'Hải', 'Sơn', 'Quân', 'Bảo', 'Tâm', 'Lộc', 'Thắng', 'Hiếu', 'Vinh',
];

/** A stable name for a person id, so the same id is always called the same. */
export function givenNameFor(id: number, female: boolean): string {
  const list = female ? femaleGivenNames : maleGivenNames;
  const mixed = Math.imul(id, 2654435761) >>> 0;
  return list[mixed % list.length];
}
