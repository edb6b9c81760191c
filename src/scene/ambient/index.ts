// The street's ambient life: block props and trees, window vignettes and
// birds (CityWindowsLife), the balconies (BuildingLife) and the player's
// office towers (OfficeTowerLife).

export { CityWindowsLife, WINDOWS_SEED, type GuestOptions } from './CityWindowsLife';
export { BuildingLife } from './balcony/BuildingLife';
export { balconies, type Balcony } from './balcony/balconies';
export { laundryFor, plan, type BalconyPlan, type LaundryItem } from './balcony/balconyPlan';
export { OfficeTowerLife, tenantCap, TOWER_SEED } from './towers/OfficeTowerLife';
export { visibleWindows, type HalfWindow } from './windows/visibleWindows';
