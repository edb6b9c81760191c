import type { Container, Texture } from 'pixi.js';
import { autoText, type ArtBaker } from '../../art';
import { goodsCatalog, questCatalog, type GoodsArt } from '../../content';
import { roundHalfUp } from '../../shared';
import type { Hud } from '../frame';
import { formatK, uiColours, uiText } from '../../ui';
import { levelCard, pillButton, staffCard, stepper } from '../panels';
import { openDebt } from './debtPanel';
import { levelState } from './levelStates';
import { businessTexts as T } from './texts';
import { wageButton } from './wageButton';

const LINE_INK = 0x8a7a63;

/** The ticket stand's picture at a level: back and front for the agency and the tower, one picture otherwise. */
export function standSprites(art: ArtBaker, level: GoodsArt): Texture[] {
  return level === 'agency' || level === 'tower' ? [art.lottery(level, 'back'), art.lottery(level, 'front')] : [art.lottery(level)];
}

/** The upgrade menu's tab of a goods kind: its levels, its sellers, the stock and the debts. */
export function goodsTab(hud: Hud, content: Container, goodsId: string, reopen: () => void): void {
  const sim = hud.sim;
  const goods = goodsCatalog.get(goodsId);
  const current = sim.goodsLevel(goodsId);
  goods.levels.forEach((level, i) => {
    const state = levelState(i, current);
    const requires = level.requires && !sim.requirementMet(level.requires) ? level.requires : null;
    const note = requires && questCatalog.has(requires) ? questCatalog.get(requires).title : '';
    const buy = () => {
      const refusal = sim.upgradeGoods(goodsId);
      if (refusal) hud.fail(refusal);
      reopen();
    };
    const tradeIn = state === 'next' ? sim.goodsTradeIn(goodsId) : 0;
    levelCard(hud, content, { index: i, name: level.name, sprites: standSprites(hud.art, level.art), state, price: level.cost, note, onBuy: buy, tradeIn });
  });

  const staff = sim.goodsStaff[goodsId] ?? 0;
  const max = sim.maxGoodsStaff(goodsId);
  const today = sim.today.goods[goodsId];
  const wage = roundHalfUp(today?.wage ?? 0);
  const detail = T.rate(sim.goodsStaffRate(goodsId)) + (wage > 0 ? T.wageToday(formatK(wage)) : '');
  const staffStepper = stepper(staff, max, (n) => {
    const refusal = sim.setGoodsStaff(goodsId, n);
    if (refusal) hud.fail(refusal);
    reopen();
  });
  staffCard(hud.art, content, T.goodsStaff(staff, max), detail, staffStepper);

  const carried = sim.hero.carried.get(goodsId) ?? 0;
  const stock = sim.stock.get(goodsId) ?? 0;
  const revenue = today?.revenue ?? 0;
  const line = autoText(T.goodsLine(carried, stock) + (revenue > 0 ? T.revenueToday(formatK(revenue)) : ''), uiText(22, '700', LINE_INK));
  line.position.set(48, 640);
  content.addChild(line);

  if (sim.agentDebt > 0) {
    const pay = pillButton(T.payDebt(formatK(Math.ceil(sim.agentDebt))), uiColours.brick, () => openDebt(hud, null), true, 22);
    pay.position.set(836 - pay.width, 626);
    content.addChild(pay);
  }
  if (sim.wageOwed > 0) {
    const wages = wageButton(hud, reopen);
    wages.position.set(48, 690);
    content.addChild(wages);
  }
}
