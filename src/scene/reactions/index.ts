export { EventReader } from './eventReader';
export { FloatingTexts, type FloatMaker, type FloatNode } from './FloatingTexts';
export { floatWords, toastWords } from './reactionTexts';
export type { ReactionTarget } from './ReactionTarget';
export { reactTo } from './reactions';
export { ShortEffects } from './ShortEffects';
