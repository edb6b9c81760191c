import { Registry } from './Registry';
import type {
  CustomerKind,
  DialogueLine,
  GoodsDef,
  Quest,
  ShopDef,
  StallDef,
  StoryFrame,
  Topping,
  VehicleDef,
} from './records';

// The nine catalogs, created empty in this order and filled once by the content load.
export const stallCatalog = new Registry<StallDef>('quầy');
export const customerKinds = new Registry<CustomerKind>('khách');
export const vehicleKinds = new Registry<VehicleDef>('phương tiện');
export const toppingCatalog = new Registry<Topping>('topping');
export const goodsCatalog = new Registry<GoodsDef>('hàng rong');
export const questCatalog = new Registry<Quest>('nhiệm vụ');
export const storyFrames = new Registry<StoryFrame>('khung truyện');
export const shopCatalog = new Registry<ShopDef>('tiệm');
export const dialogueLines = new Registry<DialogueLine>('lời thoại');
