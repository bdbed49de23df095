// Build tool: writes square PNGs out as a C++ source of colour tables and pixel indexes
// that defines EmblemPictures() (res/emblem.h). Usage: emblem_pixels OUTPUT.cpp PICTURE.png...
#include <QImage>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

int main(int argc, char *argv[]) {
  if (argc < 3) {
    std::fputs("usage: emblem_pixels OUTPUT.cpp PICTURE.png...\n", stderr);
    return 2;
  }
  std::ofstream out(argv[1], std::ios::binary);
  out << "// Made by emblem_pixels from the emblem's PNGs at build time.\n"
         "#include \"res/emblem.h\"\n\nnamespace zarventa {\nnamespace {\n";
  std::vector<int> sides;
  for (int i = 2; i < argc; ++i) {
    const QImage image =
        QImage(QString::fromLocal8Bit(argv[i]), "PNG").convertToFormat(QImage::Format_ARGB32);
    if (image.isNull() || image.width() != image.height() || image.width() % 4 != 0) {
      std::fprintf(stderr, "emblem_pixels: %s is no square PNG of a side divisible by 4\n",
                   argv[i]);
      return 1;
    }
    const int side = image.width();
    std::vector<std::uint32_t> colours;
    std::vector<std::uint8_t> indexes;
    for (int y = 0; y < side; ++y) {
      const auto *row = reinterpret_cast<const std::uint32_t *>(image.constScanLine(y));
      for (int x = 0; x < side; ++x) {
        auto at = std::find(colours.begin(), colours.end(), row[x]);
        if (at == colours.end()) {
          if (colours.size() == 256) {
            std::fprintf(stderr, "emblem_pixels: %s has more than 256 colours\n", argv[i]);
            return 1;
          }
          at = colours.insert(colours.end(), row[x]);
        }
        indexes.push_back(static_cast<std::uint8_t>(at - colours.begin()));
      }
    }
    char text[32];
    out << "constexpr std::uint32_t kColours" << side << "[] = {";
    for (std::size_t c = 0; c < colours.size(); ++c) {
      std::snprintf(text, sizeof text, "%s0x%08x,", c % 8 == 0 ? "\n    " : " ", colours[c]);
      out << text;
    }
    // QImage wants each row of a picture it does not own to start on a 32-bit boundary.
    out << "\n};\nalignas(4) constexpr std::uint8_t kIndexes" << side << "[] = {";
    for (std::size_t p = 0; p < indexes.size(); ++p)
      out << (p % 16 == 0 ? "\n    " : " ") << static_cast<unsigned>(indexes[p]) << ',';
    out << "\n};\n";
    sides.push_back(side);
  }
  out << "constexpr EmblemPicture kPictures[] = {\n";
  for (const int side : sides)
    out << "    {" << side << ", kColours" << side << ", kIndexes" << side << "},\n";
  out << "};\n} // namespace\n\n"
         "std::span<const EmblemPicture> EmblemPictures() {\n  return kPictures;\n}\n\n"
         "} // namespace zarventa\n";
  out.close();
  return out ? 0 : 1;
}
