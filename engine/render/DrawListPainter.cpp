/*
 * Paints a list in item order, turning each sprite or text line into a mesh of quads that goes
 * through Submit. Submit sends upright rectangles to SubmitRects and the rest to the renderer as
 * triangles, flipping canvas y to SDL's downward y on both ways. When partTarget_ is set for the
 * frame, upright textured rectangles bypass the renderer and are blitted straight onto the output
 * surface, so the renderer's queue is flushed before each such blit to keep painter's order. Cache
 * entries carry the number of the frame that last used them, and Paint trims the caches after its
 * last item.
 */
#include "engine/render/DrawListPainter.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/render/FontLibrary.h"
#include "engine/render/FontMetrics.h"
#include "engine/render/SpritePictures.h"

namespace engine {
namespace {
// The same budget also applies to cached layouts. It is a threshold rather than a cap: 600 runs
// that were all used within the last 120 frames all stay.
constexpr size_t kTextRunBudget = 512;   // cached runs kept before old ones are dropped
constexpr uint64_t kKeepFrames = 120;    // a run unused this long may be dropped
constexpr size_t kPartBudgetBytes = size_t{64} << 20;  // prepared parts kept before unused ones are dropped
// Picture ids are addresses and run ids count up from 1, so the top bit keeps run 5 from being
// taken for a picture at address 5.
constexpr uint64_t kRunIdBit = uint64_t{1} << 63;      // prepared parts of text runs, apart from pictures'

// Clamps first, then rounds to nearest: 0.5 gives 127.5 + 0.5 = 128, and 1.7 gives 255 instead of
// wrapping round.
uint8_t ChannelByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// The weights add up to 1, so white stays white, while pure red becomes a grey of 0.299. Alpha is
// kept, so greying does not change transparency.
Color Greyed(Color c) {
    const float lum = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return {lum, lum, lum, c.a};
}

// Expects tightly packed rows of four bytes a pixel, in R, G, B, A byte order. The caller owns the
// result, which is null when the texture cannot be created. Blend and scale mode stay with the
// texture, so setting them once here is enough.
SDL_Texture* Upload(SDL_Renderer* renderer, const RgbaImage& image) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             image.width, image.height);
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

// Holds each item field that LayoutFor puts into its request. A field added to the request must be
// added here too, or items that differ only in it would share one layout. Colour and outline are
// left out because the request does not carry them.
TextCacheKey::View LayoutKey(const DrawItem& item, Vector2 box) {
    using K = TextCacheKey;
    // One bit per switch, so combinations stay distinct: wrap with bestFit is 1 + 4 = 5.
    const int flags = (item.wrap ? 1 : 0) | (item.truncate ? 2 : 0) | (item.bestFit ? 4 : 0);
    return {item.text,
            {K::Bits(item.fontSize), K::Bits(static_cast<int>(item.fontStyle)), K::Bits(box.x), K::Bits(box.y),
             K::Bits(item.lineSpacing), K::Bits(static_cast<int>(item.alignment)), K::Bits(flags), 0}};
}
}  // namespace

DrawListPainter::DrawListPainter(SDL_Renderer* renderer, SDL_Surface* softwareTarget)
    : renderer_(renderer), softwareTarget_(softwareTarget) {
    // SDL is asked for the driver's name. If the query fails, software_ stays false and drawing
    // goes through the renderer alone.
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && info.name && std::string_view(info.name) == "software";
}

// The cache entries hold raw SDL handles and free nothing themselves. A handle may be null where
// its creation failed, hence the checks.
DrawListPainter::~DrawListPainter() {
    for (auto& [key, sprite] : sprites_)
        if (sprite.texture) SDL_DestroyTexture(sprite.texture);
    for (auto& [key, run] : textRuns_) {
        if (run.texture) SDL_DestroyTexture(run.texture);
        if (run.pixels) SDL_FreeSurface(run.pixels);
    }
    for (auto& [key, part] : parts_)
        if (part.pixels) SDL_FreeSurface(part.pixels);
    DropBackdrop();
}

// The image's address serves as the id. That is unique for the painter's lifetime because sprites_
// and spriteNames_ hold on to the picture and are never trimmed. The normal and grey images have
// different addresses, so their parts stay apart.
DrawListPainter::PixelSource DrawListPainter::PixelsOf(const RgbaImage& image) {
    return {reinterpret_cast<uintptr_t>(&image), image.pixels.data(), image.width, image.height, image.width * 4,
            SDL_PIXELFORMAT_RGBA32};
}

