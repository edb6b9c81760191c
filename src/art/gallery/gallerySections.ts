import type { Texture } from 'pixi.js';
import type { HouseUse } from '../../shared';
import { buildSteps, stallCatalog, type Dish, type GoodsArt } from '../../content';
import type { ArtBaker } from '../ArtBaker';
import type { Eyes } from '../people';
import { interiorWalls } from '../stalls';
import type { StreetLayout } from '../street';
import { motorbikeModels } from '../vehicles';
import type { GalleryAsk, GallerySection } from './contactSheet';
import { otherPictures } from './otherPictures';

/** The street's layout under the default world configuration. */
export const galleryLayout: StreetLayout = { height: 2078, sidewalkTop: 1180, curbY: 1658, laneSplit: 1896, crossWidth: 936 };

const ask = (f: (art: ArtBaker) => Texture): GalleryAsk => f;

const housePairs: Array<[HouseUse, HouseUse]> = [
  ['shop', 'shop'],
  ['home', 'mixed'],
  ['mixed', 'home'],
  ['shop', 'home'],
];

const street: GallerySection = {
  title: 'Street blocks, crossroad and skyline',
  cell: 300,
  asks: [
    ask((a) => a.crossroad(galleryLayout)),
    ...housePairs.flatMap((uses, i) => [0, 1].map((k) => ask((a) => a.cityTile(galleryLayout, (k + i) % 2, undefined, uses)))),
    ...(['bank', 'construction', 'police', 'mall', 'mallR'] as const).map((landmark) => ask((a) => a.cityTile(galleryLayout, 0, landmark))),
    ...[0, 1, 2].map((n) => ask((a) => a.skyline(n))),
  ],
};

const foodStalls = stallCatalog.list().filter((stall) => stall.kind !== 'retail');
const shown = foodStalls.slice(0, 3);
const lotteryParts: Array<[GoodsArt, 'all' | 'back' | 'front']> = [
  ['cabinet', 'all'],
  ['umbrella', 'all'],
  ['agency', 'all'],
  ['agency', 'back'],
  ['agency', 'front'],
  ['tower', 'all'],
  ['tower', 'back'],
  ['tower', 'front'],
];

const stalls: GallerySection = {
  title: 'Stalls, stall stages, the lottery stand and shop walls',
  cell: 220,
  asks: [
    ...foodStalls.map((stall) => ask((a) => a.stall(stall))),
    ...shown.flatMap((stall, i) => [
      ask((a) => a.stallStage(stall, 'umbrella')),
      ask((a) => a.stallStage(stall, 'shop', 'all', [0, 1, -1][i])),
      ask((a) => a.stallStage(stall, 'shop', 'back', -1)),
      ask((a) => a.stallStage(stall, 'shop', 'front', 1)),
      ask((a) => a.stallStage(stall, 'building')),
      ask((a) => a.stallStage(stall, 'building', 'back')),
      ask((a) => a.stallStage(stall, 'building', 'front')),
    ]),
    ...lotteryParts.map(([level, part]) => ask((a) => a.lottery(level, part))),
    ...[...Object.keys(interiorWalls), 'bakery'].map((kind) => ask((a) => a.shopInterior(kind))),
    ask((a) => a.counterFront(0x6b8f71)),
    ask((a) => a.counterFront(0, true)),
  ],
};

const tops = ['tee', 'dress', 'hoodie', 'polo', 'stripe', 'jacket', 'school', 'tank', 'shirt', 'baba', 'vest', 'police', 'csgt', 'militia', 'apron'];
const shirts = [0x3f7fb5, 0xe0473c, 0xf3c64b, 0x6b8f71, 0xe7c6de, 0xffffff, 0x7d9b52, 0xe3c35a];
const styles = ['hair', 'hairLong', 'hairNeat', 'bun', 'ponytail', 'bald', 'curly', 'bucket', 'sunhat', 'cap', 'helmet', 'kepi', 'kepiCsgt', 'coi', 'nonla'];
const moods = ['happy', 'calm', 'laugh', 'sad', 'surprised', 'angry'];
const faces: Array<[string, boolean, Eyes, boolean, string]> = [
  ['happy', false, 'open', false, ''],
  ['calm', false, 'side', true, ''],
  ['laugh', true, 'closed', false, ''],
  ['sad', false, 'open', true, ''],
  ['surprised', false, 'open', false, 'glasses'],
  ['angry', true, 'open', false, ''],
  ['happy', false, 'closed', true, 'mask'],
  ['calm', true, 'sideClosed', false, 'sunglasses'],
];

