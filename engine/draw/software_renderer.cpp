// The software renderer: a walk of the scene tree in drawing order and a scanline
// filler that maps each covered pixel back into the node's picture.
#include "engine/draw/software_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/app/director.h"
#include "engine/base/affine_transform.h"
#include "engine/platform/log.h"
#include "engine/render/png_writer.h"
#include "engine/render/texture.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/progress_timer.h"
#include "engine/ui/sprite.h"

namespace engine {

namespace {

// x / 255, rounded, for x in [0, 255 * 255].
inline int div255(int x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

inline int mul255(int a, int b) {
    return div255(a * b);
}

// Straight-alpha source over `dst`.
inline void blend(uint8_t* dst, int r, int g, int b, int a) {
    if (a <= 0) return;
    if (a >= 255) {
        dst[0] = static_cast<uint8_t>(r);
        dst[1] = static_cast<uint8_t>(g);
        dst[2] = static_cast<uint8_t>(b);
        dst[3] = 255;
        return;
    }
    int da = dst[3];
    int rest = 255 - a;
    if (da == 255) {
        dst[0] = static_cast<uint8_t>(div255(r * a + dst[0] * rest));
        dst[1] = static_cast<uint8_t>(div255(g * a + dst[1] * rest));
        dst[2] = static_cast<uint8_t>(div255(b * a + dst[2] * rest));
        return;
    }
    int below = div255(da * rest);  // what of the destination still shows
    int outA = a + below;
    if (outA == 0) return;
    auto mix = [&](int s, int d) { return (s * a + d * below + outA / 2) / outA; };
    dst[0] = static_cast<uint8_t>(mix(r, dst[0]));
    dst[1] = static_cast<uint8_t>(mix(g, dst[1]));
    dst[2] = static_cast<uint8_t>(mix(b, dst[2]));
    dst[3] = static_cast<uint8_t>(outA);
}

// A picture's colour and alpha as the node shows them.
struct Tint {
    int r = 255, g = 255, b = 255, a = 255;
    Tint() = default;
    Tint(Color3B color, uint8_t opacity) : r(color.r), g(color.g), b(color.b), a(opacity) {}
    bool invisible() const { return a == 0; }
};

int clampToInt(float v, int lo, int hi) {
    if (!(v > lo)) return lo;  // NaN too
    if (v > hi) return hi;
    return static_cast<int>(v);
}

// Narrows [lo, hi) to the pixel columns x whose source coordinate v0 + x * dv lies in
// [vlo, vhi). Half-open edges keep neighbouring quads from covering a pixel twice.
void narrow(float v0, float dv, float vlo, float vhi, float& lo, float& hi) {
    if (dv == 0) {
        if (v0 < vlo || v0 >= vhi) hi = lo;
        return;
    }
    float t1 = (vlo - v0) / dv;
    float t2 = (vhi - v0) / dv;
    if (dv > 0) {
        lo = std::max(lo, t1);
        hi = std::min(hi, t2);
    } else {
        lo = std::max(lo, std::floor(t2) + 1);
        hi = std::min(hi, std::floor(t1) + 1);
    }
}

// Calls span(row, x0, x1, sx, sy, dsx, dsy) for each run of pixels whose centres
// map into `bounds` of the source space; (sx, sy) is the source point of x0's
// centre, stepping by (dsx, dsy) a pixel.
template <typename Span>
void forEachSpan(ImageRgba& target, const AffineTransform& sourceToPixels, const Rect& bounds,
                 Span&& span) {
    if (!(bounds.size.width > 0 && bounds.size.height > 0)) return;
    const AffineTransform& m = sourceToPixels;
    float det = m.a * m.d - m.b * m.c;
    if (!(std::fabs(det) > 1e-12f)) return;  // scaled to nothing, or NaN
    AffineTransform inv = m.inverted();
    Rect box = m.applyToRect(bounds);
    int width = target.width();
    int height = target.height();
    int x0 = clampToInt(std::floor(box.minX()), 0, width);
    int x1 = clampToInt(std::ceil(box.maxX()), 0, width);
    int y0 = clampToInt(std::floor(box.minY()), 0, height);
    int y1 = clampToInt(std::ceil(box.maxY()), 0, height);
    for (int y = y0; y < y1; ++y) {
        float py = static_cast<float>(y) + 0.5f;
        float sx = inv.a * 0.5f + inv.c * py + inv.tx;  // the source point of column 0
        float sy = inv.b * 0.5f + inv.d * py + inv.ty;
        float lo = static_cast<float>(x0);
        float hi = static_cast<float>(x1);
        narrow(sx, inv.a, bounds.minX(), bounds.maxX(), lo, hi);
        narrow(sy, inv.b, bounds.minY(), bounds.maxY(), lo, hi);
        int from = clampToInt(std::ceil(lo), x0, x1);
        int to = clampToInt(std::ceil(hi), x0, x1);
        if (from >= to) continue;
        span(target.pixel(0, y), from, to, sx + static_cast<float>(from) * inv.a,
             sy + static_cast<float>(from) * inv.b, inv.a, inv.b);
    }
}

// Pixels of a picture, bilinear in premultiplied alpha (so transparent texels do
// not darken the edges), clamped to a rectangle of it so sheet neighbours never
// bleed in.
struct Sampler {
    const uint8_t* data;
    size_t stride;
    int minX, minY, maxX, maxY;  // inclusive

    // Fixed point 16.16 texel coordinates, texel centres at .5.
    void sample(int64_t fx, int64_t fy, int& r, int& g, int& b, int& a) const {
        int ix = static_cast<int>(fx >> 16);
        int iy = static_cast<int>(fy >> 16);
        int wx = (fx >> 8) & 0xff;
        int wy = (fy >> 8) & 0xff;
        int xa = std::clamp(ix, minX, maxX);
        int ya = std::clamp(iy, minY, maxY);
        const uint8_t* p00 = data + ya * stride + xa * 4;
        if (wx == 0 && wy == 0) {
            r = p00[0];
            g = p00[1];
            b = p00[2];
            a = p00[3];
            return;
        }
        int xb = std::clamp(ix + 1, minX, maxX);
        int yb = std::clamp(iy + 1, minY, maxY);
        const uint8_t* p10 = data + ya * stride + xb * 4;
        const uint8_t* p01 = data + yb * stride + xa * 4;
        const uint8_t* p11 = data + yb * stride + xb * 4;
        uint32_t w00 = (256 - wx) * (256 - wy), w10 = wx * (256 - wy);
        uint32_t w01 = (256 - wx) * wy, w11 = wx * wy;  // they sum to 65536
        uint64_t alpha = uint64_t(w00) * p00[3] + uint64_t(w10) * p10[3] + uint64_t(w01) * p01[3] +
                         uint64_t(w11) * p11[3];
        if (alpha == 0) {
            r = g = b = a = 0;
            return;
        }
        auto channel = [&](int c) {
            uint64_t sum = uint64_t(w00) * p00[3] * p00[c] + uint64_t(w10) * p10[3] * p10[c] +
                           uint64_t(w01) * p01[3] * p01[c] + uint64_t(w11) * p11[3] * p11[c];
            return static_cast<int>((sum + alpha / 2) / alpha);
        };
        r = channel(0);
        g = channel(1);
        b = channel(2);
        a = static_cast<int>((alpha + 32768) >> 16);
    }
};

// 64 bits, so stepping along a span of a picture shrunk to almost nothing cannot
// overflow.
inline int64_t toFixed(float v) {
    // Far outside any picture: the sampler clamps, so only the sign matters.
    constexpr float kFar = 1e7f;
    if (!(v > -kFar)) return static_cast<int64_t>(-kFar) * 65536;
    if (v > kFar) return static_cast<int64_t>(kFar) * 65536;
    return std::llround(static_cast<double>(v) * 65536.0);
}

// Draws `bounds` of an RGBA picture, its pixels the source space.
void fillFromImage(ImageRgba& target, const AffineTransform& sourceToPixels, const Rect& bounds,
                   const Sampler& sampler, Tint tint) {
    bool plain = tint.r == 255 && tint.g == 255 && tint.b == 255;
    forEachSpan(target, sourceToPixels, bounds,
                [&](uint8_t* row, int x0, int x1, float sx, float sy, float dsx, float dsy) {
                    int64_t fx = toFixed(sx - 0.5f), fy = toFixed(sy - 0.5f);
                    int64_t dfx = toFixed(dsx), dfy = toFixed(dsy);
                    for (int x = x0; x < x1; ++x, fx += dfx, fy += dfy) {
                        int r, g, b, a;
                        sampler.sample(fx, fy, r, g, b, a);
                        if (a == 0) continue;
                        if (!plain) {
                            r = mul255(r, tint.r);
                            g = mul255(g, tint.g);
                            b = mul255(b, tint.b);
                        }
                        blend(row + x * 4, r, g, b, mul255(a, tint.a));
                    }
                });
}

// Draws `bounds` of a coverage mask in one colour, the mask's pixels the source space.
void fillFromMask(ImageRgba& target, const AffineTransform& sourceToPixels, const Rect& bounds,
                  const AlphaMask& mask, Tint tint) {
    int maxX = mask.width - 1, maxY = mask.height - 1;
    forEachSpan(target, sourceToPixels, bounds,
                [&](uint8_t* row, int x0, int x1, float sx, float sy, float dsx, float dsy) {
                    int64_t fx = toFixed(sx - 0.5f), fy = toFixed(sy - 0.5f);
                    int64_t dfx = toFixed(dsx), dfy = toFixed(dsy);
                    for (int x = x0; x < x1; ++x, fx += dfx, fy += dfy) {
                        int ix = static_cast<int>(fx >> 16), iy = static_cast<int>(fy >> 16);
                        int wx = (fx >> 8) & 0xff, wy = (fy >> 8) & 0xff;
                        int xa = std::clamp(ix, 0, maxX), xb = std::clamp(ix + 1, 0, maxX);
                        int ya = std::clamp(iy, 0, maxY), yb = std::clamp(iy + 1, 0, maxY);
                        int top = mask.at(xa, ya) * (256 - wx) + mask.at(xb, ya) * wx;
                        int bottom = mask.at(xa, yb) * (256 - wx) + mask.at(xb, yb) * wx;
                        int coverage = (top * (256 - wy) + bottom * wy + 32768) >> 16;
                        if (coverage == 0) continue;
                        blend(row + x * 4, tint.r, tint.g, tint.b, mul255(coverage, tint.a));
                    }
                });
}

void fillSolid(ImageRgba& target, const AffineTransform& sourceToPixels, const Rect& bounds,
               Tint tint) {
    if (tint.invisible()) return;
    forEachSpan(target, sourceToPixels, bounds,
                [&](uint8_t* row, int x0, int x1, float, float, float, float) {
                    for (int x = x0; x < x1; ++x)
                        blend(row + x * 4, tint.r, tint.g, tint.b, tint.a);
                });
}

// A hue of its own for each missing picture, so neighbouring boxes tell apart.
Color3B placeholderHue(const std::string& key, float saturation, float value) {
    uint32_t hash = 2166136261u;
    for (char c : key) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    float hue = static_cast<float>(hash % 360) / 60.0f;
    float chroma = value * saturation;
    float x = chroma * (1 - std::fabs(std::fmod(hue, 2.0f) - 1));
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
        case 0:
            r = chroma, g = x;
            break;
        case 1:
            r = x, g = chroma;
            break;
        case 2:
            g = chroma, b = x;
            break;
        case 3:
            g = x, b = chroma;
            break;
        case 4:
            r = x, b = chroma;
            break;
        default:
            r = chroma, b = x;
            break;
    }
    float m = value - chroma;
    auto byte = [](float v) {
        return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    return Color3B(byte(r + m), byte(g + m), byte(b + m));
}

constexpr float kPlaceholderEdge = 2.0f;    // outline width in pixels
constexpr float kPlaceholderCross = 0.75f;  // half the cross's line width
// A see-through pale fill and strong lines read on dark and light backgrounds alike.
constexpr int kPlaceholderFillAlpha = 100;
constexpr int kPlaceholderLineAlpha = 255;

// A missing picture: a see-through box in its own hue, outlined, with both
// diagonals, over `content` in the content space; only `shown` of it is drawn.
void fillPlaceholder(ImageRgba& target, const AffineTransform& contentToPixels, Size content,
                     const Rect& shown, const std::string& key, Tint tint) {
    if (tint.invisible() || !(content.width > 0 && content.height > 0)) return;
    AffineTransform inv = contentToPixels.inverted();
    // Distances in pixels to the lines u = const, v = const and the diagonals come from
    // the gradients of u and v over the picture.
    float gu = std::hypot(inv.a, inv.c);
    float gv = std::hypot(inv.b, inv.d);
    float w = content.width, h = content.height;
    float g1 = std::hypot(inv.a / w - inv.b / h, inv.c / w - inv.d / h);
    float g2 = std::hypot(inv.a / w + inv.b / h, inv.c / w + inv.d / h);
    if (!(gu > 0 && gv > 0)) return;
    Color3B fill = placeholderHue(key, 0.45f, 0.9f);
    Color3B line = placeholderHue(key, 0.9f, 0.95f);
    Tint fillTint(Color3B(mul255(fill.r, tint.r), mul255(fill.g, tint.g), mul255(fill.b, tint.b)),
                  static_cast<uint8_t>(mul255(kPlaceholderFillAlpha, tint.a)));
    Tint lineTint(Color3B(mul255(line.r, tint.r), mul255(line.g, tint.g), mul255(line.b, tint.b)),
                  static_cast<uint8_t>(mul255(kPlaceholderLineAlpha, tint.a)));
    forEachSpan(target, contentToPixels, shown,
                [&](uint8_t* row, int x0, int x1, float u, float v, float du, float dv) {
                    for (int x = x0; x < x1; ++x, u += du, v += dv) {
                        float edge = std::min(std::min(u, w - u) / gu, std::min(v, h - v) / gv);
                        float d1 = g1 > 0 ? std::fabs(u / w - v / h) / g1 : 1e9f;
                        float d2 = g2 > 0 ? std::fabs(u / w + v / h - 1) / g2 : 1e9f;
                        const Tint& t =
                            edge < kPlaceholderEdge || std::min(d1, d2) < kPlaceholderCross
                                ? lineTint
                                : fillTint;
                        blend(row + x * 4, t.r, t.g, t.b, t.a);
                    }
                });
}

// Texel space (x right, y down from the rectangle's top-left) onto the content
// (y up), stretching the rectangle over the whole content size.
AffineTransform texelToContent(const Rect& rect, Size content) {
    float sx = content.width / rect.size.width;
    float sy = content.height / rect.size.height;
    AffineTransform t;
    t.a = sx;
    t.d = -sy;
    t.tx = -rect.origin.x * sx;
    t.ty = content.height + rect.origin.y * sy;
    return t;
}

Tint combine(Tint t, Color3B color, uint8_t opacity) {
    t.r = mul255(t.r, color.r);
    t.g = mul255(t.g, color.g);
    t.b = mul255(t.b, color.b);
    t.a = mul255(t.a, opacity);
    return t;
}

// Draws part `shownTexels` (in texel space) of the texture's rectangle over the
// content, or the placeholder when there are no pixels to show.
void drawPicture(ImageRgba& target, const AffineTransform& contentToPixels, Size content,
                 const Texture* texture, const Rect& rect, const Rect& shownTexels, Tint tint) {
    if (!texture || tint.invisible()) return;
    if (!(content.width > 0 && content.height > 0 && rect.size.width > 0 && rect.size.height > 0))
        return;
    AffineTransform toContent = texelToContent(rect, content);
    const ImageRgba* pixels = texture->pixels();
    if (!pixels) {
        Rect shown = toContent.applyToRect(shownTexels);
        fillPlaceholder(target, contentToPixels, content, shown, texture->key(), tint);
        return;
    }
    // The file may hold another size than its header said when the texture was made.
    float kx = static_cast<float>(pixels->width()) / static_cast<float>(texture->pixelsWide());
    float ky = static_cast<float>(pixels->height()) / static_cast<float>(texture->pixelsHigh());
    AffineTransform toTexels;
    toTexels.a = 1 / kx;
    toTexels.d = 1 / ky;
    auto scaled = [&](const Rect& r) {
        return Rect(r.origin.x * kx, r.origin.y * ky, r.size.width * kx, r.size.height * ky);
    };
    Rect area = scaled(rect);
    Sampler sampler{pixels->data(),
                    pixels->stride(),
                    clampToInt(std::floor(area.minX()), 0, pixels->width() - 1),
                    clampToInt(std::floor(area.minY()), 0, pixels->height() - 1),
                    clampToInt(std::ceil(area.maxX()) - 1, 0, pixels->width() - 1),
                    clampToInt(std::ceil(area.maxY()) - 1, 0, pixels->height() - 1)};
    if (area.minX() >= pixels->width() || area.minY() >= pixels->height()) return;
    fillFromImage(target, contentToPixels.after(toContent).after(toTexels), scaled(shownTexels),
                  sampler, tint);
}

void drawSprite(ImageRgba& target, const Sprite& sprite, const AffineTransform& toPixels,
                Tint tint) {
    const Rect& rect = sprite.textureRect();
    drawPicture(target, toPixels, sprite.contentSize(), sprite.texture(), rect, rect, tint);
}

// What a node's parent passes on to the node's own content.
Tint passedDown(const Node& node) {
    const Node* parent = node.parent();
    Tint t;
    if (parent && parent->cascadesOpacity()) t.a = parent->displayedOpacity();
    if (parent && parent->cascadesColor()) {
        Color3B c = parent->displayedColor();
        t.r = c.r, t.g = c.g, t.b = c.b;
    }
    return t;
}

TextAlign textAlign(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::Center:
            return TextAlign::Center;
        case TextAlignment::Right:
            return TextAlign::Right;
        default:
            return TextAlign::Left;
    }
}

class Walk {
  public:
    Walk(ImageRgba& target, FontRasteriser& fonts) : target_(target), fonts_(fonts) {}

