// What the classroom's people say of their own, besides the course's script.

export const classTexts = {
  hello: 'Chào cả lớp!',
  helloBack: 'Chào cô ạ!',
  callDemo: (name: string) => `Mời ${name} ra bồn làm mẫu cho cả lớp nha!`,
  callAnswer: (name: string) => `Mời ${name} lên trả lời!`,
  demo: 'Làm ướt tay, xoa xà phòng, chà kẽ ngón, đầu ngón…',
  slamWord: 'RẦM!',
  startled: ['Á!', 'Hết hồn!', 'Dạ dạ!', 'Tỉnh ngủ luôn…', 'Trời ơi giật mình!'],
  hitWord: 'BỐP!',
  nudges: ['Ê, bác sĩ nhìn kìa!', 'Cất đi bà ơi!', 'Nghe bài coi!'],
  cheers: ['Haha!', 'Đáng đời!', 'Trúng phóc!'],
  yawn: 'Oáp…',
  yeah: 'Yeah!',
  call: (name: string) => `Mời ${name}!`,
  callLast: (name: string) => `Và cuối cùng… ${name}!`,
  thanks: 'Em cảm ơn cô!',
  thanksDoctor: 'Em cảm ơn bác sĩ!',
  snap: 'Chụp ảnh lớp',
  owner: 'Chủ quầy',
} as const;
