/*
 * Loads image files into textures kept by path and frees them by age in frames. A call to get
 * stamps the entry with the current frame, and endFrame advances that counter and sweeps, so it
 * belongs after the frame's drawing. The silhouette lookup relies on an earlier get: it neither
 * loads an unknown path nor renews the stamp.
 */
#include "ImageCache.h"

#include "Raster.h"
#include "TextureCache.h"
#include "platform/Trace.h"

#include <SDL.h>
#include <SDL_image.h>

namespace platform {

namespace {

// The file's pixels as straight-alpha ARGB; empty when it cannot be read.
Raster loadRaster(const std::string& path) {
    Raster out;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return out;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) return out;
    if (SDL_MUSTLOCK(argb) && SDL_LockSurface(argb) != 0) {
        SDL_FreeSurface(argb);
        return out;
    }
    out.width = argb->w;
    out.height = argb->h;
    out.pixels.resize(static_cast<std::size_t>(out.width) * out.height);
    const auto* bytes = static_cast<const unsigned char*>(argb->pixels);
    // Rows are copied one at a time because pitch counts bytes and may include padding: a row 3
    // pixels wide holds 12 bytes of pixels, but its pitch can be larger.
    for (int y = 0; y < out.height; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(bytes + std::ptrdiff_t{y} * argb->pitch);
        std::copy(row, row + out.width, out.pixels.begin() + std::ptrdiff_t{y} * out.width);
    }
    if (SDL_MUSTLOCK(argb)) SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    out.bleedEdges();
    return out;
}

} // namespace

// Must run while the renderer still exists, since destroying an SDL renderer also frees its
// textures.
ImageCache::~ImageCache() {
    clear();
}

const ImageCache::Entry& ImageCache::get(const std::string& path) {
    auto found = entries_.find(path);
    if (found != entries_.end()) {
        found->second.lastUsed = frame_;
        return found->second;
    }
    // The entry goes in before loading, so a failed file leaves a null texture behind and later
    // calls return it without another try.
    Entry& entry = entries_[path];
    entry.lastUsed = frame_;
    Raster raster = loadRaster(path);
    if (raster.empty()) {
        trace("cannot load image " + path + " (" + IMG_GetError() + ")");
        return entry;
    }
    entry.texture = uploadRaster(renderer_, raster, false, smooth_);
    entry.width = raster.width;
    entry.height = raster.height;
    return entry;
}

SDL_Texture* ImageCache::silhouette(const std::string& path) {
    auto found = entries_.find(path);
    if (found == entries_.end() || !found->second.texture) return nullptr;
    Entry& entry = found->second;
    // The pixels are not kept after upload, so the first silhouette decodes the file again.
    if (!entry.silhouette)
        entry.silhouette = uploadRaster(renderer_, loadRaster(path).silhouette(), true, smooth_);
    return entry.silhouette;
}

void ImageCache::setSmooth(bool smooth) {
    smooth_ = smooth;
    SDL_ScaleMode mode = smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    for (auto& [path, entry] : entries_) {
        if (entry.texture) SDL_SetTextureScaleMode(entry.texture, mode);
        if (entry.silhouette) SDL_SetTextureScaleMode(entry.silhouette, mode);
    }
}

void ImageCache::release(Entry& entry) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
    if (entry.silhouette) SDL_DestroyTexture(entry.silhouette);
    entry.texture = entry.silhouette = nullptr;
}

// Frees the images not drawn in the last `keep` frames (a file that failed is kept, so
// it is reported once).
void ImageCache::sweep(std::uint64_t keep) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // Adding keep on the left avoids an unsigned wrap in the first frames. With frame_ at 10
        // and keep at 1, an image last used in frame 9 stays and one from frame 8 is freed.
        if (!it->second.texture || it->second.lastUsed + keep >= frame_) {
            ++it;
            continue;
        }
        release(it->second);
        it = entries_.erase(it);
    }
}

void ImageCache::endFrame() {
    ++frame_;
    sweep(keepFrames_);
}

void ImageCache::trim() {
    sweep(1);
}

// This also forgets failed files, so the next get tries them again.
void ImageCache::clear() {
    for (auto& [path, entry] : entries_)
        release(entry);
    entries_.clear();
}

} // namespace platform