size_t DrawListPainter::PartKeyHash::operator()(const PartKey& k) const {
    // Multiplying before each xor makes the order of the fields count, so a 10 x 20 part and a 20
    // x 10 part mix differently. Collisions are settled by PartKey's comparison.
    size_t h = std::hash<uint64_t>()(k.source);
    for (uint32_t v : {static_cast<uint32_t>(k.src.x), static_cast<uint32_t>(k.src.y), static_cast<uint32_t>(k.src.w),
                       static_cast<uint32_t>(k.src.h), static_cast<uint32_t>(k.width), static_cast<uint32_t>(k.height), k.rgb})
        h = h * 1000003u ^ v;
    return h;
}

// The lower bound keeps the scale positive, which the divisions by pixelScale_ in the text code
// need. Cached runs need no clearing after a change, since their pixel size is part of their key.
void DrawListPainter::SetPixelScale(float scale) { pixelScale_ = std::clamp(scale, 0.25f, 8.0f); }

void DrawListPainter::Paint(const DrawList& list) {
    // Advanced before any drawing so that entries touched from here on are stamped with this
    // frame's number.
    ++frame_;
    canvasHeight_ = list.canvasSize.y;
    // Looked up anew each frame, because the renderer's scale and viewport or the window's surface
    // may have changed since the last one.
    partTarget_ = PartTarget();
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    // With a backdrop of three layers this is 3: the loop below starts at item 3, and the clear is
    // skipped because the backdrop has already overwritten the whole surface.
    const size_t first = partTarget_ ? PaintBackdrop(list) : 0;
    if (first == 0) {
        const Color c = list.clearColor;
        SDL_SetRenderDrawColor(renderer_, ChannelByte(c.r), ChannelByte(c.g), ChannelByte(c.b), 255);
        SDL_RenderClear(renderer_);
    }
    for (size_t i = first; i < list.items.size(); ++i) {
        const DrawItem& item = list.items[i];
        switch (item.kind) {
            case DrawItem::Kind::Sprite:
                // An empty clip must be tested here, since ApplyClip switches the renderer's
                // clipping off for it and the item would otherwise be drawn unclipped.
                if (clips_.empty() || !clips_.back().empty) DrawSprite(item);
                break;
            case DrawItem::Kind::Text:
                if (clips_.empty() || !clips_.back().empty) DrawText(item);
                break;
            case DrawItem::Kind::PushClip:
                PushClip(item.clip);
                break;
            case DrawItem::Kind::PopClip:
                PopClip();
                break;
        }
    }
    // Clips left open by the list must not limit what is drawn on this renderer after Paint.
    SDL_RenderSetClipRect(renderer_, nullptr);
    TrimCaches();
}

// ---- sprites

SDL_Texture* DrawListPainter::SpriteTextureFor(const std::string& name, bool grey,
                                              std::shared_ptr<const SpritePicture>& picture) {
    // Names are resolved once, including those that give no picture: the null is remembered, and
    // the name is not looked up again.
    auto named = spriteNames_.find(name);
    if (named == spriteNames_.end()) named = spriteNames_.emplace(name, SpritePictures::Get(name)).first;
    picture = named->second;
    if (!picture) return nullptr;
    // Keyed by the picture rather than the name, so two names that lead to the same picture share
    // a texture. The grey variant has a texture of its own.
    const auto key = std::make_pair(picture.get(), grey);
    auto it = sprites_.find(key);
    if (it == sprites_.end()) {
        SpriteTexture entry{picture, Upload(renderer_, grey ? picture->grey : picture->image)};
        it = sprites_.emplace(key, std::move(entry)).first;
    }
    return it->second.texture;
}

void DrawListPainter::DrawSprite(const DrawItem& item) {
    if (item.color.a <= 0) return;
    mesh_.Clear();
    // A plain rectangle has no picture size or slice borders to pass on, and with a null texture
    // Submit fills it with the colour.
    if (item.sprite.empty()) {
        QuadGeometry::Build(item, {0, 0}, nullptr, mesh_);
        Submit(mesh_, nullptr, item.grey ? Greyed(item.color) : item.color);
        return;
    }
    std::shared_ptr<const SpritePicture> picture;
    SDL_Texture* texture = SpriteTextureFor(item.sprite, item.grey, picture);
    if (!picture) return;
    QuadGeometry::Build(item, picture->Size(), picture->slice, mesh_);
    const PixelSource pixels = PixelsOf(item.grey ? picture->grey : picture->image);
    // The tint is greyed along with the picture, because a coloured tint over the grey pixels
    // would bring colour back.
    Submit(mesh_, texture, item.grey ? Greyed(item.color) : item.color, &pixels);
}

