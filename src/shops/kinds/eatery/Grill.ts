import type { Container, Graphics, Sprite } from 'pixi.js';
import type { ArtBaker } from '../../../art';
import { Rig } from '../../../figures';
import { RIG_SCALE, SHOP_FLOOR_Y } from '../../shopGeometry';
import type { EateryProps } from './eateryProps';

const LOOK = { shirt: 0xffffff, pants: 0x4a4440, head: 'hairLong', accent: 0xd9822b, top: 'apron' };
const MODES = ['quat', 'quat', 'lat', 'phet', 'gap', 'than', 'ho'];
const GRILL_Y = SHOP_FLOOR_Y + 60;

/** The broken-rice shop's charcoal grill on the sidewalk and the woman who tends it. */
export class Grill {
  readonly griller: Rig;
  readonly grill: Sprite;
  mode = 'quat';
  private left: number;

  constructor(
    private readonly art: ArtBaker,
    private readonly props: EateryProps,
    depth: Container,
    private readonly x: number,
    private readonly random: () => number,
    make: (parent: Container, x: number, y: number) => Sprite,
  ) {
    this.grill = make(depth, x, GRILL_Y);
    this.griller = new Rig(art, LOOK);
    this.griller.position.set(x + 46, GRILL_Y + 8);
    this.griller.scale.set(-RIG_SCALE, RIG_SCALE);
    this.griller.zIndex = GRILL_Y + 8;
    depth.addChild(this.griller);
    this.left = 3 + 2 * random();
  }

  /** The grill's top, where the smoke comes from. */
  get top(): { x: number; y: number } {
    return { x: this.x, y: GRILL_Y - 56 };
  }

  /** One frame of the griller's work; returns what she says, if anything. */
  update(live: boolean, t: number, dt: number, fx: Graphics): { text: string; x: number; y: number } | null {
    this.griller.visible = live;
    if (!live) return null;
    this.left -= dt;
    if (this.left <= 0) {
      const modes = MODES.filter((m) => m !== this.mode);
      this.mode = modes[Math.floor(this.random() * modes.length)];
      this.left = 3 + 2 * this.random();
    }
    const g = this.griller;
    const top = this.top;
    g.pose('stand', t);
    g.holdBack(null);
    g.setMood('happy');
    switch (this.mode) {
      case 'quat':
        g.pose('fan', t);
        g.hold(this.art.hatFan(), 0.35);
        return null;
      case 'lat':
        g.hold(this.props.tongs, 0.8);
        g.reach(top.x + 10 * Math.sin(3 * t), top.y + 6);
        return null;
      case 'phet':
        g.hold(this.props.brush, 0.8);
        g.holdBack(this.props.sauceBowl, 0.8);
        g.reach(top.x + 12 * Math.sin(5 * t), top.y + 4);
        return null;
      case 'gap':
        g.hold(this.props.tongs, 0.8);
        g.holdBack(this.props.ribTray, 0.8);
        g.reach(top.x, top.y + 2 - 8 * Math.abs(Math.sin(2 * t)));
        return null;
      case 'than':
        g.hold(this.props.coal, 0.6);
        g.reach(top.x + 4, top.y + 10);
        fx.circle(top.x, top.y + 12, 2).fill({ color: 0xf08a4b, alpha: 0.5 + 0.5 * Math.sin(20 * t) });
        return null;
      default:
        g.hold(null);
        g.reach(g.x - 8, g.y - 112, 'front', 1);
        g.setMood('sad', true);
        return { text: 'Khụ khụ… khói quá!', x: g.x, y: g.y - 150 };
    }
  }

  /** Fanning makes the smoke come thicker. */
  get fanning(): boolean {
    return this.mode === 'quat';
  }

  destroy(): void {
    this.griller.destroy({ children: true });
    this.grill.destroy();
  }
}
