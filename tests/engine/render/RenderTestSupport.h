#pragma once
// Helpers for drawing small lists off-screen and reading pixels back in canvas coordinates.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/SpriteCatalogue.h"
#include "engine/render/SpritePictures.h"
#include "tests/support/TestEngine.h"

namespace render_test {

inline engine::DrawItem Quad(engine::DrawItem::Kind kind, float x, float y, float w, float h) {
    engine::DrawItem item;
    item.kind = kind;
    item.SetRect({x, y, w, h});
    return item;
}

inline engine::DrawItem Sprite(const std::string& name, float x, float y, float w, float h) {
    engine::DrawItem item = Quad(engine::DrawItem::Kind::Sprite, x, y, w, h);
    item.sprite = name;
    return item;
}

inline engine::DrawList BlackList() {
    engine::DrawList list;
    list.clearColor = engine::Color::Black();
    return list;
}

// The pixel covering canvas point (x, y), y up.
inline engine::Color At(const engine::OffscreenRenderer& r, float x, float y) {
    return r.PixelAt(static_cast<int>(x), r.Height() - 1 - static_cast<int>(y));
}

MATCHER_P2(IsColor, expected, tolerance, "") {
    const engine::Color& c = arg;
    *result_listener << "colour (" << c.r << ", " << c.g << ", " << c.b << ")";
    return std::abs(c.r - expected.r) <= tolerance && std::abs(c.g - expected.g) <= tolerance &&
           std::abs(c.b - expected.b) <= tolerance;
}

// Each test starts from an empty catalogue of its own (its engine's).
class PictureTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SpriteCatalogue::AddDocument(R"({"sprites": {}})", "test");
    }
};

}  // namespace render_test