namespace {
// True when the mesh is only upright rectangles, four vertices each in AddRect's order.
bool UprightRects(const QuadMesh& mesh) {
    // A rectangle takes four vertices and two triangles, so nine of them make 36 vertices and 54
    // indices. A mesh with another ratio, such as a five-vertex fan, is refused.
    if (mesh.vertices.size() % 4 != 0 || mesh.indices.size() != mesh.vertices.size() / 4 * 6) return false;
    auto same = [](float a, float b) { return std::fabs(a - b) < 1e-3f; };
    for (size_t i = 0; i < mesh.vertices.size(); i += 4) {
        const Vector2 p0 = mesh.vertices[i].position, p1 = mesh.vertices[i + 1].position;
        const Vector2 p2 = mesh.vertices[i + 2].position, p3 = mesh.vertices[i + 3].position;
        // Checks the left, right, bottom and top edges in turn, for vertices ordered bottom-left,
        // top-left, top-right, bottom-right. The tolerance of 0.001 units absorbs rounding in
        // computed corners.
        if (!same(p0.x, p1.x) || !same(p2.x, p3.x) || !same(p0.y, p3.y) || !same(p1.y, p2.y)) return false;
        // The comparison also refuses rectangles of no width or height. One refused rectangle
        // sends the whole mesh to the triangles.
        if (p0.x >= p2.x || p0.y >= p2.y) return false;  // mirrored: leave it to the triangles
    }
    return true;
}
// True when the mesh's rectangles are upright on the canvas but their pictures are turned by
// a quarter or three-quarter turn (their first edge runs along the canvas's x axis).
bool AxisAlignedTurnedRects(const QuadMesh& mesh) {
    if (mesh.vertices.size() % 4 != 0 || mesh.indices.size() != mesh.vertices.size() / 4 * 6) return false;
    auto same = [](float a, float b) { return std::fabs(a - b) < 1e-3f; };
    for (size_t i = 0; i < mesh.vertices.size(); i += 4) {
        const Vector2 p0 = mesh.vertices[i].position, p1 = mesh.vertices[i + 1].position;
        const Vector2 p2 = mesh.vertices[i + 2].position, p3 = mesh.vertices[i + 3].position;
        // Here vertices 0 and 1 share a y instead of an x. Corners (0,0), (5,0), (5,3), (0,3)
        // pass, while the upright order (0,0), (0,3), (5,3), (5,0) fails on the first test.
        if (!same(p0.y, p1.y) || !same(p2.y, p3.y) || !same(p0.x, p3.x) || !same(p1.x, p2.x)) return false;
    }
    return true;
}
}  // namespace

