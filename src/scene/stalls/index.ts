// The player's business and the neighbours' gear on the street: the lots and
// stalls, the ticket stand, the gate that closes the street until it opens,
// and the sidewalk gear of the neighbour shops.

export { StallView } from './StallView';
export { GoodsDisplay } from './GoodsDisplay';
export { StreetFog } from './StreetFog';
export { SidewalkGearView } from './SidewalkGearView';
export { fittedLabel } from './fittedLabel';
export { placeArrow, upgradeArrow } from './upgradeArrow';
export { bigFrontSquash, frontSquash, stallFrontScale, standScale } from './stallScales';
export { stallTexts, standTexts, gateTexts } from './texts';
export { SheetCell } from './dev/SheetCell';
