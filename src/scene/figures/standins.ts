// Stand-ins for what the figures use of parts of the game that are not built
// yet: the HUD kit's text style and paper panel. Each has the signature of
// the real one, so the real one replaces it here without touching the views.

import { Container, NineSliceSprite, type TextStyleOptions } from 'pixi.js';
import { bodyFont, type ArtBaker } from '../../art';

// ---------------------------------------------------------------- the HUD's kit

/** A text style in the interface's font; small sizes are enlarged to stay readable. */
export function uiText(size: number, weight = '700', fill = 0x5a4632): TextStyleOptions {
  const grown = size < 18 ? size * 1.2 : size < 24 ? size * 1.14 : size < 32 ? size * 1.08 : size;
  return {
    fontFamily: bodyFont,
    fontSize: Math.round(grown),
    fontWeight: weight as TextStyleOptions['fontWeight'],
    fill,
  };
}

const PANEL_SLICES = { leftWidth: 40, topHeight: 40, rightWidth: 40, bottomHeight: 46 };

/** The paper sticker of the interface behind a `content` container, tilted a little. */
export class UiPanel extends Container {
  readonly content = new Container();
  private readonly paper: NineSliceSprite;
  private readonly art: ArtBaker;

  constructor(art: ArtBaker, width: number, height: number, tilt = -1.5, _styleKey = '') {
    super();
    this.art = art;
    this.paper = new NineSliceSprite({ texture: art.sticker(), ...PANEL_SLICES });
    this.paper.width = Math.max(60, Math.round(width)) + 20;
    this.paper.height = Math.max(40, Math.round(height)) + 22;
    this.addChild(this.paper, this.content);
    this.angle = tilt;
    this.onRender = () => {
      if (this.art.isPending(this.paper.texture)) this.paper.texture = this.art.sticker();
    };
  }
}