// Upright rectangles go through the renderer's copy (a plain blit in software, where textured
// triangles are many times slower); anything rotated or radial through triangles.
bool DrawListPainter::SubmitRects(const QuadMesh& mesh, SDL_Texture* texture, SDL_Color tint,
                                  const PixelSource* source) {
    // Refuses before any renderer or texture state is touched, so Submit can go on to triangles as
    // if this call had not happened.
    if (!UprightRects(mesh)) return false;
    const bool prepared = texture && source && source->pixels && partTarget_;
    int tw = 0, th = 0;
    if (texture) {
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        // Set even when parts are to be used, since a rectangle whose part cannot be made falls
        // back to the renderer's copy below.
        SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(texture, tint.a);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, tint.r, tint.g, tint.b, tint.a);
    }
    for (size_t i = 0; i < mesh.vertices.size(); i += 4) {
        const QuadVertex& bottomLeft = mesh.vertices[i];
        const QuadVertex& topRight = mesh.vertices[i + 2];
        // SDL wants the top edge, measured downwards. On a canvas 750 high, a rectangle from y 100
        // to 200 gets its top at 750 - 200 = 550 and a height of 100.
        const SDL_FRect dst{bottomLeft.position.x, canvasHeight_ - topRight.position.y,
                            topRight.position.x - bottomLeft.position.x, topRight.position.y - bottomLeft.position.y};
        if (!texture) {
            SDL_RenderFillRectF(renderer_, &dst);
            rendererDrew_ = true;
            continue;
        }
        // A slice with no texels of its own (borders meeting) stretches the one line between them.
        auto span = [](float from, float to, int size, int& start, int& length) {
            // For a picture 64 texels wide, 0.25 to 0.75 gives start 16 and length 32. With both
            // ends at 1 the start is held at 63, so the span still lies inside the picture.
            start = std::clamp(static_cast<int>(std::lround(from * size)), 0, std::max(0, size - 1));
            const int end = std::clamp(static_cast<int>(std::lround(to * size)), 0, size);
            length = std::max(1, end - start);
        };
        SDL_Rect src;
        span(bottomLeft.uv.x, topRight.uv.x, tw, src.x, src.w);
        // The top corner's v comes first because v grows down the picture, the opposite way to
        // canvas y.
        span(topRight.uv.y, bottomLeft.uv.y, th, src.y, src.h);
        // The rectangle the renderer would fill: truncated, as SDL does.
        const int x = static_cast<int>(dst.x), y = static_cast<int>(dst.y);
        const int width = static_cast<int>(dst.w), height = static_cast<int>(dst.h);
        // A rectangle that truncates to no pixels in either direction has no part to prepare and
        // is left to the renderer.
        if (prepared && width > 0 && height > 0)
            if (const Part& part = PartFor(*source, src, width, height, tint); part.pixels) {
                // Only alpha is passed on, because the tint's colour is already in the part's
                // pixels.
                BlitPart(part, x, y, tint.a);
                continue;
            }
        SDL_RenderCopyF(renderer_, texture, &src, &dst);
        rendererDrew_ = true;
    }
    if (texture) {
        // Modulation sticks to a texture, and cached textures are shared between items, so neutral
        // values are put back.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    return true;
}

// ---- software backdrop

namespace {
// True when two items draw alike (the fields a sprite's look depends on).
bool SameSprite(const DrawItem& a, const DrawItem& b) {
    // Text, font and clip fields are not compared, because a sprite's drawing does not use them. A
    // field that starts to affect sprites must be added here, or the backdrop would go stale.
    for (int i = 0; i < 4; ++i)
        if (!(a.corners[i] == b.corners[i])) return false;
    return a.kind == b.kind && a.color == b.color && a.sprite == b.sprite && a.imageType == b.imageType &&
           a.fillMethod == b.fillMethod && a.fillAmount == b.fillAmount && a.fillOrigin == b.fillOrigin &&
           a.fillClockwise == b.fillClockwise && a.grey == b.grey && a.preserveAspect == b.preserveAspect && a.uv == b.uv;
}

// How many items at the list's start are sprites covering exactly the whole canvas.
size_t LeadingCanvasLayers(const DrawList& list) {
    const Vector2 size = list.canvasSize;
    const Vector2 corners[4] = {{0, 0}, {0, size.y}, {size.x, size.y}, {size.x, 0}};
    size_t count = 0;
    // Stops at the first item that does not qualify, so the result is always a prefix: two full
    // layers, a text and a third full layer count as 2. No clip can be open within that prefix.
    for (const DrawItem& item : list.items) {
        if (item.kind != DrawItem::Kind::Sprite) break;
        bool whole = true;
        for (int i = 0; i < 4; ++i) whole = whole && item.corners[i] == corners[i];
        if (!whole) break;
        ++count;
    }
    return count;
}
}  // namespace

size_t DrawListPainter::PaintBackdrop(const DrawList& list) {
    // One layer alone is drawn as cheaply as its backdrop would be copied.
    const size_t count = LeadingCanvasLayers(list);
    if (count < 2) {
        DropBackdrop();
        return 0;
    }
    // The count is compared before std::equal runs, which guarantees that the list has enough
    // items to compare. Size and format are checked because the output surface may have been
    // replaced since the backdrop was made.
    const bool same = backdrop_ && backdropItems_.size() == count && backdrop_->w == partTarget_->w &&
                      backdrop_->h == partTarget_->h && backdrop_->format->format == partTarget_->format->format &&
                      std::equal(backdropItems_.begin(), backdropItems_.end(), list.items.begin(), SameSprite);
    if (!same && !BuildBackdrop(list, count)) return 0;
    // Anything the renderer still has queued must land before the direct copy, or it would later
    // be drawn over it.
    SDL_RenderFlush(renderer_);
    // A surface keeps its own clip rectangle, and an earlier part blit may have left a small one
    // that would cut the backdrop.
    SDL_SetClipRect(partTarget_, nullptr);
    SDL_BlitSurface(backdrop_, nullptr, partTarget_, nullptr);
    return count;
}

