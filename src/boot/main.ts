import { boot, installPageGuards } from './sequence';

// The page's entry point: the page-wide guards first, then the boot sequence.
installPageGuards();
// Without a renderer the page keeps its plain background; the reason goes to the console.
boot().catch((error: unknown) => console.error(error));
