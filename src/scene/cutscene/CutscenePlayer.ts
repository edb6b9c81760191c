// The small theatre that plays the world's cut-scene record: a backdrop of the
// place, puppets on the ground line, bubbles timed to the script, a player
// character who may sneak in to watch, and at the end a choice list or a
// photo and close bar. It only mirrors the record; the world ends it.

import { BitmapText, Container, Graphics, Sprite, type Application, type Texture, type TextStyleOptions } from 'pixi.js';
import { bodyFont, forgetRedrawKey, isPlainText, makeText, redrawOnKey, type ArtBaker, type BakedText } from '../../art';
import { heroLook } from '../../content';
import { photoDialog } from '../../hud/photo';
import { safeInsets } from '../../ui';
import type { Cutscene, Sim } from '../../world';
import { Rig } from '../../figures';
import { CUT_CHOICE_ID, cutChoicePanel } from './cutChoice';
import { cutsceneBackdrop, type Palette } from './cutsceneBackdrop';
import { STAGE, actorFractions, bubbleSecs, linePose, sideMargin, stageFit, tooLate, visibleRange } from './stageRules';

const Z_ORDER = 9000;
const MAX_STEP = 0.1;
const FADE_IN = 0.5;
const FADE_OUT = 0.45;
const BUBBLE = { wrap: 250, maxW: 260, padX: 26, padY: 18, radius: 14, gap: 16, margin: 8, rise: 300 * STAGE.rigScale * 0.86 };
const BUBBLE_TEXT: TextStyleOptions = { fontFamily: bodyFont, fontSize: 24, fontWeight: '700', fill: 0x3c3a38, wordWrap: true, wordWrapWidth: BUBBLE.wrap, align: 'center' };
const SHAKE = { kneel: 16, shout: 9, decay: 0.9 };
const WITNESS = { enter: 0.6, walk: 170, rush: 320, waitOff: 90, pass: 0.34, hide: 120, before: 105, outShare: 0.7 };
const SKIP_TEXT = 'Bỏ qua ›';
const SKIP_ID = 'cut-skip';

interface Puppet {
  rig: Rig;
  /** The puppet's bubble text, made once; its words change only with the line. */
  words: BitmapText | BakedText;
  hero: boolean;
  frac: number;
  x: number;
  pose: string;
  mood: string;
  say: string;
  sayUntil: number;
  saidAt: number;
  angry: boolean;
}

export class CutscenePlayer {
  private readonly app: Application;
  private readonly art: ArtBaker;
  private readonly world: () => Sim | null;
  private readonly root = new Container();
  private readonly frame = new Graphics();
  private readonly stage = new Container();
  private readonly scenery = new Container();
  private readonly actors = new Container();
  private readonly bubbles = new Graphics();
  private readonly bubbleTexts = new Container();
  private readonly veil = new Graphics();
  private readonly endBar = new Container();
  private readonly cover = new Graphics();
  private readonly camera = new Container();
  private readonly skip: HTMLButtonElement | null;
  private readonly tickFn = () => this.tick(this.app.ticker.deltaMS / 1000);
  private shownKey: string | null = null;
  private puppets: Puppet[] = [];
  private fired = new Set<number>();
  private palette: Palette = [0, 0];
  private t = 0;
  private ended = false;
  private closing = -1;
  private photoOpen = false;
  private shake = 0;
  private view: [number, number] = [0, STAGE.width];
  private backdropTexture: Texture | null = null;
  /** The top of the highest bubble on the stage. */
  private bubbleTop = 40;

  constructor(app: Application, art: ArtBaker, world: () => Sim | null) {
    this.app = app;
    this.art = art;
    this.world = world;
    this.root.zIndex = Z_ORDER;
    this.root.visible = false;
    this.stage.addChild(this.scenery, this.cover, this.actors, this.bubbles, this.bubbleTexts);
    this.root.addChild(this.frame, this.stage, this.veil, this.endBar, this.camera);
    app.stage.sortableChildren = true;
    app.stage.addChild(this.root);
    this.buildButtons();
    this.skip = typeof document === 'undefined' ? null : this.makeSkip();
    app.ticker.add(this.tickFn);
  }

