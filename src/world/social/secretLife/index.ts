export { authoredSecrets } from './authoredSecrets';
export { castAuthoredSecrets } from './authoredCast';
export { generateSecrets, type SecretPeople } from './generateSecrets';
export { placeOfText } from './placeOfText';
export { castOf, secretDef, type SceneOrigin } from './secretScenes';
export { secretTemplates } from './secretTemplates';
