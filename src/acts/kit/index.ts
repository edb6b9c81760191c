export { ahead, bodyPoint, bodyScale, counterBase, counterSurface, faceAwayFromPot, faceToward, potSpot } from './geometry';
export { INK, WHITE, disc, grain, noteGlyph, oval, shape, strokeLine, turnedBox, wisp, zLetter } from './ink';
export { HOLD_SCALE, heldPoint, holdProps, reachAngle, resetPose, tiltHeld } from './posing';
export { outcomeLine } from './outcome';
export { pathAt, type Stop } from './pathAt';
export { flatFill, propStroke } from '../propStroke';
export { countNotes, dozeOff, fanInHeat, liftPotLid, palmInRain, shooFly, wipeBrow, wipeTop, writeInBook, type BackHand } from './routines';
export { drawTextureAt, lowestPoint, type TextureFit } from './textureAt';
export { bell, clamp, envelope, hash1, lerp, pickFrom, pickLine, pulse, ramp, smooth, wave } from './shaping';
export {
  aroma,
  crumbBurst,
  drips,
  exclaim,
  fly,
  heart,
  musicNotes,
  pourStream,
  rainStreaks,
  snoreZs,
  sparkle,
  splat,
  sprinkle,
  steamPuffs,
  sweatDrop,
  swoosh,
  twinkles,
} from './strokes';
export { FX_SCALE, board, foamBox, glassJar, glint, heap, layeredCup, leafMat, looseTicket, plasticSheet, potLid, sideBowl } from './vessels';
export { BLUE_GREY_CLOTH, CHOPSTICK, COFFEE_AROMA, OIL, PALE_GREEN_CLOTH, PEN_BLUE, PINK_CLOTH, SMUDGE, STEEL, STEEL_DARK, WATER } from '../colours';