  destroy(): void {
    this.app.ticker.remove(this.tickFn);
    this.dropChoice();
    this.skip?.remove();
    this.root.destroy({ children: true });
    this.backdropTexture?.destroy(true);
  }

  /** Rebuilds the stage for a record whose key differs from the one shown. */
  build(cut: Cutscene): void {
    this.shownKey = cut.key ?? '';
    this.t = 0;
    this.fired.clear();
    this.ended = false;
    this.closing = -1;
    this.photoOpen = false;
    this.endBar.visible = false;
    this.dropChoice();
    this.clearStage();
    const { drawing, palette } = cutsceneBackdrop(cut.place ?? 'street', Boolean(cut.night));
    this.palette = palette;
    this.backdropTexture = this.app.renderer.generateTexture({ target: drawing, frame: undefined });
    drawing.destroy({ children: true });
    for (const [x, mirror] of [[0, false], [-STAGE.width, true], [STAGE.width, true], [-2 * STAGE.width, false], [2 * STAGE.width, false]] as const) {
      const copy = new Sprite(this.backdropTexture);
      copy.x = mirror ? x + STAGE.width : x;
      copy.scale.x = mirror ? -1 : 1;
      this.scenery.addChild(copy);
    }
    const actors = cut.actors ?? [];
    const heroIndex = actors.findIndex((a) => a.hero);
    const fractions = actorFractions(actors.length, heroIndex, Boolean(cut.witness));
    this.puppets = actors.map((a, i) => {
      const rig = new Rig(this.art, a.hero ? heroLook : a.look);
      rig.scale.set(STAGE.rigScale);
      rig.y = STAGE.ground;
      this.actors.addChild(rig);
      const words = makeText('', BUBBLE_TEXT);
      words.visible = false;
      this.bubbleTexts.addChild(words);
      return { rig, words, hero: Boolean(a.hero), frac: fractions[i], x: 0, pose: 'stand', mood: 'calm', say: '', sayUntil: 0, saidAt: 0, angry: false };
    });
    this.cover.clear();
    if (cut.witness && cut.witness.mode !== 'pass') {
      this.cover.roundRect(80, STAGE.ground - 70, 80, 70, 6).fill(0xb98a52).stroke({ color: 0x3c3a38, width: 3 });
      this.cover.circle(175, STAGE.ground - 30, 34).fill(0x4f9a52).stroke({ color: 0x3c3a38, width: 3 });
    }
  }

  /** The end bar: a photo and a close button near the bottom. */
  layoutEnd(): void {
    const { width, height } = this.app.screen;
    this.endBar.position.set(width / 2, height - 60);
  }

  dropChoice(): void {
    if (typeof document !== 'undefined') document.getElementById(CUT_CHOICE_ID)?.remove();
  }

  showChoice(choices: NonNullable<Cutscene['choice']>, key: string): void {
    const sim = this.world();
    if (!sim || typeof document === 'undefined' || document.getElementById(CUT_CHOICE_ID)) return;
    const stale = () => sim.cutscene?.key !== key;
    const panel = cutChoicePanel(
      choices,
      sim.coins,
      (id) => {
        if (stale()) {
          this.dropChoice();
          return null;
        }
        const refusal = sim.chooseInCutscene(id);
        if (!refusal) this.dropChoice();
        return refusal;
      },
      () => {
        this.dropChoice();
        if (!stale()) sim.finishCutscene(key);
      },
    );
    document.body.append(panel);
  }

  close(): void {
    if (this.ended && this.closing < 0 && !this.photoOpen) this.closing = 0;
  }

