// The pieces of sidewalk gear that neighbour shops set out, each built once
// as a small group standing on its foot point.

import { Container, Graphics, Sprite, type Texture } from 'pixi.js';
import { bakedText, inkColor, type ArtBaker } from '../../art';
import type { ShopDef } from '../../content';
import type { GearKind } from '../../world';
import { uiText } from '../../ui';
import { gearTexts } from './texts';

const BLUE_STOOL = 0x3f7fb5;
const RED_STOOL = 0xd9443a;
const SACK = { w: 36, h: 46, cloth: 0xf6f1e6, tie: 0x9a6a1f, label: 0xd9544d } as const;
const RACK = { w: 68, h: 86, wood: 0xa9743c } as const;
const PACKETS = [0xd9544d, 0xf3c64b, 0x3f7fb5, 0x4caf64, 0xe7a0c8] as const;
const BOARD = { w: 48, lineH: 13, size: 11, maxW: 40, legH: 22 } as const;

function standing(texture: Texture, x: number, y: number, scale: number): Sprite {
  const sprite = new Sprite(texture);
  sprite.anchor.set(0.5, 1);
  sprite.position.set(x, y);
  sprite.scale.set(scale);
  return sprite;
}

function riceSack(): Container {
  const sack = new Container();
  const g = new Graphics()
    .roundRect(-SACK.w / 2, -SACK.h, SACK.w, SACK.h, 8)
    .fill(SACK.cloth)
    .stroke({ width: 2, color: inkColor })
    .moveTo(-8, -SACK.h + 6)
    .lineTo(8, -SACK.h + 6)
    .stroke({ width: 3, color: SACK.tie })
    .rect(-12, -28, 24, 14)
    .fill(SACK.label);
  const label = bakedText(gearTexts.rice, uiText(8, '700', 0xffffff));
  label.anchor.set(0.5);
  label.y = -21;
  sack.addChild(g, label);
  return sack;
}

function rack(): Graphics {
  const g = new Graphics().rect(-RACK.w / 2, -RACK.h, RACK.w, RACK.h).fill(RACK.wood).stroke({ width: 2, color: inkColor });
  for (let row = 0; row < 3; row++) {
    const shelfY = -RACK.h + 26 + row * 28;
    for (let i = 0; i < 5; i++) g.rect(-RACK.w / 2 + 5 + i * 12, shelfY - 16, 10, 16).fill(PACKETS[(i + row) % PACKETS.length]);
    g.rect(-RACK.w / 2 + 2, shelfY, RACK.w - 4, 3).fill(inkColor);
  }
  return g;
}

/** An A-board in the shop's colour with the shop's sign, a word a line. */
function aBoard(shop: ShopDef): Container {
  const board = new Container();
  const words = shop.sign.split(/\s+/).filter(Boolean);
  const panelH = words.length * BOARD.lineH + 10;
  const top = -BOARD.legH - panelH;
  const g = new Graphics()
    .moveTo(-BOARD.w / 2 + 4, 0)
    .lineTo(-6, top)
    .moveTo(BOARD.w / 2 - 4, 0)
    .lineTo(6, top)
    .stroke({ width: 3, color: inkColor })
    .roundRect(-BOARD.w / 2, top, BOARD.w, panelH, 4)
    .fill(shop.color)
    .stroke({ width: 2, color: inkColor });
  const text = bakedText(words.join('\n'), { ...uiText(BOARD.size, '700', 0xffffff), lineHeight: BOARD.lineH, align: 'center' });
  text.anchor.set(0.5);
  text.y = top + panelH / 2;
  if (text.width > BOARD.maxW) text.scale.set(BOARD.maxW / text.width);
  board.addChild(g, text);
  return board;
}

/** One piece of gear by kind; anything the list does not name is a red stool. */
export function gearItem(art: ArtBaker, kind: GearKind, shop: ShopDef): Container {
  const item = new Container();
  switch (kind) {
    case 'table':
      item.addChild(standing(art.plasticTable(), 0, 0, 0.8), standing(art.stool(), -52, 8, 0.75), standing(art.stool(BLUE_STOOL), 48, 6, 0.75));
      break;
    case 'crate':
      item.addChild(standing(art.carryItem('crate'), 0, 0, 0.9), standing(art.carryItem('crate'), 0, -36, 0.9));
      break;
    case 'sack':
      item.addChild(riceSack());
      break;
    case 'rack':
      item.addChild(rack());
      break;
    case 'sign':
      item.addChild(aBoard(shop));
      break;
    default:
      item.addChild(standing(art.stool(RED_STOOL), 0, 0, 0.8));
  }
  return item;
}
