export { ConstructionSiteView, siteWorking } from './ConstructionSiteView';
export { FloodView } from './FloodView';
export { FootballView } from './FootballView';
export { LionDanceView } from './LionDanceView';
export { nightStrength, NightLightsView } from './NightLightsView';
export { NoodleCartView } from './NoodleCartView';
export { NoticeBoardView } from './NoticeBoardView';
export { PoliceYardView } from './PoliceYardView';
export { PowerJobView } from './PowerJobView';
