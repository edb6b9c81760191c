// The business panels of the HUD: the upgrade menu with its tabs and the
// liquidation panel, the supply shop, the forecast, the agent's debt and the
// chapter frames.

export { openBuild, openGoods, openMenu, openStall } from './openMenu';
export { activeTab, menuDeal, menuTabs, tabKey } from './menuTabs';
export { freeLot, upgradable, upgradableRaw, type Upgradable, type UpgradableHost } from './upgradable';
export { openLiquidate } from './liquidatePanel';
export { openSupply, shopItems, type ShopItem } from './supplyPanel';
export { forecastLayout, forecastWhen, oddsColour, openForecast } from './forecastPanel';
export { drawForecastIcon } from './forecastIcons';
export { debtOptions, openDebt, type Bill, type DebtOption } from './debtPanel';
export { maybeStory } from './chapterFrame';
export { shortSetupLabel } from './setupNote';
export { stallTabLabels } from './stallLabels';
export { DEAL_ROW_SHIFT, rowAddress, rowPeople } from './dealRow';
export { businessTexts } from './texts';
