// @vitest-environment happy-dom
import { afterEach, describe, expect, it, vi } from 'vitest';
import { ArtBaker } from '../ArtBaker';
import { scenePropSizes, type SceneProp } from '../families';
import { fakeArtHost } from './fakeArtHost';
import type { RecordingCanvas } from './recordingCanvas';

afterEach(() => vi.restoreAllMocks());

function setup() {
  const host = fakeArtHost();
  const art = new ArtBaker(host);
  const bake = vi.spyOn(art, 'bake');
  return { host, art, bake };
}

const stall = { id: 'pho', awning: 0xe0473c, body: 0xf3d27a };
const dish = { id: 'banhmi', vessel: 'wrap' as const, base: 0xe9b96e, toppings: ['pate', 'chagio'] };

type Case = [name: string, ask: (art: ArtBaker) => unknown, key: string, w: number, h: number, res: number];

const cases: Case[] = [
  ['skyline', (a) => a.skyline(2), 'skyline-2', 1024, 700, 1],
  ['busShelter', (a) => a.busShelter(), 'bus-shelter', 360, 300, 1.5],
  ['trafficLight', (a) => a.trafficLight('green'), 'light-green', 90, 420, 1.5],
  ['streetSign', (a) => a.streetSign(), 'street-sign', 180, 300, 1.5],
  ['tree', (a) => a.tree(4), 'tree2-4', 300, 560, 1.5],
  ['planter', (a) => a.planter(6), 'planter-2', 120, 170, 1.5],
  ['flowerPot', (a) => a.flowerPot(0xe0473c), 'pot-14698300', 90, 110, 2],
  ['hydrant', (a) => a.hydrant(), 'hydrant', 60, 110, 2],
  ['cone', (a) => a.cone(), 'cone', 60, 80, 1.5],
  ['bin', (a) => a.bin(3), 'bin-3', 90, 120, 1.5],
  ['litter', (a) => a.litter(1), 'litter-1', 40, 24, 2],
  ['vendorProp', (a) => a.vendorProp('ganh'), 'vendor-ganh', 320, 220, 1.5],
  ['gate', (a) => a.gate(), 'gate-side', 280, 520, 1.5],
  ['emptySlot', (a) => a.emptySlot(), 'slot', 320, 260, 1.5],
  ['blinker', (a) => a.blinker(), 'blinker', 26, 26, 2],
  ['cargoTrike', (a) => a.cargoTrike(0x3f7fb5), 'cargo-4161461', 320, 170, 1.25],
  ['boothTarp', (a) => a.boothTarp(), 'booth-tarp', 340, 380, 1.5],
  ['tarp', (a) => a.tarp(0x3f7fb5), 'tarp-4161461', 420, 300, 1.5],
  ['umbrella', (a) => a.umbrella(0xe0473c), 'umbrella-14698300', 200, 190, 1.5],
  ['windowProp', (a) => a.windowProp('can'), 'wprop-can', 140, 110, 1.5],
  ['torso', (a) => a.torso(0xffffff, 'vest', 0x102030), 'torso-16777215-vest-1056816', 84, 96, 1.5],
  ['thigh', (a) => a.thigh(0x334455, true), 'thigh-3359829-s', 24, 42, 1.5],
  ['shin', (a) => a.shin(0x334455), 'shin-3359829', 34, 42, 1.5],
  ['arm', (a) => a.arm(0x334455, true), 'arm-3359829-l', 22, 58, 1.5],
  ['head', (a) => a.head('cap', 0x3f7fb5, 'calm', false, 'sideClosed'), 'head-cap-4161461-calm-0-b-s', 150, 130, 1.5],
  ['head, laughing', (a) => a.head('bun', 1, 'laugh', true, 'closed', 'sweat'), 'head-bun-1-laugh-1-sweat', 150, 130, 1.5],
  ['headBase', (a) => a.headBase('bun'), 'hbase-bun', 150, 130, 1.5],
  ['headFace', (a) => a.headFace('surprised', false, 'side', true, 'tear'), 'hface-surprised-1-0-1-1-tear', 100, 70, 1.5],
  ['headFace, plain', (a) => a.headFace('happy'), 'hface-happy-0-0-0-0-', 100, 70, 1.5],
  ['headHair', (a) => a.headHair('helmet', 7), 'hhair-helmet-7', 150, 130, 1.5],
  ['poncho', (a) => a.poncho(9), 'poncho-9', 170, 170, 1.5],
  ['hatFan', (a) => a.hatFan(), 'hat-fan', 120, 70, 1.5],
  ['carryItem', (a) => a.carryItem('broom'), 'carry-broom', 60, 70, 2],
  ['carryItem umbrella', (a) => a.carryItem('umbrella'), 'carry-umbrella', 60, 150, 1.5],
  ['slipper', (a) => a.slipper(), 'slipper-14242893', 40, 20, 2],
  ['baton', (a) => a.baton(), 'csgt-baton', 60, 70, 1.5],
  ['knockSticks', (a) => a.knockSticks(), 'knock-sticks', 60, 70, 1.5],
  ['weddingTray', (a) => a.weddingTray(), 'wedding-tray', 70, 50, 1.5],
  ['motorbike', (a) => a.motorbike(0xe0473c), 'bike2-wave-14698300', 280, 170, 1.5],
  ['wheel', (a) => a.wheel(30), 'wheel-30-0', 70, 70, 1.5],
  ['wheel, spoked', (a) => a.wheel(36, true), 'wheel-36-1', 82, 82, 1.5],
  ['bicycle', (a) => a.bicycle(5), 'bicycle-5', 240, 150, 1.5],
  ['car', (a) => a.car(5), 'car-5', 420, 200, 1.5],
  ['bus', (a) => a.bus(5), 'bus2-5', 900, 300, 1.1],
  ['garbageTruck', (a) => a.garbageTruck(5), 'garbage-5', 440, 220, 1.2],
  ['flatbedTruck', (a) => a.flatbedTruck(5), 'flatbed-5', 480, 220, 1.2],
  ['policePickup', (a) => a.policePickup(), 'police-pickup', 480, 220, 1.2],
  ['noodleCart', (a) => a.noodleCart(true), 'noodle-cart-m', 320, 270, 1.5],
  ['lion', (a) => a.lion(), 'lion-dance', 300, 220, 1.5],
  ['lionDrum', (a) => a.lionDrum(), 'lion-drum', 90, 90, 1.5],
  ['animal', (a) => a.animal('dog', 5, 'spots'), 'animal3-dog-5-spots', 150, 100, 2],
  ['stall', (a) => a.stall(stall), 'stall-pho', 460, 400, 1.5],
  ['stallStage umbrella', (a) => a.stallStage(stall, 'umbrella', 'back', 1), 'stage-pho-umbrella-back', 820, 480, 1.2],
  ['stallStage shop', (a) => a.stallStage(stall, 'shop', 'front', -1), 'stage-pho-shop-front-d-1', 500, 336, 1.2],
  ['stallStage building', (a) => a.stallStage(stall, 'building'), 'stage-pho-building-all', 500, 880, 1.2],
  ['lottery', (a) => a.lottery('tower', 'back'), 'lottery-tower-back', 520, 1060, 1.25],
  ['lottery cabinet', (a) => a.lottery('cabinet'), 'lottery-cabinet-all', 320, 350, 1.25],
  ['counterFront', (a) => a.counterFront(5, true), 'counter-front-5-1', 222, 74, 1.5],
  ['shopInterior', (a) => a.shopInterior('gold'), 'interior-gold', 270, 270, 1.5],
  ['stool', (a) => a.stool(), 'stool-14698300', 70, 70, 1.5],
  ['plasticTable', (a) => a.plasticTable(), 'plastic-table', 120, 80, 1.5],
  ['contractTable', (a) => a.contractTable(), 'contract-table', 180, 110, 1.5],
  ['ticketBoard', (a) => a.ticketBoard(), 'ticket-board', 70, 86, 1.5],
  ['dish', (a) => a.dish(dish), 'dish-banhmi', 140, 124, 1.5],
  ['dishPacked', (a) => a.dishPacked(dish), 'packed-banhmi', 140, 124, 1.5],
  ['dishStage', (a) => a.dishStage(dish, [{ kind: 'take' }, { kind: 'scoop' }], 1), 'stage-banhmi-1', 140, 124, 1.5],
  ['bowlStack', (a) => a.bowlStack(), 'bowl-stack', 70, 50, 1.5],
  ['ticket', (a) => a.ticket(), 'ticket', 50, 34, 1.5],
  ['ticketCard', (a) => a.ticketCard(5), 'ticket-card-5', 32, 46, 2],
  ['ticketFan', (a) => a.ticketFan(3), 'ticket-fan-3', 90, 70, 2],
  ['ticketBundle', (a) => a.ticketBundle(), 'ticket-bundle', 80, 56, 1.5],
  ['phone', (a) => a.phone(), 'phone', 30, 46, 1.5],
  ['bill', (a) => a.bill(), 'bill', 60, 36, 2],
  ['coin', (a) => a.coin(), 'coin', 46, 46, 2],
  ['bar', (a) => a.bar(5), 'bar-5', 100, 14, 1],
  ['barFrame', (a) => a.barFrame(), 'barframe', 112, 24, 1.5],
  ['sticker', (a) => a.sticker(), 'sticker9', 220, 182, 1.5],
  ['bubble', (a) => a.bubble(), 'bubble', 190, 170, 1.5],
  ['smallBubble', (a) => a.smallBubble(), 'bubble-small', 96, 100, 1.5],
  ['football', (a) => a.football(), 'football', 40, 40, 2],
  ['trashBag', (a) => a.trashBag(), 'trash-bag', 60, 70, 1.5],
  ['sceneProp', (a) => a.sceneProp('riceScale'), 'sprop-riceScale', 60, 70, 2],
];

