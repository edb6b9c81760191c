export { installPageGuards } from './installPageGuards';
export { startEarly, type EarlyBoot } from './startEarly';