  snap(): void {
    const sim = this.world();
    if (!sim || this.photoOpen) return;
    this.photoOpen = true;
    this.endBar.visible = false;
    try {
      const highest = this.puppets.filter((p) => p.say).length > 0 ? this.bubbleTop : 40;
      const top = Math.max(-120, Math.min(40, highest) - 16);
      const grabbed = this.app.renderer.extract.canvas({ target: this.stage, frame: undefined, resolution: Math.min(2, 900 / STAGE.width) }) as HTMLCanvasElement;
      const side = Math.round(Math.max(grabbed.width, (454 - top) * 2) * 1.08);
      const square = document.createElement('canvas');
      square.width = side;
      square.height = side;
      const ctx = square.getContext('2d') as CanvasRenderingContext2D;
      ctx.fillStyle = `#${this.palette[0].toString(16).padStart(6, '0')}`;
      ctx.fillRect(0, 0, side, side / 2);
      ctx.fillStyle = `#${this.palette[1].toString(16).padStart(6, '0')}`;
      ctx.fillRect(0, side / 2, side, side / 2);
      ctx.drawImage(grabbed, (side - grabbed.width) / 2, (side - grabbed.height) / 2);
      photoDialog(square, sim.playerName, () => {
        this.photoOpen = false;
        this.endBar.visible = this.ended && !sim.cutscene?.choice;
      });
    } catch {
      this.photoOpen = false;
    }
  }

  layout(): void {
    const { width, height } = this.app.screen;
    const { scale, left, top } = stageFit(width, height);
    const dx = this.shake * Math.sin(90 * this.t);
    const dy = 0.5 * this.shake * Math.cos(70 * this.t);
    this.shake *= SHAKE.decay;
    this.stage.scale.set(scale);
    this.stage.position.set(left + dx, top + dy);
    this.view = visibleRange(width, left, scale);
    const [sky, ground] = this.palette;
    redrawOnKey(this.frame, `${width}|${height}|${top}|${scale}|${sky}|${ground}`, (g) => {
      g.rect(0, 0, width, Math.max(0, top + 390 * scale)).fill(sky).rect(0, top + 390 * scale, width, height).fill(ground);
    });
    const inset = safeInsets().top;
    this.camera.position.set(28, inset + 28);
    this.layoutEnd();
    if (this.skip) this.skip.style.top = `${inset + 12}px`;
  }

  /** One frame: mirrors the world's record, times its lines and ends it. */
  tick(frameSecs: number): void {
    const sim = this.world();
    const cut = sim?.cutscene ?? null;
    if (!sim || !cut) {
      // The skip button and a choice only show with the stage, so they go when it goes.
      if (this.root.visible) {
        if (this.skip) this.skip.style.display = 'none';
        this.dropChoice();
        this.root.visible = false;
        this.clearStage();
        this.shownKey = null;
      }
      return;
    }
    if ((cut.key ?? '') !== this.shownKey) this.build(cut);
    this.root.visible = true;
    this.t += this.photoOpen ? 0 : Math.min(MAX_STEP, frameSecs);
    this.layout();
    this.fireLines(cut);
    this.place(cut);
    this.drawBubbles();
    const fadeIn = Math.max(0, 1 - this.t / FADE_IN);
    if (this.closing >= 0) this.closing += Math.min(MAX_STEP, frameSecs);
    const fadeOut = this.closing >= 0 ? Math.min(1, this.closing / FADE_OUT) : 0;
    const { width, height } = this.app.screen;
    const alpha = Math.max(fadeIn, fadeOut);
    redrawOnKey(this.veil, `${width}|${height}|${alpha}`, (g) => g.rect(0, 0, width, height).fill({ color: 0x000000, alpha }));
    if (this.skip) this.skip.style.display = this.t < cut.dur && !this.photoOpen && this.closing < 0 ? 'block' : 'none';
    if (!this.ended && this.t >= cut.dur) this.end(cut);
    if (this.closing >= FADE_OUT) {
      this.closing = -1;
      sim.finishCutscene(this.shownKey ?? undefined);
    }
  }

  private end(cut: Cutscene): void {
    this.ended = true;
    if (cut.choice) this.showChoice(cut.choice, cut.key ?? '');
    else this.endBar.visible = true;
  }

