// The figures of the street: the character rig, speech bubbles, the person,
// hero, worker and animal views, the prize ceremony and the hand-overs.

export { AnimalView, LEG_CACHE_LIMIT, legCache } from './animal/AnimalView';
export { breakBubbleText, noLineEndWords } from './bubbles/breakBubbleText';
export { SpeechBubble, type ScreenRect } from './bubbles/SpeechBubble';
export { bigCheck } from './ceremony/bigCheck';
export { CeremonyOverlay } from './ceremony/CeremonyOverlay';
export { doorAnchorKey, handAnchors, setHandAnchor } from './ceremony/handAnchors';
export {
  angelHandoff,
  handoffEase,
  handoffItem,
  handoffReach,
  handoffTexture,
  heroHandoff,
  introHandoff,
  offerHandoff,
  personHandoff,
  purchaseHandoff,
  stepHandoff,
  workerHandoff,
  workStepProgress,
  type HandoffItem,
  type HandoffSpec,
} from './ceremony/handoffs';
export { actContext } from './hero/actContext';
export { broomPose } from './hero/broomPose';
export { HeroView } from './hero/HeroView';
export { playStumble } from './hero/playStumble';
export { WorkerView } from './hero/WorkerView';
export { glanceAt, glanceNoise, idleGaze } from './person/glance';
export { anchorHead, lookAtActor, nearestMovingVehicle } from './person/lookAtActor';
export { moodForLine } from './person/moodForLine';
export { PersonView } from './person/PersonView';
export { raidCamera, raidTable } from './person/raidProps';
export { riderPlaces, vehicleScale } from './person/riderPlaces';
export { Rig, type Mood, type Point } from './rig/Rig';
export { RigLeg } from './rig/RigLeg';
export { talkFlap } from './rig/talkFlap';