bool DrawListPainter::BuildBackdrop(const DrawList& list, size_t count) {
    // Dropped first, so a failed build leaves no backdrop. PaintBackdrop then returns 0, Paint
    // clears and draws the layers in the ordinary way, and the next frame tries again.
    DropBackdrop();
    SDL_Surface* target = partTarget_;
    SDL_Surface* backdrop = SDL_CreateRGBSurfaceWithFormat(0, target->w, target->h, 32, target->format->format);
    if (!backdrop) return false;
    const Color c = list.clearColor;
    SDL_FillRect(backdrop, nullptr, SDL_MapRGB(backdrop->format, ChannelByte(c.r), ChannelByte(c.g), ChannelByte(c.b)));
    // The layers as parts onto the backdrop; one the renderer would have to draw spoils it.
    partTarget_ = backdrop;
    // BlitPart writes to partTarget_, so swapping that pointer redirects the layers. Renderer
    // draws are not redirected, and this flag catches them. Paint has already emptied clips_, so
    // no clip applies here.
    rendererDrew_ = false;
    for (size_t i = 0; i < count; ++i) DrawSprite(list.items[i]);
    partTarget_ = target;
    // A visible plain colour layer ends up here, since it has no texture to prepare a part from.
    // What the renderer drew meanwhile is wiped by Paint's clear.
    if (rendererDrew_) {
        SDL_FreeSurface(backdrop);
        return false;
    }
    // The backdrop already includes the clear colour, so it replaces the output's pixels instead
    // of blending with them.
    SDL_SetSurfaceBlendMode(backdrop, SDL_BLENDMODE_NONE);
    backdrop_ = backdrop;
    // Copies are kept because the caller's list may be rebuilt before the next frame's comparison.
    backdropItems_.assign(list.items.begin(), list.items.begin() + static_cast<std::ptrdiff_t>(count));
    return true;
}

void DrawListPainter::DropBackdrop() {
    if (backdrop_) SDL_FreeSurface(backdrop_);
    backdrop_ = nullptr;
    backdropItems_.clear();
}

SDL_Surface* DrawListPainter::PartTarget() const {
    if (!software_) return nullptr;
    float scaleX = 0, scaleY = 0;
    SDL_Rect viewport;
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    SDL_RenderGetViewport(renderer_, &viewport);
    // A part is sized in canvas units taken as pixels, which is right only at scale 1 with the
    // viewport at the origin. At scale 2, for example, this gives null and drawing stays with the
    // renderer.
    if (scaleX != 1.0f || scaleY != 1.0f || viewport.x != 0 || viewport.y != 0) return nullptr;
    if (softwareTarget_) return softwareTarget_;
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    return window ? SDL_GetWindowSurface(window) : nullptr;
}

