#pragma once

#include <optional>
#include <string_view>

namespace platform {

// The playing time of a sound file, read from its headers without decoding it:
// RIFF/WAVE (the data chunk's size over the format's byte rate) and Ogg Vorbis (the
// last page's granule position over the identification header's sample rate).
// Nothing when the bytes are neither, or too broken to tell (an Ogg file cut off
// before its first sound page counts as broken).
std::optional<double> soundFileLength(std::string_view bytes);

} // namespace platform
