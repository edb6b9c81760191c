// The HUD's picture and notice dialogs that the Books page, the courses and
// the classroom call, taken from where they are built.

export { photoDialog, snapshotStage } from '../hud/photo';
export { certificateImage, paperImage, type CertificateTexts } from '../hud/papers';
export { showLessonCard, showSharePrompt, type LessonCardOptions } from '../hud/notices';
