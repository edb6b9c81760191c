// The courses: the button and the card that open them, the lessons of the
// accounting and food-safety classes, and the certificates they give. The
// game loads them with the street; the Books page chunk only links to them.

export type { ClassDef, ClassMood, Lesson } from './classDef';
export { foodSafetyClass } from './foodSafetyClass';
export { foodSafetyLessons } from './foodSafetyLessons';
export { accountingLessons } from './accountingLessons';
export { CERT_KEY, issueCertificate, storedCertificate } from './certificate';
export type { Certificate } from './certificate';
export { fileCertificatePaper, openCourses, refreshCourseButton } from './courseButton';
export type { CourseHost } from './courseButton';
