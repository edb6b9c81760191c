import { describe, expect, it } from 'vitest';
import {
  commonBikeModels,
  curveAt,
  customerKinds,
  dialogueLines,
  goodsCatalog,
  goodsLevel,
  openingWindows,
  questCatalog,
  shopCatalog,
  shopKeeperLooks,
  stallCatalog,
  storyFrames,
  toppingCatalog,
  vehicleKinds,
} from '../index';


const ids = (list: readonly { id: string }[]) => list.map((r) => r.id);

describe('catalogs', () => {
  it.each([
    [stallCatalog, 'quầy'],
    [customerKinds, 'khách'],
    [vehicleKinds, 'phương tiện'],
    [toppingCatalog, 'topping'],
    [goodsCatalog, 'hàng rong'],
    [questCatalog, 'nhiệm vụ'],
    [storyFrames, 'khung truyện'],
    [shopCatalog, 'tiệm'],
    [dialogueLines, 'lời thoại'],
  ])('catalog of %#: "%s"', (catalog, what) => {
    expect(catalog.what).toBe(what);
    expect(() => catalog.get('không-có')).toThrow(`Không có ${what} id "không-có"`);
  });

  it('holds the rows in registration order', () => {
    expect(ids(customerKinds.list())).toEqual([
      'hocsinh', 'codi', 'shipper', 'vanphong', 'chuxe', 'ongcu', 'chaybo', 'giadinh', 'dandi',
    ]);
    expect(ids(vehicleKinds.list())).toEqual([
      'bo', 'xedap', 'xemay', 'xemay2', 'xedaily', 'oto', 'xebagac', 'xerac', 'xetai', 'xebuyt',
      'xecanhsat', 'xedienluc', 'xesang',
    ]);
    expect(ids(toppingCatalog.list())).toEqual([
      'rau', 'gia', 'carot', 'bo', 'trung', 'tuongot', 'hen', 'daup', 'ruoc', 'hanhphi', 'dovang', 'ga',
      'sua', 'da', 'tranchau', 'chagio', 'thitnuong', 'dochua', 'nemnuong', 'bapcai', 'pate', 'cavien',
      'bovien', 'xucxich', 'tuongden', 'xoai', 'trungcut', 'rauram', 'sate', 'tac', 'bothuc', 'tepkho',
      'hanhla', 'nuoccot', 'thach', 'muoi',
    ]);
    expect(ids(goodsCatalog.list())).toEqual(['veso']);
    expect(ids(shopCatalog.list())).toEqual([
      'taphoa', 'nhathuoc', 'suaxe', 'pho', 'comtam', 'tiemvang', 'dienthoai', 'cattoc', 'maydo',
      'banhkeo', 'vpp', 'gao', 'kinhmat',
    ]);
  });

  it('fills the dialogue lines at load', () => {
    expect(dialogueLines.get('hero.shout').texts).toContain('Vé số đây!');
  });

  it('allows one id in two catalogs', () => {
    expect(vehicleKinds.get('bo').name).toBe('Đi bộ');
    expect(toppingCatalog.get('bo').name).toBe('Bò xào');
  });

  it('refuses a topping registered twice', () => {
    expect(() => toppingCatalog.add({ ...toppingCatalog.get('rau') })).toThrow(new Error('topping trùng id: rau'));
  });

  it('gives customer kinds their defaults', () => {
    const shipper = customerKinds.get('shipper');
    expect(shipper).toEqual({
      id: 'shipper', name: 'Shipper', color: 0x3aa17e, patience: 22, tipRate: 0.12, vehicle: 'xemay',
      weight: 3, grumpy: 0.3, pet: 0, body: 'adult', gait: 'walk', passerOnly: false,
    });
    expect(customerKinds.get('ongcu').body).toBe('elder');
    expect(customerKinds.get('chaybo')).toMatchObject({ gait: 'jog', passerOnly: true });
    expect(customerKinds.get('giadinh').group).toBe('family');
    expect(customerKinds.get('dandi')).toMatchObject({ pet: 1, passerOnly: true, heads: ['cap', 'hairLong'] });
    expect(customerKinds.list().filter((k) => k.likes)).toEqual([]);
  });

  it('a kind without demand weighs the same at every hour', () => {
    const weight = (hour: number) => customerKinds.get('chuxe').weight * curveAt(customerKinds.get('chuxe').demand, hour);
    expect([5, 9.3, 14, 21.9].map(weight)).toEqual([1, 1, 1, 1]);
    expect(curveAt(customerKinds.get('hocsinh').demand, 6.5)).toBe(2.5);
  });

  it('shares one motorbike list between the two motorbike kinds', () => {
    expect(vehicleKinds.get('xemay').models).toBe(commonBikeModels);
    expect(vehicleKinds.get('xemay2').models).toBe(commonBikeModels);
    expect(commonBikeModels.map((m) => [m.model, m.weight])).toEqual([
      ['wave', 5], ['vision', 4], ['sh', 3], ['dream', 2], ['cub', 2], ['exciter', 2], ['do', 1],
    ]);
    expect(vehicleKinds.get('xedaily').models).toEqual([{ model: 'dream', colors: [0x6b8f71], weight: 1 }]);
    expect(vehicleKinds.get('oto').models).toBeUndefined();
  });

  it('keeps topping actions and times absent where the defaults apply', () => {
    expect(toppingCatalog.get('carot')).toEqual({ id: 'carot', name: 'Cà rốt', color: 0xe07b2a, shape: 'sticks', verb: 'Rắc' });
    expect(toppingCatalog.get('bothuc')).toMatchObject({ action: 'stir', time: 0.8 });
  });

  it('reads a goods level beyond the list as the last one', () => {
    const veso = goodsCatalog.get('veso');
    expect(veso.levels.map((l) => [l.art, l.cost, l.batch, l.buyPrice, l.requires])).toEqual([
      ['cabinet', 0, 100, 6.8, undefined],
      ['umbrella', 80, 200, 6.4, undefined],
      ['agency', 900, 500, 5.5, 'veso.man1'],
      ['tower', 9000, 1500, 4.5, 'phat.dat'],
    ]);
    expect(goodsLevel(veso, 0).name).toBe('Tủ vé số');
    expect(goodsLevel(veso, 3).name).toBe('Công ty Xổ số Kiến thiết');
    expect(goodsLevel(veso, 9).name).toBe('Công ty Xổ số Kiến thiết');
    expect(veso.steps.map((s) => s.label)).toEqual(['Mời chọn số', 'Xé vé', 'Đưa vé', 'Nhận tiền']);
    expect(veso.supplier.vehicle).toBe('xedaily');
  });
});

