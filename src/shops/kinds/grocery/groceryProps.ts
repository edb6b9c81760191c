import type { ArtBaker } from '../../../art';
import { kitProps } from '../../script/kitProps';
import { shopPropBaker } from '../../scene/shopPropBaker';

const RED = 0xd9544d;
const WHITE = 0xfffdf6;
const BLUE = 0x7fb6d9;

/** The grocery's props and the shop kit, baked on first use. */
export function groceryProps(art: ArtBaker) {
  const own = shopPropBaker(art, 'script', 'grocery');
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
    sugarBag: own('sugarBag', 22, 27, (p) => p.round(2, 3, 18, 22, 4, { fill: 0xf4f8fb, alpha: 0.9 })),
    ...kitProps(art),
  };
}

export type GroceryProps = ReturnType<typeof groceryProps>;