  /** The skip button: to the end, where a decision shows its list and any other scene closes. */
  skipNow(): void {
    const cut = this.world()?.cutscene;
    if (!cut || this.t >= cut.dur) return;
    this.t = cut.dur;
    this.end(cut);
    if (!cut.choice) this.close();
  }

  private fireLines(cut: Cutscene): void {
    cut.lines.forEach((line, i) => {
      if (this.fired.has(i) || line.at > this.t) return;
      this.fired.add(i);
      const puppet = this.puppets[line.who];
      if (!puppet) return;
      const { mood, pose } = linePose(line.pose);
      const keeps = puppet.pose === 'phone' || puppet.pose === 'sit';
      if (!keeps) {
        puppet.mood = mood;
        puppet.pose = pose;
      }
      puppet.angry = mood === 'angry';
      if (cut.sid === 'bankrupt') {
        if (line.pose === 'kneel') this.shake = SHAKE.kneel;
        else if (line.text.includes('!')) this.shake = SHAKE.shout;
      }
      if (line.text && !tooLate(line.at, this.t)) {
        puppet.say = line.text;
        puppet.saidAt = this.t;
        puppet.sayUntil = this.t + bubbleSecs(line.text);
      }
    });
    for (const p of this.puppets) {
      if (p.say && this.t >= p.sayUntil) {
        p.say = '';
        if (p.pose === 'talk' || p.pose === 'point' || p.pose === 'wave') p.pose = 'stand';
      }
    }
  }

  private place(cut: Cutscene): void {
    const [left, right] = this.view;
    const margin = sideMargin(this.puppets.length);
    const speaking = this.puppets.filter((p) => p.say).sort((a, b) => b.saidAt - a.saidAt)[0];
    const cast = this.puppets.filter((p) => !p.hero);
    for (const p of this.puppets) {
      if (p.hero && cut.witness) this.placeWitness(p, cut, left, right);
      else p.x = left + margin + p.frac * (right - left - 2 * margin);
      const face = speaking && speaking !== p && !(speaking.hero && cut.witness?.mode !== 'pass') ? speaking : cast.find((o) => o !== p);
      const walking = p.pose === 'walk';
      p.rig.x = p.x;
      p.rig.scale.x = STAGE.rigScale * (face && face.x < p.x ? -1 : 1);
      p.rig.setMood(p.mood, p.say !== '');
      p.rig.pose(walking ? 'walk' : p.pose, this.t);
    }
  }

  private placeWitness(p: Puppet, cut: Cutscene, left: number, right: number): void {
    const w = cut.witness!;
    const enter = w.enter ?? WITNESS.enter;
    const start = left - WITNESS.waitOff;
    const spot = w.mode === 'pass' ? left + WITNESS.pass * (right - left) : left + WITNESS.hide;
    if (this.t < enter) {
      p.x = start;
      return;
    }
    p.x = Math.min(spot, start + WITNESS.walk * (this.t - enter));
    p.pose = p.x < spot ? 'walk' : w.mode === 'pass' ? p.pose === 'walk' ? 'stand' : p.pose : 'cower';
    const out = w.out ?? WITNESS.outShare * cut.dur;
    if (w.mode === 'jump' && this.t >= out) {
      const target = Math.min(...this.puppets.filter((o) => !o.hero).map((o) => o.x)) - WITNESS.before;
      p.x = Math.min(target, spot + WITNESS.rush * (this.t - out));
      p.pose = p.x < target ? 'walk' : 'talk';
    }
  }