// The reference points into parts_, whose entries do not move on insertion, so it holds until
// TrimCaches erases the entry. A failed part is cached with null pixels, so it is not attempted
// again each frame while the entry stays.
const DrawListPainter::Part& DrawListPainter::PartFor(const PixelSource& source, const SDL_Rect& src, int width,
                                                      int height, SDL_Color tint) {
    // Tint (255, 128, 0) packs to 0xFF8000. Leaving alpha out lets a fading item reuse one part at
    // every alpha.
    const PartKey key{source.id, src, width, height,
                      static_cast<uint32_t>(tint.r) << 16 | static_cast<uint32_t>(tint.g) << 8 | tint.b};
    auto it = parts_.find(key);
    if (it != parts_.end()) {
        it->second.lastUsed = frame_;
        return it->second;
    }
    Part part;
    part.lastUsed = frame_;
    // This surface only wraps the source's pixels: nothing is copied, and freeing it leaves them
    // alone. The cast is needed by SDL's signature, and the pixels are only read.
    SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<void*>(source.pixels), source.width,
                                                           source.height, 32, source.pitch, source.format);
    SDL_Surface* sized = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, source.format);
    SDL_Surface* out = nullptr;
    if (view && sized) {
        // The filtered stretch the renderer does for a scaled copy (or a plain copy), once.
        SDL_SetSurfaceBlendMode(view, SDL_BLENDMODE_NONE);
        // Both surfaces have the source's format, as the stretch requires. With blending off on
        // the view, alpha is copied as it is instead of being mixed into the new surface.
        const bool done = src.w == width && src.h == height ? SDL_BlitSurface(view, &src, sized, nullptr) == 0
                                                            : SDL_SoftStretchLinear(view, &src, sized, nullptr) == 0;
        // A fixed format lets the loop below find alpha in the top byte whatever the source's
        // layout was.
        if (done) out = SDL_ConvertSurfaceFormat(sized, SDL_PIXELFORMAT_ARGB8888, 0);
    }
    if (out) {
        // The tint as the renderer's colour modulation does it, and whether anything shows through.
        part.opaque = true;
        for (int row = 0; row < height; ++row) {
            auto* p = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + static_cast<size_t>(row) * out->pitch);
            for (int col = 0; col < width; ++col) {
                const uint32_t v = p[col];
                const uint32_t a = v >> 24;
                // Integer modulation rounds down: a channel of 200 under a tint of 128 becomes
                // 25600 / 255 = 100, and a tint of 255 leaves it unchanged.
                const uint32_t r = ((v >> 16) & 0xff) * tint.r / 255, g = ((v >> 8) & 0xff) * tint.g / 255,
                               b = (v & 0xff) * tint.b / 255;
                p[col] = a << 24 | r << 16 | g << 8 | b;
                if (a != 255) part.opaque = false;
            }
        }
        SDL_SetSurfaceBlendMode(out, SDL_BLENDMODE_BLEND);
        // Comes after the loop because the pixels of an encoded surface cannot be written
        // directly.
        SDL_SetSurfaceRLE(out, 1);  // encoded for the output at the first blit
        part.pixels = out;
        // TrimCaches subtracts this same product when it frees the part, so the two must stay
        // equal or the total drifts.
        partBytes_ += static_cast<size_t>(width) * height * 4;
    }
    if (sized) SDL_FreeSurface(sized);
    if (view) SDL_FreeSurface(view);
    return parts_.emplace(key, part).first->second;
}

void DrawListPainter::BlitPart(const Part& part, int x, int y, uint8_t alpha) {
    if (!clips_.empty() && clips_.back().empty) return;
    // What the renderer has queued goes first; its own clipping is set again at its next draw.
    SDL_RenderFlush(renderer_);
    // The renderer's clip has no effect on a direct surface blit, so the current clip is set on
    // the surface itself.
    SDL_SetClipRect(partTarget_, clips_.empty() ? nullptr : &clips_.back().rect);
    // Set at each blit, because one part serves items of different alpha and the value stays with
    // the surface.
    SDL_SetSurfaceAlphaMod(part.pixels, alpha);
    // Opaque pixels drawn opaque: a plain copy.
    SDL_SetSurfaceBlendMode(part.pixels, part.opaque && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_Rect at{x, y, part.pixels->w, part.pixels->h};
    SDL_BlitSurface(part.pixels, nullptr, partTarget_, &at);
}

void DrawListPainter::Submit(const QuadMesh& mesh, SDL_Texture* texture, Color color, const PixelSource* source) {
    if (mesh.indices.empty()) return;
    const SDL_Color tint{ChannelByte(color.r), ChannelByte(color.g), ChannelByte(color.b), ChannelByte(color.a)};
    if (SubmitRects(mesh, texture, tint, source)) return;
    // From here on the renderer draws, which tells BuildBackdrop that its surface is missing this
    // layer.
    rendererDrew_ = true;
    vertices_.clear();
    for (const QuadVertex& v : mesh.vertices)
        vertices_.push_back(SDL_Vertex{{v.position.x, canvasHeight_ - v.position.y}, tint, {v.uv.x, v.uv.y}});
    // Textures carry a blend mode from their creation; untextured triangles take the renderer's
    // draw blend mode instead.
    if (!texture) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (AxisAlignedTurnedRects(mesh)) {
        // SDL's software renderer redraws two triangles that form an upright rectangle as a
        // plain copy, which loses a quarter or three-quarter turn of the picture; one triangle
        // per call keeps the turn.
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
            SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), &mesh.indices[i], 3);
        return;
    }
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), mesh.indices.data(),
                       static_cast<int>(mesh.indices.size()));
}

// ---- text

