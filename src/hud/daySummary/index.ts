// The day summary: the day's results by shop and trade, wages, notes and
// tiles, as an HTML sheet with its countdown to the next day.

export { openSummary, SUMMARY_SECONDS } from './openSummary';
export { openDaySummary, openSections, summaryMarkup, SUMMARY_ID, type OpenSections, type SummaryHost, type SummarySheet } from './summarySheet';
export { signedK, summaryModel, type OtherItem, type ShopRow, type SummaryModel, type SummaryTile, type WageGroup } from './summaryModel';
