// The classroom where a course is taught, drawn over the street.

export { ClassroomScene } from './ClassroomScene';
export type { ClassApp } from './ClassroomScene';