describe('neighbour shops', () => {
  it('apply defaults and overrides and take their keeper from the interior', () => {
    expect(shopCatalog.get('banhkeo')).toEqual({
      id: 'banhkeo', sign: 'BÁNH KẸO', color: 0xf08a4b, interior: 'candy', weight: 1, hours: [6.5, 21],
      stay: [3, 6], carry: 'bag', keeper: shopKeeperLooks.candy,
    });
    expect(shopCatalog.get('comtam').keeper).toBe(shopKeeperLooks.pho);
    expect(shopCatalog.get('suaxe')).toMatchObject({ carry: 'none', sidewalk: 'motorbikes', lunch: [11.5, 13] });
    expect(shopCatalog.get('nhathuoc').carry).toBe('medicine');
  });

  it.each([
    ['suaxe', [[6.5, 11.5], [13, 19]]],
    ['pho', [[5.5, 13], [16.5, 21]]],
    ['taphoa', [[5.5, 21.5]]],
    ['tiemvang', [[8, 12], [13.5, 19.5]]],
  ])('%s opens in %j', (id, windows) => {
    expect(openingWindows(shopCatalog.get(id))).toEqual(windows);
  });

  it('leaves a span whole when the lunch break touches its edge', () => {
    expect(openingWindows({ hours: [6, 18], spans: [[6, 12], [12, 18]], lunch: [12, 13] })).toEqual([
      [6, 12],
      [12, 18],
    ]);
    expect(openingWindows({ hours: [11.5, 19], lunch: [11.5, 13] })).toEqual([[11.5, 19]]);
  });
});
