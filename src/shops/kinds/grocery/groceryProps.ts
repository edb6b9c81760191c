import type { Texture } from 'pixi.js';
import type { ArtBaker, DrawFn } from '../../../art';
import { shopKitProp } from '../../script/shopKitProp';

const RED = 0xd9544d;
const WHITE = 0xfffdf6;
const GOLD = 0xe0b354;
const BLUE = 0x7fb6d9;

/** The grocery's props and the kit props it uses, baked on first use. */
export function groceryProps(art: ArtBaker) {
  const own = (name: string, w: number, h: number, draw: DrawFn): Texture => shopKitProp(art, `grocery-${name}`, w, h, draw);
  const kit = (name: string, w: number, h: number, draw: DrawFn): Texture => shopKitProp(art, name, w, h, draw);
  return {
    carton: own('carton', 48, 38, (p) => p.rect(2, 4, 44, 32, { fill: 0xc98f3f })),
    noodle: own('noodle', 22, 18, (p) => p.rect(1, 2, 20, 14, { fill: 0xf3c64b })),
    gas: own('gas', 28, 48, (p) => {
      p.round(3, 8, 22, 38, 8, { fill: 0x3f7fb5 });
      p.rect(10, 2, 8, 8, { fill: 0x9aa3ad });
    }),
    jug: own('jug', 30, 50, (p) => {
      p.round(2, 10, 26, 38, 8, { fill: 0xbfe3f5, alpha: 0.9 });
      p.rect(10, 2, 10, 9, { fill: 0x3f7fb5 });
    }),
    eggTray: own('eggTray', 48, 16, (p) => {
      p.rect(1, 8, 46, 7, { fill: 0xd8c7a0 });
      for (let i = 0; i < 5; i++) p.ellipse(6 + i * 9, 8, 4, 5, { fill: 0xf6ead2 });
    }),
    egg: own('egg', 10, 12, (p) => p.ellipse(5, 6, 4, 5, { fill: 0xf6ead2 })),
    sugarSack: own('sugarSack', 36, 46, (p) => p.round(3, 4, 30, 40, 6, { fill: 0xf0e8d8 })),
    oil: own('oil', 15, 36, (p) => p.round(2, 6, 11, 28, 3, { fill: 0xf2c14e })),
    fishSauce: own('fishSauce', 14, 36, (p) => p.round(2, 6, 10, 28, 3, { fill: 0x8a5a3a })),
    card: own('card', 22, 15, (p) => p.rect(1, 1, 20, 13, { fill: RED })),
    ice: own('ice', 24, 24, (p) => p.round(2, 2, 20, 20, 5, { fill: 0xdff0f8, alpha: 0.9 })),
    milk: own('milk', 18, 26, (p) => p.rect(2, 2, 14, 22, { fill: WHITE })),
    bread: own('bread', 32, 20, (p) => p.ellipse(16, 10, 14, 7, { fill: 0xe0a458 })),
    ponchoPack: own('ponchoPack', 24, 20, (p) => p.rect(1, 1, 22, 18, { fill: BLUE })),
    altar: kit('altar', 60, 58, (p) => {
      p.rect(4, 14, 52, 42, { fill: RED });
      p.rect(12, 22, 36, 24, { fill: GOLD, shade: false });
      p.rect(0, 8, 60, 8, { fill: 0xb8322a });
    }),
    incense: kit('incense', 16, 36, (p) => {
      for (const x of [4, 8, 12]) {
        p.line([[x, 8], [x, 36]], { stroke: 0xb8322a, w: 1.4 });
        p.circle(x, 7, 1.8, { fill: 0xf08a4b, stroke: null });
      }
    }),
    calculator: kit('calculator', 26, 34, (p) => {
      p.round(2, 2, 22, 30, 3, { fill: 0x3c3a38 });
      p.rect(5, 5, 16, 7, { fill: 0xc9e6b8, shade: false });
    }),
    ledger: kit('ledger', 40, 32, (p) => {
      p.rect(2, 4, 17, 26, { fill: WHITE });
      p.rect(21, 4, 17, 26, { fill: WHITE });
    }),
    fanHand: kit('fanHand', 32, 34, (p) => p.poly([[16, 32], [2, 6], [30, 6]], { fill: 0xe7a0b8 })),
    coins: kit('coins', 26, 22, (p) => {
      for (let i = 0; i < 3; i++) p.ellipse(13, 17 - 5 * i, 10, 4, { fill: GOLD });
    }),
    bowlNoodle: kit('bowlNoodle', 28, 22, (p) => p.ellipse(14, 12, 12, 8, { fill: WHITE })),
  };
}

export type GroceryProps = ReturnType<typeof groceryProps>;