const people: GallerySection = {
  title: "People's parts and heads",
  cell: 130,
  asks: [
    ...tops.map((top, i) => ask((a) => a.torso(shirts[i % shirts.length], top, 0x3f7fb5))),
    ask((a) => a.thigh(0x4a4440)),
    ask((a) => a.thigh(0x3f7fb5, true)),
    ask((a) => a.shin(0x4a4440)),
    ask((a) => a.shin(0x3f7fb5, true)),
    ask((a) => a.arm(0xe0473c)),
    ask((a) => a.arm(0x6b8f71, true)),
    ...styles.map((style, i) => ask((a) => a.head(style, shirts[i % shirts.length], moods[i % moods.length], i % 4 === 1, i % 5 === 3 ? 'side' : 'open'))),
    ...faces.map(([mood, talking, eyes, lady, extra]) => ask((a) => a.headFace(mood, talking, eyes, lady, extra))),
    ...['hairLong', 'ponytail', 'bald'].map((style) => ask((a) => a.headBase(style))),
    ...['nonla', 'cap', 'kepi'].map((style) => ask((a) => a.headHair(style, 0xe0473c))),
  ],
};

const dogs = ['', 'phuquoc', 'dom', 'poodle', 'corgi', 'muc'];
const cats = ['', 'muop', 'tamthe', 'xiem'];

const vehicles: GallerySection = {
  title: 'Vehicles and animals',
  cell: 220,
  asks: [
    ...Object.entries(motorbikeModels).flatMap(([model, geometry], i) => {
      const bike = ask((a) => a.motorbike(shirts[i % shirts.length], model));
      const wheels = geometry.wheels.map((x) => ({ ask: ask((a) => a.wheel(geometry.r)), x: 140 + x, y: 166 - geometry.r }));
      return [bike, { ask: bike, under: wheels }];
    }),
    ...([[30, false], [34, false], [28, false], [36, true]] as const).map(([r, spoked]) => ask((a) => a.wheel(r, spoked))),
    { ask: ask((a) => a.bicycle(0x3f7fb5)), under: [-68, 68].map((x) => ({ ask: ask((a) => a.wheel(36, true)), x: 120 + x, y: 146 - 36 })) },
    { ask: ask((a) => a.car(0xf3d27a)), under: [-110, 90].map((x) => ({ ask: ask((a) => a.wheel(34)), x: 210 + x, y: 196 - 34 })) },
    ask((a) => a.bus(0x4caf64)),
    ask((a) => a.garbageTruck(0x4caf64)),
    ask((a) => a.flatbedTruck(0x3f7fb5)),
    ask((a) => a.policePickup()),
    ask((a) => a.cargoTrike(0xe0473c)),
    ask((a) => a.noodleCart()),
    ask((a) => a.noodleCart(true)),
    ask((a) => a.lion()),
    ask((a) => a.lionDrum()),
    ...dogs.map((breed, i) => ask((a) => a.animal('dog', [0xc98a4b, 0xe8c07a, 0x3c3a38, 0xf6efe0, 0xe0a050, 0x8a6a4a][i], breed))),
    ...cats.map((breed, i) => ask((a) => a.animal('cat', [0x9a9a9a, 0xb0a090, 0xf6efe0, 0xf0e6d6][i], breed))),
    ask((a) => a.animal('cat', 0xf0a35a)),
    ask((a) => a.animal('rat', 0x8a8078)),
    ask((a) => a.animal('mouse', 0x8a8078)),
  ],
};

const allDishes: Dish[] = foodStalls.flatMap((stall) => stall.dishes);
/** One dish of each vessel, shown step by step. */
const staged = (['bowl', 'leaf', 'cup', 'wrap'] as const).flatMap((vessel) => allDishes.filter((d) => d.vessel === vessel).slice(0, 1));

const dishes: GallerySection = {
  title: 'Dishes and toppings',
  cell: 110,
  asks: [
    ...allDishes.flatMap((dish) => [ask((a) => a.dish(dish)), ask((a) => a.dishPacked(dish))]),
    ...staged.flatMap((dish) => {
      const steps = buildSteps(dish);
      return Array.from({ length: steps.length + 1 }, (_, n) => ask((a) => a.dishStage(dish, steps, n))).slice(1);
    }),
  ],
};

const others: GallerySection = { title: 'Street furniture, props, goods and interface pieces', cell: 110, asks: otherPictures };

/** Every page of the development gallery, each family by key. */
export const gallerySections: GallerySection[] = [street, stalls, people, vehicles, dishes, others];
