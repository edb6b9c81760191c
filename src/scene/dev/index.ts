export { DevOverlays } from './DevOverlays';
export { intentIcon } from './intentIcon';
export { parseIntent } from './parseIntent';
export { SectionTimer } from './SectionTimer';
export { walkRuleNames, walkRules, type WalkBreach } from './walkRules';
