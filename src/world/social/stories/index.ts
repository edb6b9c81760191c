import './storyHost';
export { StoryDirector, type StoryHome, type StoryHost, type StoryInterior } from './StoryDirector';
export { authoredStories } from './authoredStories';
export { storyTexts } from './storyTexts';
export { storyKinLinks } from './storyKinLinks';
