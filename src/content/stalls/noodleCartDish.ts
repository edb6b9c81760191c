import type { Dish } from '../records';

/** The bowl of the roaming night noodle cart; it belongs to no stall, so no catalog holds it. */
export const noodleCartDish: Dish = {
  id: 'hutieu.go',
  name: 'Hủ tiếu gõ',
  price: 25,
  vessel: 'bowl',
  base: 0xefe0b8,
  toppings: ['chagio', 'gia', 'trungcut', 'hanhla', 'hanhphi'],
};
