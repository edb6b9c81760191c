import { Container, Graphics } from 'pixi.js';
import { makeText } from '../../art';
import type { Person, Sim } from '../../world';
import { uiText } from '../../ui';
import { intentIcon } from './intentIcon';
import { parseIntent } from './parseIntent';
import { walkRules } from './walkRules';

interface Tag {
  root: Container;
  text: string;
  colour: number;
}

const TAG_FILL = 0xfffdf6;
const TAG_LINE = 0xc9ab86;
const INK = 0x3c3a38;
const BREACH_RED = 0xff5a4a;
const TAG_SIZE = 20;
const ICON_W = 26;
const PAD = 8;
const MIN_FADE = 0.5;
const ABOVE_ANIMAL = 70;
const ABOVE_RIDER = 200;
const ABOVE_PERSON = 175;
const LABEL_ABOVE = 240;

/** Keyed tags drawn this frame; those not shown again are dropped at `end`. */
class TagSet {
  private readonly tags = new Map<string, Tag>();
  private shown = new Set<string>();
  private readonly layer: Container;

  constructor(layer: Container) {
    this.layer = layer;
  }

  begin(): void {
    this.shown = new Set();
  }

  show(key: string, line: string, x: number, y: number, colour = INK): void {
    this.shown.add(key);
    let tag = this.tags.get(key);
    if (!tag || tag.text !== line || tag.colour !== colour) {
      tag?.root.destroy({ children: true });
      tag = { root: buildTag(line, colour), text: line, colour };
      this.layer.addChild(tag.root);
      this.tags.set(key, tag);
    }
    tag.root.position.set(x, y);
  }

  end(): void {
    for (const [key, tag] of this.tags) {
      if (this.shown.has(key)) continue;
      tag.root.destroy({ children: true });
      this.tags.delete(key);
    }
  }
}

/** A rounded pale tag centred on (0, 0), with the icon a "§<icon>|" text names before its words. */
function buildTag(line: string, colour: number): Container {
  const { icon, text } = parseIntent(line);
  const root = new Container();
  const words = makeText(text, uiText(TAG_SIZE, '700', colour));
  const iconW = icon ? ICON_W : 0;
  const w = words.width + iconW + 2 * PAD;
  const h = words.height + PAD;
  const box = new Graphics().roundRect(-w / 2, -h / 2, w, h, h / 2).fill(TAG_FILL).stroke({ width: 2, color: TAG_LINE });
  root.addChild(box);
  if (icon) {
    const picture = new Graphics();
    intentIcon(picture, icon);
    picture.scale.set(0.8);
    picture.position.set(-w / 2 + PAD + ICON_W / 2 - 2, 0);
    root.addChild(picture);
  }
  words.position.set(-w / 2 + PAD + iconW, -words.height / 2);
  root.addChild(words);
  return root;
}

/**
 * The developer's overlays: what each person is up to, and labels naming
 * every figure's state, with walking-rule breaches marked in red.
 */
export class DevOverlays {
  private intentTags: TagSet | null = null;
  private labels: TagSet | null = null;
  private readonly sim: Sim;
  private readonly world: Container;

  constructor(sim: Sim, world: Container) {
    this.sim = sim;
    this.world = world;
  }

  update(showIntent: boolean, showLabels: boolean): void {
    if (showIntent || this.intentTags) this.drawIntents(showIntent);
    if (showLabels || this.labels) this.drawLabels(showLabels);
  }

  private visible(p: Person): boolean {
    return p.state !== 'gone' && p.fade >= MIN_FADE && p.x > this.sim.viewLeft && p.x < this.sim.viewRight;
  }

  private drawIntents(on: boolean): void {
    this.intentTags ??= new TagSet(this.layer('intentLayer'));
    this.intentTags.begin();
    if (on) {
      for (const p of this.sim.people) {
        if (!this.visible(p)) continue;
        const up = p.kind === 'animal' ? ABOVE_ANIMAL : p.vehicleId !== null ? ABOVE_RIDER : ABOVE_PERSON;
        this.intentTags.show(`p${p.id}`, this.sim.intentOf(p), p.x, p.y - up);
      }
    }
    this.intentTags.end();
  }

  private drawLabels(on: boolean): void {
    this.labels ??= new TagSet(this.layer('labelLayer'));
    this.labels.begin();
    if (on) {
      const breaches = new Map(walkRules(this.sim).map((b) => [`${Math.round(b.x)},${Math.round(b.y)}`, b.rule]));
      const label = (key: string, text: string, x: number, y: number) => {
        const rule = breaches.get(`${Math.round(x)},${Math.round(y)}`);
        const line = rule ? `⚠ ${rule.toUpperCase()} · ${text}` : text;
        this.labels?.show(key, line, x, y - LABEL_ABOVE, rule ? BREACH_RED : INK);
      };
      const hero = this.sim.hero;
      const chore = hero.chore ?? '';
      label('hero', `HERO ${hero.task?.kind ?? ''} ${hero.pose}${hero.stumble ? ' TÉ' : ''}${chore ? ` ${chore}` : ''}`, hero.x, hero.y);
      for (const p of this.sim.people) {
        if (!this.visible(p)) continue;
        const text = `#${p.id} ${p.kind}·${p.state}${p.action ? `·${p.action}` : ''}${p.mounted ? '·xe' : ''}`;
        label(`p${p.id}`, text, p.x, p.y);
      }
      for (const w of this.sim.workers) {
        if (w.shift === 'off') continue;
        label(`w${w.id}`, `NV ${w.shift}/${w.task?.kind ?? ''}${w.stumble ? ' TÉ' : ''}`, w.x, w.y);
      }
    }
    this.labels.end();
  }

  /** A developer layer, added on top of the world on first use. */
  private layer(label: string): Container {
    const layer = new Container({ label });
    this.world.addChild(layer);
    return layer;
  }
}