  private drawBubbles(): void {
    const [left, right] = this.view;
    const placed: Array<{ p: Puppet; x: number; top: number; w: number; h: number; tail: number }> = [];
    this.bubbleTop = 40;
    for (const p of this.puppets) p.words.visible = false;
    for (const p of this.puppets.filter((q) => q.say).sort((a, b) => a.saidAt - b.saidAt)) {
      const text = this.wordsOf(p);
      const w = Math.min(BUBBLE.maxW, text.width) + BUBBLE.padX;
      const h = text.height + BUBBLE.padY;
      const x = Math.max(left + BUBBLE.margin, Math.min(right - BUBBLE.margin - w, p.x - w / 2));
      let top = STAGE.ground - BUBBLE.rise - h;
      for (const o of placed) if (top < o.top + o.h + BUBBLE.gap && top + h > o.top - BUBBLE.gap) top = o.top - BUBBLE.gap - h;
      placed.push({ p, x, top, w, h, tail: Math.max(x + 16, Math.min(x + w - 16, p.x)) });
      this.bubbleTop = Math.min(this.bubbleTop, top);
      text.position.set(x + (w - text.width) / 2, top + BUBBLE.padY / 2);
      text.visible = true;
    }
    const key = placed.map((b) => `${b.x}|${b.top}|${b.w}|${b.h}|${b.tail}|${b.p.x}|${b.p.angry}`).join(';');
    redrawOnKey(this.bubbles, key, (g) => {
      for (const { p, x, top, w, h, tail } of placed) {
        g.roundRect(x, top, w, h, BUBBLE.radius)
          .poly([tail - 10, top + h - 1, tail + 10, top + h - 1, p.x, top + h + 18])
          .fill(0xfffdf6)
          .stroke({ color: p.angry ? 0xd9544d : 0xd8d0c0, width: 3 });
      }
    });
  }

  /** The puppet's text showing its line: the same text object, remade only when the line needs the other kind (emoji). */
  private wordsOf(p: Puppet): BitmapText | BakedText {
    if (p.words.text === p.say) return p.words;
    if (isPlainText(p.say) === p.words instanceof BitmapText) {
      p.words.text = p.say;
      return p.words;
    }
    const index = this.bubbleTexts.getChildIndex(p.words);
    p.words.destroy();
    p.words = makeText(p.say, BUBBLE_TEXT);
    this.bubbleTexts.addChildAt(p.words, index);
    return p.words;
  }

  private clearStage(): void {
    this.scenery.removeChildren().forEach((c) => c.destroy());
    this.actors.removeChildren().forEach((c) => c.destroy({ children: true }));
    forgetRedrawKey(this.bubbles.clear());
    this.bubbleTexts.removeChildren().forEach((c) => c.destroy());
    this.backdropTexture?.destroy(true);
    this.backdropTexture = null;
    this.puppets = [];
  }

  private buildButtons(): void {
    const round = (x: number, glyph: (g: Graphics) => void, act: () => void): Container => {
      const button = new Container();
      const g = new Graphics().circle(0, 0, 30).fill(0xfffdf6).stroke({ color: 0xd8d0c0, width: 3 });
      glyph(g);
      button.addChild(g);
      button.x = x;
      button.eventMode = 'static';
      button.cursor = 'pointer';
      button.on('pointertap', act);
      return button;
    };
    const cameraGlyph = (g: Graphics) => g.roundRect(-14, -9, 28, 20, 4).stroke({ color: 0x3c3a38, width: 3 }).circle(0, 1, 6).stroke({ color: 0x3c3a38, width: 3 });
    this.endBar.addChild(
      round(-40, cameraGlyph, () => this.snap()),
      round(40, (g) => g.moveTo(-10, -10).lineTo(10, 10).moveTo(10, -10).lineTo(-10, 10).stroke({ color: 0x3c3a38, width: 4 }), () => this.close()),
    );
    this.endBar.visible = false;
    const camera = round(0, cameraGlyph, () => this.snap());
    camera.scale.set(0.7);
    this.camera.addChild(camera);
  }

  private makeSkip(): HTMLButtonElement {
    const button = document.createElement('button');
    button.id = SKIP_ID;
    button.textContent = SKIP_TEXT;
    button.setAttribute('style', 'position:fixed;right:14px;top:12px;z-index:9100;display:none;padding:8px 16px;border-radius:18px;border:0;background:rgba(60,58,56,0.75);color:#fffdf6;font:700 18px Mali,system-ui,sans-serif;cursor:pointer');
    button.addEventListener('click', () => this.skipNow());
    document.body.append(button);
    return button;
  }
}
