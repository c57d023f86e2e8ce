#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

// Bitmaps of the content, decoded with SDL_image on first use and kept by path while
// they are drawn: an image no frame drew for `keepFrames` frames is freed, and `trim`
// frees every one the last frame did not draw. A file that cannot be read is named
// once in the trace and then draws nothing.
class ImageCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr; // null when the file could not be loaded
        SDL_Texture* silhouette = nullptr;
        int width = 0, height = 0; // pixels
        std::uint64_t lastUsed = 0;
    };

    ImageCache(SDL_Renderer* renderer, std::uint64_t keepFrames)
        : renderer_(renderer), keepFrames_(keepFrames) {}
    ~ImageCache();
    ImageCache(const ImageCache&) = delete;
    ImageCache& operator=(const ImageCache&) = delete;

    const Entry& get(const std::string& path);
    // The white mask of the image, made on first need. Null when the image is missing.
    SDL_Texture* silhouette(const std::string& path);

    void setSmooth(bool smooth);
    void endFrame();
    void trim();
    void clear();
    std::size_t size() const { return entries_.size(); }

private:
    void release(Entry& entry);
    void sweep(std::uint64_t keep);

    SDL_Renderer* renderer_;
    std::uint64_t keepFrames_;
    std::uint64_t frame_ = 0;
    bool smooth_ = true;
    std::unordered_map<std::string, Entry> entries_;
};

} // namespace platform
