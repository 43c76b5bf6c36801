#pragma once
// Draws a DrawList onto an SDL renderer whose logical size is the canvas: sprites as textured
// triangles (so rotated, sliced, tiled and filled images all go through one path), text line
// by line from cached textures, clips as the renderer's clip rectangle. It owns the textures
// it makes (sprite pictures, text runs) and frees them with itself; the renderer must outlive
// the painter. Text runs are cached by (text, style, pixel size, outline); their colour is the
// vertex tint, so one texture serves every colour.
//
// SDL's software renderer (no GPU) scales, converts and tints every pixel of every copy again,
// blending scaled copies through a new surface each time. With it, and a canvas that maps one
// to one onto the output surface, each upright copy of a picture or text run is drawn from a
// prepared part instead: scaled to the drawn size, tinted and in the output's pixel format once,
// run-length encoded, and blitted straight onto the output (opaque runs copied, transparent ones
// skipped, only the edges blended). The leading layers that cover the whole canvas (a background
// and its vignette) are drawn once into a backdrop that is copied whole while they stay the same.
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

struct RgbaImage;
struct SpritePicture;

class DrawListPainter {
public:
    // `softwareTarget`: the surface a software renderer made with SDL_CreateSoftwareRenderer draws
    // on (a window's software renderer draws on the window's surface, found by itself).
    explicit DrawListPainter(SDL_Renderer* renderer, SDL_Surface* softwareTarget = nullptr);
    ~DrawListPainter();
    DrawListPainter(const DrawListPainter&) = delete;
    DrawListPainter& operator=(const DrawListPainter&) = delete;

    // Output pixels per canvas unit; text is rasterised at this scale so that it stays sharp.
    void SetPixelScale(float scale);
    // Clears to the list's colour and draws every item; the caller presents.
    void Paint(const DrawList& list);

    size_t CachedTextRuns() const { return textRuns_.size(); }
    size_t CachedSpriteTextures() const { return sprites_.size(); }
    size_t CachedPreparedParts() const { return parts_.size(); }

private:
    struct SpriteTexture {
        std::shared_ptr<const SpritePicture> picture;  // kept so the key stays unique
        SDL_Texture* texture = nullptr;
    };
    struct TextRun {
        SDL_Texture* texture = nullptr;
        SDL_Surface* pixels = nullptr;  // kept for prepared parts (software renderers only)
        uint64_t id = 0;
        int width = 0;
        int height = 0;
        uint64_t lastUsed = 0;
    };
    // The pixels behind a texture, from which software renderers prepare parts.
    struct PixelSource {
        uint64_t id = 0;  // never reused while the painter lives
        const void* pixels = nullptr;
        int width = 0, height = 0, pitch = 0;
        uint32_t format = 0;  // an SDL pixel format of 32 bits a pixel
    };
    static PixelSource PixelsOf(const RgbaImage& image);
    struct PartKey {
        uint64_t source;
        SDL_Rect src;
        int width, height;
        uint32_t rgb;  // the tint, alpha left out (applied at the copy)
        bool operator==(const PartKey& o) const {
            return source == o.source && src.x == o.src.x && src.y == o.src.y && src.w == o.src.w &&
                   src.h == o.src.h && width == o.width && height == o.height && rgb == o.rgb;
        }
    };
    struct PartKeyHash {
        size_t operator()(const PartKey& k) const;
    };
    struct Part {
        SDL_Surface* pixels = nullptr;  // in the output's format, run-length encoded
        bool opaque = false;            // every pixel fully opaque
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
    // `source` gives the texture's pixels where a software renderer may copy prepared parts.
    void Submit(const QuadMesh& mesh, SDL_Texture* texture, Color color, const PixelSource* source = nullptr);
    bool SubmitRects(const QuadMesh& mesh, SDL_Texture* texture, SDL_Color tint, const PixelSource* source);
    // The surface prepared parts are blitted on this frame, or null (not software, or the canvas
    // does not map one to one onto it).
    SDL_Surface* PartTarget() const;
    // The part `src` of `source` at width x height with the tint's colour, made on first use (no
    // pixels when it cannot be made), and its blit at (x, y) with the tint's alpha.
    const Part& PartFor(const PixelSource& source, const SDL_Rect& src, int width, int height, SDL_Color tint);
    void BlitPart(const Part& part, int x, int y, uint8_t alpha);
    // Software: copies the backdrop of the list's leading full-canvas layers (made again when they
    // changed) and returns how many items it stands for; 0 when there is none to use.
    size_t PaintBackdrop(const DrawList& list);
    bool BuildBackdrop(const DrawList& list, size_t count);
    void DropBackdrop();
    void TrimCaches();

    SDL_Renderer* renderer_;
    bool software_ = false;  // SDL's software renderer draws
    SDL_Surface* softwareTarget_ = nullptr;
    SDL_Surface* partTarget_ = nullptr;  // this frame's PartTarget()
    SDL_Surface* backdrop_ = nullptr;
    std::vector<DrawItem> backdropItems_;  // the layers in it
    bool rendererDrew_ = false;            // an item went through the renderer, not a part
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
    std::unordered_map<PartKey, Part, PartKeyHash> parts_;
    size_t partBytes_ = 0;
    uint64_t nextRunId_ = 1;
    std::vector<Clip> clips_;
    QuadMesh mesh_;
    std::vector<SDL_Vertex> vertices_;
};

}  // namespace engine
