// The page shell's first script: the analytics tag, before the game's own.
import { installPageTag } from './pageTag';

installPageTag();
