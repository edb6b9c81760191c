export { drawHeadBase } from './headBase';
export { drawHeadFace, faceLayer, type FaceLook } from './headFace';
export { drawHeadHair } from './headHair';
export { faceFlags, hairColour, isColouredHeadwear, isLady, type Eyes } from './headStyles';
export { paintArm, paintShin, paintThigh } from './limbs';
export { paintTorso } from './torso';
