export type { EventData, EventFilter, EventListener, GameEvent } from './GameEvent';
export { gameEvent } from './GameEvent';
export { EventBus } from './EventBus';
export { countEvent } from './countEvent';
export type { Lot, WorldConfig } from './WorldConfig';
export { copyWorldConfig, defaultWorldConfig } from './WorldConfig';
export type { Look } from './Look';
export type { SpecialBlockKind } from './streetConstants';
export {
  agentCreditCap,
  agentDebtLimit,
  figureScale,
  policeLook,
  specialBlocks,
  trafficPoliceLook,
} from './streetConstants';
export { atmSpots, bankStopX, blockLeft, blockWidth, busStopX, policeYard } from './landmarks';
export type { Frontage, HouseUse } from './houses';
export { houseIndex, houseUse, shopFrontage } from './houses';
export { femaleGivenNames, givenNameFor, maleGivenNames } from './givenNames';
export type { CallablePerson } from './personCallName';
export { personCallName } from './personCallName';
export { sayDuration } from './sayDuration';
export { slotPrice } from './slotPrice';
export { cyrb53, cyrb53Seeds, fnv1a, hash01 } from './hashes';
export { deepMerge } from './deepMerge';
export { escapeHtml } from './escapeHtml';
export { isForbiddenKey } from './forbiddenKeys';
export type { Box } from './segmentHitsBox';
export { segmentHitsBox } from './segmentHitsBox';
export type { TaskKey } from './taskEquals';
export { taskEquals } from './taskEquals';
export { formatHour, formatK, secsText } from './formats';
export { hypot } from './hypot';
export { roundHalfUp } from './roundHalfUp';
export { parseWorld, stringifyWorld } from './worldJson';
export { Lcg } from './Lcg';
export { ParkMiller } from './ParkMiller';