const TextLayoutResult& DrawListPainter::LayoutFor(const DrawItem& item, Vector2 box) {
    // The map is searched with a view, and an owned key is built only on a miss. DrawText holds
    // the returned reference while it adds text runs, which go into a different map.
    const TextCacheKey::View key = LayoutKey(item, box);
    auto it = layouts_.find(key);
    if (it == layouts_.end()) {
        TextLayoutRequest request;
        request.text = item.text;
        request.fontSize = item.fontSize;
        request.style = item.fontStyle;
        request.box = box;
        request.wrap = item.wrap;
        request.truncate = item.truncate;
        request.bestFit = item.bestFit;
        request.lineSpacing = item.lineSpacing;
        request.alignment = item.alignment;
        it = layouts_.emplace(TextCacheKey::Owned(key), CachedLayout{TextLayout::LayOut(request, FontMetrics()), 0}).first;
    }
    it->second.lastUsed = frame_;
    return it->second.layout;
}

// DrawText keeps one returned pointer while it asks for the outline's run, so the map's entries
// must not move on insertion. A run that could not be made is cached without a texture and gives
// null until it is trimmed.
const DrawListPainter::TextRun* DrawListPainter::TextRunFor(const std::string& text, FontStyle style, int pixelSize,
                                                           int outline) {
    using K = TextCacheKey;
    const K::View key{text, {K::Bits(static_cast<int>(style)), K::Bits(pixelSize), K::Bits(outline)}};
    auto it = textRuns_.find(key);
    if (it == textRuns_.end()) {
        TextRun run;
        if (TTF_Font* font = FontLibrary::Instance().Get(style, pixelSize, outline)) {
            // Rendered in white so that multiplying by the tint yields the tint itself.
            if (SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255})) {
                run.texture = SDL_CreateTextureFromSurface(renderer_, surface);
                run.width = surface->w;
                run.height = surface->h;
                run.id = kRunIdBit | nextRunId_++;
                // Part preparation reads 32 bits a pixel, so other surfaces are freed at once. A
                // kept one belongs to the run and is freed by TrimCaches or the destructor.
                if (software_ && surface->format->BitsPerPixel == 32) run.pixels = surface;
                else SDL_FreeSurface(surface);
                if (run.texture) {
                    SDL_SetTextureBlendMode(run.texture, SDL_BLENDMODE_BLEND);
                    SDL_SetTextureScaleMode(run.texture, SDL_ScaleModeLinear);
                }
            }
        }
        it = textRuns_.emplace(K::Owned(key), run).first;
    }
    it->second.lastUsed = frame_;
    return it->second.texture ? &it->second : nullptr;
}

