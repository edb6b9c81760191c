import { Lcg } from '../../shared';
import type { AgeGroup, Resident } from './Resident';

export const RESIDENT_COUNT = 2500;
export const residentSeed = 20260926;

export const residentFemaleNames: readonly string[] = [
  'Lan', 'Hoa', 'Mai', 'Hương', 'Thảo', 'Trang', 'Linh', 'Ngọc', 'Vy', 'Yến',
  'Hằng', 'Nhung', 'Thư', 'Phương', 'Tuyết', 'Diễm', 'Loan', 'Hạnh', 'Oanh', 'Trinh',
  'Nga', 'Dung', 'Huệ', 'Liên', 'My', 'Nhi', 'Quyên', 'Tâm', 'Uyên', 'Vân',
  'Xuân', 'Kiều', 'Ánh', 'Châu', 'Giang', 'Hiền', 'Khánh', 'Ly', 'Thu', 'Cúc',
];

export const residentMaleNames: readonly string[] = [
  'Tuấn', 'Hùng', 'Dũng', 'Nam', 'Minh', 'Phúc', 'Khoa', 'Long', 'Tài', 'Hải',
  'Sơn', 'Quân', 'Bảo', 'Tâm', 'Lộc', 'Thắng', 'Hiếu', 'Vinh', 'Tavin', 'Đạt',
  'Duy', 'Hoàng', 'Huy', 'Kiên', 'Lâm', 'Nghĩa', 'Phong', 'Quang', 'Tín', 'Toàn',
  'Trí', 'Trung', 'Tú', 'Việt', 'Vũ', 'Thành', 'Hậu', 'Nhân', 'Sang', 'Tùng',
];

export const residentShirts: readonly number[] = [
  0xf2b8a2, 0xa8d5c2, 0xc9d6ea, 0xf3c64b, 0xe7c6de, 0xffffff, 0x7fb6d9, 0xd9544d,
  0x4e8b46, 0x3f7fb5, 0x8b6cc4, 0xf08a4b, 0x2e2a28, 0xe0b354, 0x9ad0c2, 0xf4a3b4,
];

/** Hair by age and sex; a repeated entry doubles its chance. */
export const residentHair: Readonly<Record<AgeGroup, { female: readonly string[]; male: readonly string[] }>> = {
  elder: { female: ['bun', 'hairLong', 'bun'], male: ['bald', 'hair', 'bald'] },
  kid: { female: ['ponytail', 'hairLong', 'bun'], male: ['hair', 'cap', 'curly'] },
  adult: {
    female: ['hairLong', 'bun', 'ponytail', 'hairLong', 'curly'],
    male: ['hair', 'hairNeat', 'curly', 'hair', 'cap'],
  },
};

const maxFriends = 10;
const NO_HOUSEHOLD: readonly number[] = [];

function ageFor(draw: number): AgeGroup {
  if (draw < 0.2) return 'kid';
  if (draw < 0.83) return 'adult';
  return 'elder';
}

/**
 * The street's residents, the same on every run for the same house keys and seed.
 * The draws must stay in exactly this order: every later resident depends on them.
 */
export function generateResidents(houseKeys: readonly string[], seed = residentSeed): Resident[] {
  const rand = new Lcg(seed);
  const residents: Resident[] = [];
  for (let id = 1; id <= RESIDENT_COUNT; id++) {
    const age = ageFor(rand.next());
    const female = rand.next() < 0.52;
    const hair = rand.pick(residentHair[age][female ? 'female' : 'male']);
    // With no houses no draw is made at all, which shifts every later draw.
    const home = houseKeys.length > 0 && rand.next() < 0.12 ? rand.pick(houseKeys) : null;
    const name = rand.pick(female ? residentFemaleNames : residentMaleNames);
    const shirt = rand.pick(residentShirts);
    const talkative = rand.next();
    const grumpy = rand.next() * rand.next();
    const generous = rand.next();
    residents.push({ id, name, female, age, home, hair, shirt, talkative, grumpy, generous, friends: [] });
  }

  const households = new Map<string, number[]>();
  for (const resident of residents) {
    if (resident.home === null) continue;
    const members = households.get(resident.home);
    if (members) members.push(resident.id);
    else households.set(resident.home, [resident.id]);
  }

  for (const resident of residents) {
    // Housemates first, then those met, each once: every draw is made even once the list is full.
    const friends: number[] = [];
    const household = resident.home === null ? NO_HOUSEHOLD : households.get(resident.home)!;
    for (let i = 0; i < household.length && friends.length < maxFriends; i++) if (household[i] !== resident.id) friends.push(household[i]);
    const attempts = 2 + Math.floor(rand.next() * 5);
    for (let i = 0; i < attempts; i++) {
      const other = residents[Math.floor(rand.next() * residents.length)];
      if (other.id === resident.id || other.age !== resident.age) continue;
      if (friends.length < maxFriends && !friends.includes(other.id)) friends.push(other.id);
    }
    resident.friends = friends;
  }
  return residents;
}
