#pragma once

#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

// Bitmaps of the content, decoded with SDL_image on first use and kept by path.
// A file that cannot be read is named once in the trace and then draws nothing.
class ImageCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr; // null when the file could not be loaded
        SDL_Texture* silhouette = nullptr;
        int width = 0, height = 0; // pixels
    };

    explicit ImageCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~ImageCache();
    ImageCache(const ImageCache&) = delete;
    ImageCache& operator=(const ImageCache&) = delete;

    const Entry& get(const std::string& path);
    // The white mask of the image, made on first need. Null when the image is missing.
    SDL_Texture* silhouette(const std::string& path);

    void setSmooth(bool smooth);
    void clear();

private:
    SDL_Renderer* renderer_;
    bool smooth_ = true;
    std::unordered_map<std::string, Entry> entries_;
};

} // namespace platform
