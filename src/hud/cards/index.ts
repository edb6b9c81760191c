// The HTML cards over the street: the investor's offer, a neighbour's offer,
// a property deal, a shop takeover, the tax officer, the landlord's gripe and
// overdue rent, and the investor page with its promo-code entry.

export { ANGEL_CARD, countedUp, openAngelOffer } from './angelOffer';
export { OFFER_CARD, OFFER_WAIT_MS, openOfferCard } from './offerCard';
export { DEAL_CARD, dealTitle, openDealCard } from './dealCard';
export { openTakeoverCard, TAKEOVER_CARD } from './takeoverCard';
export { openTaxCard, TAX_CARD } from './taxCard';
export { GRIPE_CARD, moodPercent, openGripeCard, talkDifficulty } from './gripeCard';
export { LEASE_CARD, openLeaseCard } from './leaseCard';
export { INVEST_PAGE, openInvestPage, redeemNote } from './investPage';
export { CARD_LAYER } from './cardShell';
