export const renderTexts = {
  destroyedSet: (axis: string) => `đặt ${axis} lên vật đã huỷ`,
};
