// The update flows' own texts.

export const updateTexts = {
  newVersion: 'Đã có phiên bản mới',
  updateNow: 'Cập nhật ngay',
  saving: 'Đang lưu game và cập nhật…',
  restartToUpdate: 'Tắt hẳn game rồi mở lại để cập nhật',
  mandatory: 'Bản bắt buộc — đang cập nhật…',
  newerShellInStore: 'Có bản app mới trên cửa hàng — cập nhật để chơi mượt nhất nha!',
  /** The notes shown once after an update, one picked at random. */
  updatedNotes: [
    { title: 'Đã lên bản mới!', text: 'Phố vừa được quét dọn sạch sẽ, mời vô bán tiếp.' },
    { title: 'Phường vừa sửa vỉa hè', text: 'Đường êm hơn, khách đông hơn — chắc vậy.' },
    { title: 'Cập nhật xong rồi nè', text: 'Tavin mới đi tân trang lại quầy, xịn hơn chút.' },
    { title: 'Có bản mới toanh', text: 'Bà con trong xóm bảo: nhìn mới hẳn luôn!' },
    { title: 'Đã nâng cấp phố', text: 'Vẫn là góc ngã tư cũ, mà mượt hơn tí xíu.' },
  ],
} as const;
