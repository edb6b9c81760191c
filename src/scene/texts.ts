// The scene's own texts: signs on the street and the words of its reactions.

export const sceneTexts = {
  streetName: 'Đ. Hoa Sữa',
  busStop: 'TRẠM XE BUÝT',
};

export const propTexts = {
  bellLabel: 'ui:Chuông có chuyện',
  doorLabel: 'storyDoor',
  offerComing: 'Tới mời làm ăn — chờ chút!',
  storyComing: 'Có chuyện muốn kể — đang tới quầy!',
  standeeGood: 'NGON',
  standeeCheap: 'RẺ',
};

export const interiorTexts = {
  backroom: (host: string) => `Gian sau nhà ${host}`,
  living: (host: string) => `Phòng khách nhà ${host}`,
  inside: (host: string) => `Trong nhà ${host}`,
  lookAround: 'Nhìn quanh xem… (chạm vào đồ vật)',
  leave: 'Ra về',
};

export const yardTexts = { parking: 'P', policeOnly: 'XE CÔNG AN' };

export const boardTexts = {
  title: 'BẢNG TIN KHU PHỐ',
  raid: ['HÔM NAY RA QUÂN', 'lập lại trật tự lòng lề đường, vỉa hè.', 'Đề nghị bà con dẹp gọn bàn ghế!'],
  notices: [
    ['Lịch thu gom rác:', '17h – 19h hằng ngày.', 'Bỏ rác đúng giờ, đúng chỗ.'],
    ['Họp tổ dân phố', '19h tối Chủ nhật', 'tại nhà văn hoá khu phố.'],
    ['Tiêm chủng mở rộng', 'sáng thứ Bảy', 'tại trạm y tế phường.'],
  ],
};