    void visit(const Node& node, const AffineTransform& parentToPixels) {
        if (!node.isVisible()) return;
        AffineTransform toPixels = parentToPixels.after(node.nodeToParentTransform());
        const std::vector<Node*>& children = node.children();
        size_t i = 0;
        for (; i < children.size() && children[i]->zOrder() < 0; ++i) visit(*children[i], toPixels);
        drawNode(node, toPixels);
        for (; i < children.size(); ++i) visit(*children[i], toPixels);
    }

  private:
    void drawNode(const Node& node, const AffineTransform& toPixels) {
        Tint own(node.displayedColor(), node.displayedOpacity());
        if (auto* sprite = dynamic_cast<const Sprite*>(&node)) {
            drawSprite(target_, *sprite, toPixels, own);
        } else if (auto* item = dynamic_cast<const MenuItemImage*>(&node)) {
            // The item hands its opacity and colour to its pictures; they show as its
            // content under what the item's parent passes down.
            const Sprite* image = item->displayedImage();
            if (!image || !image->isVisible()) return;
            Tint tint = combine(passedDown(*item), image->color(), image->opacity());
            drawSprite(target_, *image, toPixels.after(image->nodeToParentTransform()), tint);
        } else if (auto* bar = dynamic_cast<const ProgressTimer*>(&node)) {
            drawBar(*bar, toPixels, own);
        } else if (auto* label = dynamic_cast<const Label*>(&node)) {
            drawLabel(*label, toPixels, own);
        } else if (dynamic_cast<const ColorLayer*>(&node)) {
            Size size = node.contentSize();
            fillSolid(target_, toPixels, Rect(0, 0, size.width, size.height), own);
        }
    }

