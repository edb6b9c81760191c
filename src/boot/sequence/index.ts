export { boot } from './boot';
export { installPageGuards } from './installPageGuards';
