import { Container, Graphics, Sprite } from 'pixi.js';
import { bakedText, inkColor, type ArtBaker } from '../../art';
import { blockLeft } from '../../shared';
import type { Sim } from '../../world';
import { uiText } from '../../ui';
import { fittedLabel } from '../stalls';
import { boardTexts } from '../texts';

const BOARD_BLOCK = 12;
const BOARD_DX = 874;
const BOARD_FOOT = 1184;
const BOARD_SCALE = 0.64;
const BOARD_W = 420;
const BOARD_H = 600;
const PAPER = { x: -170, y: -500, w: 340, h: 250 };
const RAID_PAPER = 0xf7c6cc;
const PLAIN_PAPER = 0xfffdf6;
const RAID_INK = 0x9a3b28;
const FLASH_RATE = 0.7;
const FLASH_SHARE = 0.08;
const CAMERA_DX = 28;
const CAMERA_UP = 150;

/** The board's frame on two legs, standing on its bottom centre. */
function boardPicture(art: ArtBaker) {
  return art.bake('scene-notice-board', BOARD_W, BOARD_H, (p) => {
    p.rect(40, 300, 14, 300, { fill: 0x6b5136, shade: false });
    p.rect(BOARD_W - 54, 300, 14, 300, { fill: 0x6b5136, shade: false });
    p.round(10, 10, BOARD_W - 20, 380, 14, { fill: 0x8a6a4a, stroke: inkColor, w: 4 });
    p.rect(30, 74, BOARD_W - 60, 296, { fill: 0xc9a882, shade: false, w: 2.5 });
  });
}

/**
 * The neighbourhood notice board by the police station. On a raid day its
 * paper turns pink with the raid's warning; otherwise it shows one of three
 * notices by the day. Raiders taking photos flash their cameras.
 */
export class NoticeBoardView {
  private readonly paper = new Graphics();
  private readonly lines: ReturnType<typeof bakedText>;
  private readonly flashes = new Graphics();
  private readonly sim: Sim;
  private shown = '';

  constructor(sim: Sim, art: ArtBaker, fronts: Container, overlay: Container) {
    this.sim = sim;
    const board = new Container();
    board.position.set(blockLeft(sim.config, BOARD_BLOCK) + BOARD_DX, BOARD_FOOT);
    board.scale.set(BOARD_SCALE);
    const frame = new Sprite(boardPicture(art));
    frame.anchor.set(0.5, 1);
    const title = fittedLabel(boardTexts.title, 30, 0xfffdf6, BOARD_W - 60);
    title.y = -BOARD_H + 48;
    this.lines = bakedText('', { ...uiText(22, '700', inkColor), align: 'center', lineHeight: 40, wordWrap: true, wordWrapWidth: PAPER.w - 30 });
    this.lines.anchor.set(0.5);
    this.lines.y = PAPER.y + PAPER.h / 2;
    board.addChild(frame, title, this.paper, this.lines);
    fronts.addChild(board);
    overlay.addChild(this.flashes);
  }

  update(time: number): void {
    const sim = this.sim;
    const raidDay = sim.raid !== null || sim.raidPlan?.day === sim.day;
    const notice = raidDay ? boardTexts.raid : boardTexts.notices[((sim.day % 3) + 3) % 3];
    const key = `${raidDay}|${notice.join('\n')}`;
    if (key !== this.shown) {
      this.shown = key;
      const g = this.paper.clear().rect(PAPER.x, PAPER.y, PAPER.w, PAPER.h).fill(raidDay ? RAID_PAPER : PLAIN_PAPER);
      g.rect(PAPER.x, PAPER.y, PAPER.w, PAPER.h).stroke({ width: 2, color: inkColor });
      if (raidDay) g.circle(PAPER.x + PAPER.w - 34, PAPER.y + 34, 20).stroke({ width: 5, color: 0xd9544d });
      this.lines.batch(() => {
        this.lines.text = notice.join('\n');
        this.lines.style.fill = raidDay ? RAID_INK : inkColor;
      });
    }
    this.drawFlashes(time);
  }

  private drawFlashes(time: number): void {
    const g = this.flashes.clear();
    if (!this.sim.raid) return;
    for (const p of this.sim.people) {
      if (!p.raid || p.action !== 'photo') continue;
      const phase = (time * FLASH_RATE + p.id * 0.137) % 1;
      if (phase >= FLASH_SHARE) continue;
      const u = phase / FLASH_SHARE;
      g.circle(p.x + CAMERA_DX * p.dir, p.y - CAMERA_UP, 10 + 30 * u).fill({ color: 0xffffff, alpha: 1 - u });
    }
  }
}