    void drawBar(const ProgressTimer& bar, const AffineTransform& toPixels, Tint tint) {
        const Sprite* sprite = bar.sprite();
        if (!sprite) return;
        tint = combine(tint, sprite->color(), sprite->opacity());
        const Rect& rect = sprite->textureRect();
        float part = bar.percentage() / 100;
        Rect shown = rect;
        if (bar.type() == ProgressBarType::HorizontalLeftToRight) {
            shown.size.width = rect.size.width * part;
        } else {
            // Texel rows run downwards; the bar fills from its bottom edge.
            shown.size.height = rect.size.height * part;
            shown.origin.y = rect.maxY() - shown.size.height;
        }
        drawPicture(target_, toPixels, bar.contentSize(), sprite->texture(), rect, shown, tint);
    }

    void drawLabel(const Label& label, const AffineTransform& toPixels, Tint tint) {
        if (tint.invisible()) return;
        Size box = label.dimensions();
        bool boxed = label.hasDimensions();
        AlphaMask mask = fonts_.render(label.fontFile(), label.fontSize(), label.displayedText(),
                                       boxed ? &box : nullptr, textAlign(label.alignment()));
        if (mask.empty()) return;
        AffineTransform toContent = toPixels;
        float contentHeight = label.contentSize().height;
        if (!boxed) {
            // Without a box the text is the content: its anchor sits at the position.
            Point anchor = label.anchorPoint();
            Point applied = label.anchorPointInPoints();
            AffineTransform shift;
            shift.tx = applied.x - anchor.x * static_cast<float>(mask.width);
            shift.ty = applied.y - anchor.y * static_cast<float>(mask.height);
            toContent = toPixels.after(shift);
            contentHeight = static_cast<float>(mask.height);
        }
        // Mask rows run down from the content's top edge.
        AffineTransform maskToContent;
        maskToContent.d = -1;
        maskToContent.ty = contentHeight;
        fillFromMask(target_, toContent.after(maskToContent),
                     Rect(0, 0, static_cast<float>(mask.width), static_cast<float>(mask.height)),
                     mask, tint);
    }

