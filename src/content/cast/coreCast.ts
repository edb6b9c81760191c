import type { Look } from '../../shared';
import type { Resident } from './Resident';

/** Core-cast ids lie above this, clear of generated residents and circle people. */
export const CAST_BASE = 9000;
export const buildingOwnerId = 9001;
export const investorId = 9002;
export const teacherId = 9003;
export const lotteryAgentId = 9004;
export const taxOfficerId = 9005;

const cast = (record: Omit<Resident, 'home'>): Resident => ({ ...record, home: null });

export const coreCast: readonly Resident[] = [
  cast({
    id: buildingOwnerId, name: 'Tư', call: 'chú Tư', female: false, age: 'elder', hair: 'cap', shirt: 0x8a6a4a,
    talkative: 0.8, grumpy: 0.2, generous: 0.9, friends: [investorId],
  }),
  cast({
    id: teacherId, name: 'Hạnh', call: 'cô Hạnh', female: true, age: 'adult', hair: 'hairLong', shirt: 0xfffdf6,
    talkative: 0.7, grumpy: 0.1, generous: 0.7, friends: [],
  }),
  cast({
    id: lotteryAgentId, name: 'Hai', call: 'chị Hai', female: true, age: 'adult', hair: 'helmet', shirt: 0x6b8f71,
    talkative: 0.8, grumpy: 0.3, generous: 0.8, friends: [],
  }),
  cast({
    id: taxOfficerId, name: 'Tín', call: 'anh Tín', female: false, age: 'adult', hair: 'hairNeat', shirt: 0xc9d6ea,
    talkative: 0.4, grumpy: 0.4, generous: 0.3, friends: [],
  }),
  cast({
    id: investorId, name: 'Tavinor', call: 'anh Tavin', female: false, age: 'adult', hair: 'hairNeat',
    shirt: 0xe8dcc4, talkative: 0.5, grumpy: 0.1, generous: 0.8, friends: [buildingOwnerId],
  }),
];

export const castRoles: Readonly<Record<number, string>> = {
  9001: 'chủ toà nhà góc ngã tư',
  9002: 'nhân viên ngân hàng · nhà đầu tư',
  9003: 'giáo viên khoá kế toán cấp tốc',
  9004: 'nhân viên Tổng công ty Vé số Việt Nam (chị Hai đại lý)',
  9005: 'cán bộ Chi cục Thuế khu vực',
};

/** The description of each character in the residents' journal. */
export const castNotes: Readonly<Record<number, string>> = {
  9001: 'Chủ toà nhà góc ngã tư: cho thuê tiệm sửa xe và khúc vỉa hè phía trước. Mở vé số cho vui',
  9002: 'Cháu chú Tư, làm trong ngân hàng, hay ghé góc phố tìm người làm ăn đàng hoàng để đầu tư',
  9003: 'Dạy khoá kế toán cấp tốc, trao chứng chỉ sau lần phá sản đầu tiên',
  9004: 'Nhân viên Tổng công ty Vé số Việt Nam, ai cũng gọi chị Hai đại lý: gối đầu 20 tờ đầu tiên, ngày nào cũng cho xe giao vé',
  9005: 'Cán bộ Chi cục Thuế: tới tận trụ sở nhắc nộp thuế. Quá hạn tính chậm nộp 0,03%/ngày, chậm quá 10 ngày là cưỡng chế',
};

/** The player character's fixed look. */
export const heroLook: Look = { shirt: 0x2f3b5c, pants: 0x2f3b4c, head: 'hairNeat', accent: 0xd9544d, top: 'vest' };

export const buildingOwnerLook: Readonly<Look> = Object.freeze({
  shirt: 0x8a6a4a, pants: 0x3c3a38, head: 'cap', accent: 0xc8a24a, top: 'shirt',
});

export const taxOfficerLook: Readonly<Look> = Object.freeze({
  shirt: 0xc9d6ea, pants: 0x2e3a4a, head: 'hairNeat', accent: 0x3f5f8a, top: 'shirt',
});

/** Kinship label between the building owner and the investor (uncle and nephew). */
export const ownerInvestorTie = 'chú – cháu';

/** The circles the building owner introduces when the player's tower opens. */
export const towerCircles: readonly string[] = ['tien', 'dat', 'ga'];

/** The circle and depth opened at each friendship step with the investor, in order. */
export const investorCircleSteps: readonly (readonly [circle: string, depth: number])[] = [
  ['tien', 3],
  ['phuong', 3],
  ['nhau', 3],
  ['que', 4],
  ['tien', 4],
];

export function castById(id: number): Resident | null {
  return coreCast.find((member) => member.id === id) ?? null;
}
