// The application emblem as pixels compiled into the program, made at build time from
// res/icons/MAINICON*.png: showing it decodes no picture, so start-up never makes Qt
// look through its image-format plugins.
#pragma once

#include <cstdint>
#include <span>

namespace zarventa {

struct EmblemPicture {
  int side;
  const std::uint32_t *argb; // side x side pixels, row by row, 0xAARRGGBB, not premultiplied
};

// Every size the emblem is drawn at, smallest first.
std::span<const EmblemPicture> EmblemPictures();

} // namespace zarventa
