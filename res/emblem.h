// The application emblem as pixels compiled into the program, made at build time from
// res/icons/MAINICON*.png: showing it decodes no picture, so start-up never makes Qt
// look through its image-format plugins.
#pragma once

#include <cstdint>
#include <span>

namespace zarventa {

// Each size is its own few colours and, per pixel, the index of one: about a third of the
// bytes of plain pixels, which keeps the read-only data a start touches small.
struct EmblemPicture {
  int side;
  std::span<const std::uint32_t> colours; // 0xAARRGGBB, not premultiplied; at most 256
  const std::uint8_t *indexes;            // side x side, row by row, into colours
};

// Every size the emblem is drawn at, smallest first.
std::span<const EmblemPicture> EmblemPictures();

} // namespace zarventa
