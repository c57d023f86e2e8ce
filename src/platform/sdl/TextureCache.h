#pragma once

#include "Raster.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

// A rasterisation on the graphics card, with the local rectangle it covers.
struct CachedTexture {
    SDL_Texture* texture = nullptr;    // null when the source draws nothing
    SDL_Texture* silhouette = nullptr; // white with the same alpha, made when a tint needs it
    double left = 0, top = 0, width = 0, height = 0; // local rectangle
    double scaleX = 1, scaleY = 1;                   // texture pixels per local unit
    std::uint64_t version = 0;
    std::string signature;
    std::uint64_t lastUsed = 0;
};

// Creates a static texture from a raster: alpha blended, or added for silhouettes.
// Null (with a trace line) when the card refuses it.
SDL_Texture* uploadRaster(SDL_Renderer* renderer, const Raster& raster, bool additive, bool smooth);

// Rasterisations by source (a Graphics or a TextField), kept while they are drawn.
// An entry holds one version of its source; a new version replaces it, and entries
// that were not drawn for `keepFrames` frames are freed.
class TextureCache {
public:
    struct Key {
        const void* source = nullptr;
        double scaleX = 1, scaleY = 1;
        bool operator==(const Key&) const = default;
    };

    TextureCache(SDL_Renderer* renderer, std::uint64_t keepFrames)
        : renderer_(renderer), keepFrames_(keepFrames) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The entry when it holds this version (and signature); marks it used this frame.
    CachedTexture* find(const Key& key, std::uint64_t version, std::string_view signature = {});
    // Uploads the raster as the key's entry, replacing an older one. An empty raster
    // stores an entry that draws nothing, so it is not rasterised again.
    CachedTexture& store(const Key& key, std::uint64_t version, std::string signature,
                         const Raster& raster);
    // Gives the entry its silhouette (once).
    void addSilhouette(CachedTexture& entry, const Raster& silhouette);

    void endFrame();
    // Frees every entry the last frame did not draw (the stage is still: nothing else
    // will be drawn before it changes).
    void trim();
    void clear();
    void setSmooth(bool smooth);
    std::size_t size() const { return entries_.size(); }

private:
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    static void release(CachedTexture& entry);

    SDL_Renderer* renderer_;
    std::uint64_t keepFrames_;
    std::uint64_t frame_ = 0;
    bool smooth_ = true;
    std::unordered_map<Key, CachedTexture, KeyHash> entries_;
};

} // namespace platform
