import buyer from './lines/buyer.json';
import business from './lines/business.json';
import crashAndPolice from './lines/crashAndPolice.json';
import crowdsAndTalk from './lines/crowdsAndTalk.json';
import neighbourOffers from './lines/neighbourOffers.json';
import footballAndPets from './lines/footballAndPets.json';
import hero from './lines/hero.json';
import houseLife from './lines/houseLife.json';
import later from './lines/laterVariants.json';
import neighbourhood from './lines/neighbourhood.json';
import policeAndInvestor from './lines/policeAndInvestor.json';
import scenes from './lines/scenes.json';
import serviceShops from './lines/serviceShops.json';
import stallLife from './lines/stallLife.json';
import street from './lines/street.json';
import streetEvents from './lines/streetEvents.json';
import streetScenes from './lines/streetScenes.json';
import talk from './lines/talk.json';

/** Line key → its texts; a table's keys are registered in the order they are written. */
export type LineTable = Readonly<Record<string, readonly string[]>>;

/**
 * The tables in registration order, family by family. The order is the catalog's `list()` order,
 * so a new table goes where its families belong, not simply at the end.
 */
export const lineTables: readonly LineTable[] = [
  hero,
  buyer,
  street,
  business,
  scenes,
  streetEvents,
  streetScenes,
  houseLife,
  stallLife,
  serviceShops,
  policeAndInvestor,
  footballAndPets,
  crashAndPolice,
  crowdsAndTalk,
  neighbourhood,
  neighbourOffers,
  talk,
];

/**
 * Variants written after their keys' first tables: appended behind the variants a key was registered
 * with, so the earlier variants keep their places in the list.
 */
export const laterVariants: LineTable = later;
