/*
 * Uploads rasters as SDL textures and keeps them by source and scale. A caller asks find first
 * and, on a miss, rasterises and calls store, which overwrites whatever the key held. Both stamp
 * the entry with the current frame number, which endFrame advances; that stamp decides what
 * endFrame and trim free. The cache owns its textures, and they pass through release before their
 * entry is erased or overwritten.
 */
#include "TextureCache.h"

#include "platform/BitCast.h"
#include "platform/Trace.h"

#include <SDL.h>
#include <functional>

namespace platform {

namespace {

constexpr std::uint64_t kSweepEvery = 60; // frames between looks for unused entries

// Every texture made gets a number of its own, so that a texture made where a freed one
// was is not taken for it (DrawList compares frames by what they draw).
std::uintptr_t nextSerial = 0;

} // namespace

SDL_Texture* uploadRaster(SDL_Renderer* renderer, const Raster& raster, bool additive,
                          bool smooth) {
    if (raster.empty()) return nullptr;
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, raster.width, raster.height);
    if (!texture) {
        trace(std::string("renderer: cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(texture, nullptr, raster.pixels.data(),
                      raster.width * static_cast<int>(sizeof(std::uint32_t)));
    SDL_SetTextureBlendMode(texture, additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    // Counting starts at 1, which keeps the first number apart from the null that SDL gives a
    // texture without user data.
    SDL_SetTextureUserData(texture, reinterpret_cast<void*>(++nextSerial));
    return texture;
}

std::size_t TextureCache::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<const void*>()(k.source);
    for (double s : {k.scaleX, k.scaleY})
        h = h * 1000003u ^ std::hash<std::uint64_t>()(bitCast<std::uint64_t>(s));
    return h;
}

TextureCache::~TextureCache() {
    // The renderer has to outlive the cache, because SDL frees a renderer's textures along with
    // it.
    clear();
}

CachedTexture* TextureCache::find(const Key& key, std::uint64_t version,
                                  std::string_view signature) {
    auto it = entries_.find(key);
    // A stale entry is left in place without a new stamp; store replaces it, or a sweep frees it.
    if (it == entries_.end() || it->second.version != version || it->second.signature != signature)
        return nullptr;
    it->second.lastUsed = frame_;
    return &it->second;
}

CachedTexture& TextureCache::store(const Key& key, std::uint64_t version, std::string signature,
                                   const Raster& raster) {
    CachedTexture& entry = entries_[key];
    // Must come before the reset below, which would drop the old texture pointers without freeing
    // them.
    release(entry);
    entry = CachedTexture{};
    entry.version = version;
    entry.signature = std::move(signature);
    entry.lastUsed = frame_;
    entry.texture = uploadRaster(renderer_, raster, false, smooth_);
    // Version and signature are already set, so find returns this textureless entry until either
    // changes.
    if (!entry.texture) return entry;
    entry.left = raster.left;
    entry.top = raster.top;
    entry.width = raster.localWidth();
    entry.height = raster.localHeight();
    entry.scaleX = raster.scaleX;
    entry.scaleY = raster.scaleY;
    return entry;
}

void TextureCache::addSilhouette(CachedTexture& entry, const Raster& silhouette) {
    if (entry.silhouette || !entry.texture) return;
    entry.silhouette = uploadRaster(renderer_, silhouette, true, smooth_);
}

void TextureCache::endFrame() {
    ++frame_;
    if (frame_ % kSweepEvery != 0) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // With keepFrames_ at 60, the sweep at frame 120 frees an entry last used in frame 59 (59
        // + 60 < 120) but keeps one from frame 60 until the sweep at 180.
        if (it->second.lastUsed + keepFrames_ >= frame_) {
            ++it;
            continue;
        }
        release(it->second);
        it = entries_.erase(it);
    }
}

void TextureCache::trim() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // Expects endFrame to have run: after frame 7 is drawn frame_ is 8, so stamp 7 stays and
        // stamp 6 goes.
        if (it->second.lastUsed + 1 >= frame_) {
            ++it;
            continue;
        }
        release(it->second);
        it = entries_.erase(it);
    }
}

void TextureCache::clear() {
    for (auto& [key, entry] : entries_)
        release(entry);
    entries_.clear();
}

void TextureCache::setSmooth(bool smooth) {
    smooth_ = smooth;
    SDL_ScaleMode mode = smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    // Scale mode is a property of the texture, so existing ones switch without being rasterised
    // again.
    for (auto& [key, entry] : entries_) {
        if (entry.texture) SDL_SetTextureScaleMode(entry.texture, mode);
        if (entry.silhouette) SDL_SetTextureScaleMode(entry.silhouette, mode);
    }
}

void TextureCache::release(CachedTexture& entry) {
    if (entry.silhouette) SDL_DestroyTexture(entry.silhouette);
    if (entry.texture) SDL_DestroyTexture(entry.texture);
    entry.texture = entry.silhouette = nullptr;
}

} // namespace platform