void DrawListPainter::DrawTextRun(const TextRun& run, const QuadFrame& frame, float left, float top, Color color) {
    // Runs are measured in output pixels: at a scale of 2, one 120 pixels wide covers 60 canvas
    // units.
    const float w = run.width / pixelScale_, h = run.height / pixelScale_;
    mesh_.Clear();
    // The frame maps positions within the item's box to the canvas, so text follows a rotated
    // quad. An upright one yields the vertex order that SubmitRects accepts.
    const Vector2 corners[4] = {frame.At(left, top - h), frame.At(left, top), frame.At(left + w, top),
                                frame.At(left + w, top - h)};
    const Vector2 uvs[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    for (int i = 0; i < 4; ++i) mesh_.vertices.push_back({corners[i], uvs[i]});
    mesh_.indices = {0, 1, 2, 0, 2, 3};
    if (!run.pixels) {
        Submit(mesh_, run.texture, color);
        return;
    }
    const PixelSource pixels{run.id, run.pixels->pixels, run.pixels->w, run.pixels->h, run.pixels->pitch,
                             run.pixels->format->format};
    Submit(mesh_, run.texture, color, &pixels);
}

void DrawListPainter::DrawText(const DrawItem& item) {
    if (item.text.empty() || item.color.a <= 0) return;
    const QuadFrame frame(item);
    const TextLayoutResult& layout = LayoutFor(item, {frame.width, frame.height});
    // A layout size of 24 at a scale of 1.5 is rasterised at 36 pixels. The minimum of 1 covers
    // sizes that would round to 0.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(layout.pixelSize * pixelScale_)));
    // Any positive outline is at least one pixel: 0.3 at scale 1 would round to 0 and vanish.
    const int outline = item.outline > 0 ? std::max(1, static_cast<int>(std::lround(item.outline * pixelScale_))) : 0;
    // Relies on TextAnchor listing left, center, right in each row: LowerRight is 8, and 8 % 3 = 2
    // gives 1, so the line's whole slack goes to its left.
    const float column = static_cast<float>(static_cast<int>(item.alignment) % 3) * 0.5f;  // 0, 0.5, 1
    const Color color = item.grey ? Greyed(item.color) : item.color;
    const Color outlineColor = item.outlineColor;
    for (const TextLayoutLine& line : layout.lines) {
        if (line.text.empty()) continue;
        const TextRun* run = TextRunFor(line.text, item.fontStyle, pixelSize, 0);
        if (!run) continue;
        // Align on the drawn width, which may differ a little from the measured one.
        const float left = line.topLeft.x + (line.width - run->width / pixelScale_) * column;
        // The outline is drawn before the fill, which then covers its middle. If its run cannot be
        // made, the text is drawn without it.
        if (outline > 0)
            if (const TextRun* edge = TextRunFor(line.text, item.fontStyle, pixelSize, outline)) {
                // The outlined run has an extra border of this width, so it starts that far left
                // and up to sit centred behind the fill.
                const float o = outline / pixelScale_;
                DrawTextRun(*edge, frame, left - o, line.topLeft.y + o, item.grey ? Greyed(outlineColor) : outlineColor);
            }
        DrawTextRun(*run, frame, left, line.topLeft.y, color);
    }
}

// ---- clips

void DrawListPainter::PushClip(const Rect& clip) {
    Clip c;
    // Rounds outwards so that partly covered pixels stay visible: x 10.4 with width 20.2 ends at
    // 30.6 and becomes 10 to 31.
    const float x0 = std::floor(clip.x), x1 = std::ceil(clip.x + clip.width);
    const float top = std::floor(canvasHeight_ - (clip.y + clip.height)), bottom = std::ceil(canvasHeight_ - clip.y);
    c.rect = {static_cast<int>(x0), static_cast<int>(top), static_cast<int>(x1 - x0), static_cast<int>(bottom - top)};
    // Tested on the unrounded size, because a clip of no width at x 10.5 would round to a
    // one-pixel strip from 10 to 11.
    c.empty = clip.width <= 0 || clip.height <= 0;
    if (!clips_.empty()) {
        // The enclosing clip still applies.
        SDL_Rect both;
        // Emptiness is inherited: inside an empty clip, or one that does not overlap this one,
        // nothing shows however large this clip is.
        if (clips_.back().empty || !SDL_IntersectRect(&c.rect, &clips_.back().rect, &both)) c.empty = true;
        else c.rect = both;
    }
    // Pushed even when empty, so that its PopClip removes this entry and not the enclosing one.
    clips_.push_back(c);
    ApplyClip();
}

void DrawListPainter::PopClip() {
    // A pop without a matching push is ignored.
    if (!clips_.empty()) clips_.pop_back();
    ApplyClip();
}

void DrawListPainter::ApplyClip() {
    if (clips_.empty() || clips_.back().empty) SDL_RenderSetClipRect(renderer_, nullptr);
    else SDL_RenderSetClipRect(renderer_, &clips_.back().rect);
}

void DrawListPainter::TrimCaches() {
    if (textRuns_.size() > kTextRunBudget)
        std::erase_if(textRuns_, [this](auto& entry) {
            // A run last used in frame 100 is kept through frame 220 and dropped in frame 221.
            if (entry.second.lastUsed + kKeepFrames >= frame_) return false;
            if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
            if (entry.second.pixels) SDL_FreeSurface(entry.second.pixels);
            return true;
        });
    // Parts go when they were not used in this frame or the last (a scale or fade tween makes
    // a new one every frame).
    if (partBytes_ > kPartBudgetBytes)
        std::erase_if(parts_, [this](auto& entry) {
            // A part last used in frame 9 survives frame 10 and goes in frame 11. A dropped part
            // is simply prepared again when it is next needed.
            if (entry.second.lastUsed + 1 >= frame_) return false;
            if (entry.second.pixels) {
                SDL_FreeSurface(entry.second.pixels);
                partBytes_ -= static_cast<size_t>(entry.first.width) * entry.first.height * 4;
            }
            return true;
        });
    // Layouts hold no SDL handles, so erasing the entry is all the cleanup they need.
    if (layouts_.size() > kTextRunBudget)
        std::erase_if(layouts_, [this](const auto& entry) { return entry.second.lastUsed + kKeepFrames < frame_; });
}

}  // namespace engine
