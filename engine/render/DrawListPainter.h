#pragma once
// Draws a DrawList onto an SDL renderer whose logical size is the canvas: sprites as textured
// triangles (so rotated, sliced, tiled and filled images all go through one path), text line
// by line from cached textures, clips as the renderer's clip rectangle. It owns the textures
// it makes (sprite pictures, text runs) and frees them with itself; the renderer must outlive
// the painter. Text runs are cached by (text, style, pixel size, outline); their colour is the
// vertex tint, so one texture serves every colour.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/QuadGeometry.h"
#include "engine/render/TextCacheKey.h"
#include "engine/render/TextLayout.h"

namespace engine {

struct SpritePicture;

class DrawListPainter {
public:
    explicit DrawListPainter(SDL_Renderer* renderer);
    ~DrawListPainter();
    DrawListPainter(const DrawListPainter&) = delete;
    DrawListPainter& operator=(const DrawListPainter&) = delete;

    // Output pixels per canvas unit; text is rasterised at this scale so that it stays sharp.
    void SetPixelScale(float scale);
    // Clears to the list's colour and draws every item; the caller presents.
    void Paint(const DrawList& list);

    size_t CachedTextRuns() const { return textRuns_.size(); }
    size_t CachedSpriteTextures() const { return sprites_.size(); }

private:
    struct SpriteTexture {
        std::shared_ptr<const SpritePicture> picture;  // kept so the key stays unique
        SDL_Texture* texture = nullptr;
    };
    struct TextRun {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        uint64_t lastUsed = 0;
    };
    struct Clip {
        SDL_Rect rect;
        bool empty = false;
    };

    void DrawSprite(const DrawItem& item);
    void DrawText(const DrawItem& item);
    void PushClip(const Rect& clip);
    void PopClip();
    void ApplyClip();

    SDL_Texture* SpriteTextureFor(const std::string& name, bool grey, std::shared_ptr<const SpritePicture>& picture);
    const TextRun* TextRunFor(const std::string& text, FontStyle style, int pixelSize, int outline);
    const TextLayoutResult& LayoutFor(const DrawItem& item, Vector2 box);
    void DrawTextRun(const TextRun& run, const QuadFrame& frame, float left, float top, Color color);
    void Submit(const QuadMesh& mesh, SDL_Texture* texture, Color color);
    bool SubmitRects(const QuadMesh& mesh, SDL_Texture* texture, SDL_Color tint);
    void TrimCaches();

    SDL_Renderer* renderer_;
    float pixelScale_ = 1.0f;
    float canvasHeight_ = 750.0f;
    uint64_t frame_ = 0;
    std::map<std::pair<const SpritePicture*, bool>, SpriteTexture> sprites_;
    std::unordered_map<std::string, std::shared_ptr<const SpritePicture>> spriteNames_;
    TextCacheKey::Map<TextRun> textRuns_;
    struct CachedLayout {
        TextLayoutResult layout;
        uint64_t lastUsed = 0;
    };
    TextCacheKey::Map<CachedLayout> layouts_;
    std::vector<Clip> clips_;
    QuadMesh mesh_;
    std::vector<SDL_Vertex> vertices_;
};

}  // namespace engine
