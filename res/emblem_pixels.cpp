// Build tool: writes square PNGs out as a C++ source of ARGB pixel arrays that defines
// EmblemPictures() (res/emblem.h). Usage: emblem_pixels OUTPUT.cpp PICTURE.png...
#include <QImage>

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
    if (image.isNull() || image.width() != image.height()) {
      std::fprintf(stderr, "emblem_pixels: %s is no square PNG\n", argv[i]);
      return 1;
    }
    const int side = image.width();
    out << "constexpr std::uint32_t kPixels" << side << "[] = {";
    char hex[16];
    for (int y = 0; y < side; ++y) {
      out << "\n   ";
      const auto *row = reinterpret_cast<const std::uint32_t *>(image.constScanLine(y));
      for (int x = 0; x < side; ++x) {
        std::snprintf(hex, sizeof hex, " 0x%08x,", row[x]);
        out << hex;
      }
    }
    out << "\n};\n";
    sides.push_back(side);
  }
  out << "constexpr EmblemPicture kPictures[] = {\n";
  for (const int side : sides)
    out << "    {" << side << ", kPixels" << side << "},\n";
  out << "};\n} // namespace\n\n"
         "std::span<const EmblemPicture> EmblemPictures() {\n  return kPictures;\n}\n\n"
         "} // namespace zarventa\n";
  out.close();
  return out ? 0 : 1;
}
