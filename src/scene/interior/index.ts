export { INTERIOR_ID, openInterior } from './openInterior';
