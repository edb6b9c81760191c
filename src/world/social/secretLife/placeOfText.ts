// Where a scene about a text takes place: the first keyword group found decides.

const PLACES: ReadonlyArray<[string, readonly string[]]> = [
  ['bedroom', ['nhắn tin', 'điện thoại', 'gọi điện', 'zalo']],
  ['cafe', ['quán', 'cà phê', 'cafe', 'nhậu', 'ăn uống', 'bia']],
  ['market', ['chợ', 'hụi', 'buôn bán', 'sạp']],
  ['temple', ['chùa', 'cúng', 'nhang', 'lễ phật', 'rằm']],
  ['park', ['công viên', 'tập thể dục', 'đi bộ', 'chạy bộ']],
  ['office', ['ngân hàng', 'vay', 'nợ nần', 'công ty', 'sếp', 'văn phòng', 'hồ sơ']],
  ['back', ['khuya', 'lén', 'hẻm', 'sau nhà', 'ngồi riêng', 'đi đêm']],
  ['home', ['nhà', 'vợ', 'chồng', 'con cái', 'bếp', 'tự thú', 'thú nhận', 'gia đình', 'anh em', 'chị em']],
];

export function placeOfText(text: string): string {
  const lower = text.toLowerCase();
  return PLACES.find(([, words]) => words.some((w) => lower.includes(w)))?.[0] ?? 'street';
}
