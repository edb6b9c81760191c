import type { ActRow } from '../../types';

/** The sugarcane-juice stall's own acts in the order they are registered. */
export const nuocmiaRows: readonly ActRow[] = [
  { id: 'press', name: 'Đẩy cây mía vào máy ép', dur: 6, weight: 2.2, lines: ['Rột rột… ra nước ngọt lịm!', 'Ép hai lần mới kiệt nước!', 'Máy chạy êm ru!'] },
  { id: 'refold', name: 'Gập bã ép lại lần hai', dur: 5 },
  { id: 'peel', name: 'Cạo vỏ mía', dur: 5.5, weight: 1.5 },
  { id: 'chop', name: 'Chặt khúc mía', dur: 5 },
  { id: 'squeeze', name: 'Vắt tắc', dur: 5, weight: 1.3 },
  { id: 'cuttac', name: 'Cắt tắc làm đôi', dur: 5 },
  { id: 'ice', name: 'Đập đá cây', dur: 5, weight: 1.2, lines: ['Cốp! Cốp! Đá cứng dữ!', 'Đá mới lấy, lạnh buốt tay.'] },
  { id: 'washtray', name: 'Rửa khay hứng', dur: 4.5 },
  { id: 'wipemachine', name: 'Lau máy ép', dur: 4.5, lines: ['Máy sạch thì nước mới ngon.'] },
  { id: 'stack', name: 'Xếp mía lên quầy', dur: 5.5 },
  { id: 'bees', name: 'Đuổi ong bu ly nước', dur: 5, hours: [9, 17], lines: ['Ong ơi, đi chỗ khác chơi!', 'Trời, ngọt quá ong bu hoài!', 'Đừng chích tui nha!'] },
  { id: 'pourtest', name: 'Rót ly thử, nếm', dur: 5.5, lines: ['Ngọt thanh, mát rượi!', 'Mía hôm nay ngọt ghê!'] },
  { id: 'bagasse', name: 'Gom bã mía vào bao', dur: 5 },
  { id: 'oil', name: 'Tra dầu lô ép', dur: 4.5, lines: ['Tra dầu cho máy chạy êm.'] },
  { id: 'skim', name: 'Hớt bọt ca nước mía', dur: 4.5 },
  { id: 'jam', name: 'Máy kẹt mía', dur: 6, lines: ['Kẹt nữa rồi! Máy ơi là máy!', 'Cây này cứng quá trời!', 'Ra coi! Ra coi!'] },
  { id: 'durian', name: 'Múc sầu riêng', dur: 5.5, minTier: 2, lines: ['Thơm nồng! Ai ghét thì chịu.', 'Sầu riêng Ri6 xịn nè!'] },
  { id: 'washcane', name: 'Chà rửa cây mía', dur: 5 },
  { id: 'chew', name: 'Gặm khúc mía', dur: 4.5, lines: ['Ngọt lịm tim!', 'Rột rột… ngon hơn kẹo!', 'Hồi nhỏ toàn gặm vầy nè.'] },
  { id: 'untie', name: 'Tháo bó mía mới về', dur: 5.5, weight: 2, hours: [5, 8.5], lines: ['Mía mới chặt, tươi rói!'] },
  { id: 'nightclean', name: 'Dội nước rửa lô ép', dur: 5.5, hours: [18, 24], lines: ['Rửa sạch kẻo mai chua máy.'] },
  { id: 'icecups', name: 'Bỏ đá sẵn vào ly', dur: 5 },
  { id: 'wetcloth', name: 'Phủ khăn ướt cho mía tươi', dur: 5.5, hours: [10.5, 16], weather: 'dry', lines: ['Nắng vầy mía mau khô, phải phủ khăn.'] },
];
