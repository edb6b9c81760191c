// The classroom where a course is taught, drawn over the street, and the
// class it plays unless handed another.

export { ClassroomScene } from './ClassroomScene';
export { accountingClass } from './accountingClass';
export type { ClassApp } from './ClassroomScene';