    ImageRgba& target_;
    FontRasteriser& fonts_;
};

}  // namespace

void SoftwareRenderer::draw(Node* root, ImageRgba& target) {
    if (!root || target.empty()) return;
    // The root's parent is the world; the picture's rows run down from its top.
    AffineTransform worldToPixels;
    worldToPixels.d = -1;
    worldToPixels.ty = static_cast<float>(target.height());
    AffineTransform parentToPixels = worldToPixels;
    if (const Node* parent = root->parent())
        parentToPixels = worldToPixels.after(parent->nodeToWorldTransform());
    Walk(target, fonts_).visit(*root, parentToPixels);
}

ImageRgba SoftwareRenderer::render(Node* root, int width, int height, Color4B background) {
    ImageRgba image(width, height, background);
    draw(root, image);
    return image;
}

bool snapshotRunningScene(const std::string& pngPath) {
    Director& director = Director::shared();
    Scene* scene = director.runningScene();
    if (!scene) {
        log("No running scene to snapshot into %s", pngPath.c_str());
        return false;
    }
    Size size = director.winSizeInPixels();
    int width = static_cast<int>(std::lround(size.width));
    int height = static_cast<int>(std::lround(size.height));
    if (width <= 0 || height <= 0) {
        log("No window size to snapshot into %s", pngPath.c_str());
        return false;
    }
    // Kept for the program's life, so the fonts and their glyphs are loaded once.
    static SoftwareRenderer renderer;
    ImageRgba image = renderer.render(scene, width, height);
    if (!writePng(pngPath, image)) {
        log("Cannot write snapshot %s", pngPath.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
