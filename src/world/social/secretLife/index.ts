// The neighbourhood's secrets: their catalog and cast, the scenes that tell
// them, the life that brings tellers and witnessed clues, and their outcomes.

import './secretScenes';
import './secretWorld';
import './secretOutcomes';

export { authoredSecrets } from './authoredSecrets';
export { castAuthoredSecrets } from './authoredCast';
export { generateSecrets, type SecretPeople } from './generateSecrets';
export { placeOfText } from './placeOfText';
export { castOf, secretDef, type SceneOrigin } from './secretScenes';
export { secretTemplates } from './secretTemplates';
