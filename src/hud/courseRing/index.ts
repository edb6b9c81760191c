export { ringIcon, graduationCap, type RingColours } from './ringIcon';
export { courseFace } from './courseFace';
export { CourseButton, COURSE_BUTTON_ID } from './CourseButton';
