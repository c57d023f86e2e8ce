/*
 * Maps each pointer shape to an SDL cursor, built on first request and held in made_ until the
 * destructor frees it. show() returns early when the shape equals shown_, which starts as the
 * arrow, so a first request for the arrow leaves SDL's current cursor alone.
 */
#include "SdlCursors.h"

#include <SDL.h>
#include <cstdint>
#include <string_view>

namespace platform {

namespace {

// The closed hand, one character a pixel: 'X' outline, '.' fill, ' ' clear. It is drawn
// at twice this size, with its hot spot in the middle of the fist.
constexpr std::string_view kGrab[] = {
    "                ", //
    "                ", //
    "                ", //
    "                ", //
    "     XX XX XX   ", //
    "    X..X..X..XX ", //
    "   XX..X..X..X.X", //
    "  X.X........X.X", //
    "  X............X", //
    "  X............X", //
    "   X..........X ", //
    "   X..........X ", //
    "    X........X  ", //
    "     X.......X  ", //
    "     XXXXXXXXX  ", //
    "                ", //
};
constexpr int kGrabSide = 16;
constexpr int kGrabScale = 2;
constexpr int kGrabHotX = 9 * kGrabScale, kGrabHotY = 9 * kGrabScale;

SDL_Cursor* makeGrab() {
    constexpr int side = kGrabSide * kGrabScale;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    auto* pixels = static_cast<std::uint32_t*>(surface->pixels);
    // The pitch is in bytes and may include row padding, so rows are stepped by it.
    const int stride = surface->pitch / 4;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // Integer division turns each grid character into a 2 by 2 block: x 10 and 11 on rows
            // 8 and 9 read kGrab[4][5], an 'X', and become opaque black.
            const char c = kGrab[y / kGrabScale][static_cast<std::size_t>(x / kGrabScale)];
            pixels[y * stride + x] = c == 'X' ? 0xFF000000u : c == '.' ? 0xFFFFFFFFu : 0u;
        }
    SDL_Cursor* cursor = SDL_CreateColorCursor(surface, kGrabHotX, kGrabHotY);
    SDL_FreeSurface(surface);
    return cursor;
}

} // namespace

SdlCursors::~SdlCursors() {
    for (SDL_Cursor* cursor : made_)
        if (cursor) SDL_FreeCursor(cursor);
}

SDL_Cursor* SdlCursors::cursorFor(CursorShape shape) {
    // A reference into the array, so assigning it below also caches the cursor; a failed creation
    // leaves null and is tried again on the next call.
    SDL_Cursor*& made = made_[static_cast<std::size_t>(shape)];
    if (made) return made;
    switch (shape) {
    case CursorShape::arrow:
        made = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
        break;
    case CursorShape::hand:
        made = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
        break;
    case CursorShape::grab:
        made = makeGrab();
        if (!made) made = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_SIZEALL);
        break;
    }
    return made;
}

void SdlCursors::show(CursorShape shape) {
    if (shape == shown_) return;
    shown_ = shape;
    if (SDL_Cursor* cursor = cursorFor(shape)) SDL_SetCursor(cursor);
}

} // namespace platform