describe('sprite families', () => {
  it.each(cases)('%s bakes %s at %i × %i, resolution %d', (_name, ask, key, w, h, res) => {
    const { art, bake } = setup();
    const texture = ask(art);
    const [askedKey, askedW, askedH, , askedRes = 1.5] = bake.mock.calls.at(-1)!;
    expect([askedKey, askedW, askedH, askedRes]).toEqual([key, w, h, res]);
    expect(art.cache.get(key)).toBe(texture);
    expect(ask(art)).toBe(texture);
  });

  it('bakes each of the 43 scene props at its size', () => {
    const { art, bake } = setup();
    const names = Object.keys(scenePropSizes) as SceneProp[];
    expect(names).toHaveLength(43);
    for (const name of names) art.sceneProp(name);
    expect(bake.mock.calls.map(([key, w, h]) => [key, w, h])).toEqual(names.map((n) => [`sprop-${n}`, ...scenePropSizes[n]]));
    expect(art.sceneProp('anvil' as SceneProp)).toBe(ArtBaker.MISSING);
  });

  it('gives another colour another key and picture', () => {
    const { art } = setup();
    expect(art.stool(0x3f7fb5)).not.toBe(art.stool());
  });

  it.each([
    [0, 1],
    [1, 1],
    [4, 4],
    [5, 5],
    [9, 5],
  ])('fans %i tickets as %i', (n, drawn) => {
    const { art, host } = setup();
    art.ticketFan(n);
    expect(art.cache.has(`ticket-fan-${n}`)).toBe(true);
    expect(host.canvases[0].calls.filter(([name]) => name === 'rotate')).toHaveLength(drawn);
  });

  it.each([
    [-1, 'tree2-6'],
    [9, 'tree2-2'],
    [7, 'tree-0'],
    [-6, 'tree-1'],
  ])('tree(%i) is %s', (n, key) => {
    const { art } = setup();
    art.tree(n);
    expect(art.cache.has(key)).toBe(true);
  });

  it('keys the colour of coloured headwear only', () => {
    const { art } = setup();
    expect(art.headHair('hair', 1)).toBe(art.headHair('hair', 2));
    expect(art.headHair('nonla', 1)).toBe(art.headHair('nonla', 2));
    expect(art.headHair('cap', 1)).not.toBe(art.headHair('cap', 2));
    expect(art.cache.has('hhair-nonla')).toBe(true);
  });

  it('keys the accent of vests and aprons only', () => {
    const { art } = setup();
    expect(art.torso(5, 'tee', 0x3f7fb5)).toBe(art.torso(5, 'tee', 0xe0473c));
    expect(art.torso(5, 'apron', 0x3f7fb5)).not.toBe(art.torso(5, 'apron', 0xe0473c));
  });

  it('shows the cart tier of a stall stage as the stall itself', () => {
    const { art } = setup();
    expect(art.stallStage(stall, 'cart', 'front')).toBe(art.stall(stall));
    expect([...art.cache.keys()]).toEqual(['stall-pho']);
  });

  it.each([
    ['red', ['#e0473c']],
    ['green', ['#4caf64']],
    ['blue', []],
  ])('lights the %s lamp of a traffic light and no other', (state, lit) => {
    const { art, host } = setup();
    art.trafficLight(state);
    const fills = new Set((host.canvases[0] as RecordingCanvas).calls.filter(([n]) => n === 'fillStyle=').map(([, v]) => v));
    const bright = ['#e0473c', '#f2b635', '#4caf64'].filter((colour) => fills.has(colour));
    expect(bright).toEqual(lit);
  });

  it('answers a happy head for a canvas box once baked', () => {
    const { art, host } = setup();
    const target = host.createCanvas();
    expect(art.drawHeadInto(target.getContext('2d')!, 'hair', 0x3f7fb5, 0, 0, 75, 65)).toBe(true);
    expect(art.cache.has('head-hair-4161461-happy-0')).toBe(true);
  });
});
