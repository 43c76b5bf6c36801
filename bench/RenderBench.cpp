// Rendering: drawing a 300-item frame off-screen (software renderer, 1334 x 750): sprites of
// the catalogue (simple, sliced, filled), plain rectangles, texts and a clip, the mix of a busy
// round screen. Pictures and text runs are cached after the first frame, as in the game.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/render/OffscreenRenderer.h"
#include "engine/render/SpritePictures.h"

namespace {

// Clip markers are made as quads of zero size, since the clipped area travels in the item's own
// clip field; for the other kinds the caller sets sprite, text or fill afterwards.
engine::DrawItem BenchQuad(engine::DrawItem::Kind kind, float x, float y, float w, float h) {
    engine::DrawItem item;
    item.kind = kind;
    item.SetRect({x, y, w, h});
    return item;
}

// The total is exactly 300: background and PushClip make 2, four cards of 51 items bring it to
// 206, 93 balls to 299, and the PopClip closes the list. The background is added before the
// PushClip, so it lies outside the clip.
engine::DrawList ThreeHundredItems() {
    engine::DrawList list;
    using Kind = engine::DrawItem::Kind;
    engine::DrawItem background = BenchQuad(Kind::Sprite, 0, 0, 1334, 750);
    background.sprite = "Dynamic/backgroundNew/bg_classic_meadow";
    list.items.push_back(background);
    engine::DrawItem clip = BenchQuad(Kind::PushClip, 0, 0, 0, 0);
    clip.clip = {20, 20, 1294, 640};
    list.items.push_back(clip);
    const char* balls[] = {"Dynamic/Ball/ball_b", "Dynamic/Ball/ball_i", "Dynamic/Ball/ball_n", "Dynamic/Ball/ball_g",
                           "Dynamic/Ball/ball_o"};
    for (int card = 0; card < 4; ++card) {
        const float x0 = 30 + card * 325, y0 = 60;
        engine::DrawItem back = BenchQuad(Kind::Sprite, x0, y0, 310, 360);
        back.sprite = "Card/card_bg";
        back.imageType = engine::ImageType::Sliced;
        list.items.push_back(back);
        // A card adds its back and 25 cells of two items each, so the fourth one ends at 206 and
        // the limit of 280 cuts no cell short with these counts.
        for (int cell = 0; cell < 25 && list.items.size() < 280; ++cell) {
            const float x = x0 + 12 + (cell % 5) * 58, y = y0 + 12 + (cell / 5) * 58;
            engine::DrawItem box = BenchQuad(Kind::Sprite, x, y, 54, 54);
            box.sprite = cell == 12 ? "Card/cell_lit" : "Card/cell";
            list.items.push_back(box);
            // Cells 0, 4, 8 and so on to 24 get a daub, the other 18 a number; either branch adds
            // one item, which keeps a card at 51.
            if (cell % 4 == 0) {
                engine::DrawItem daub = BenchQuad(Kind::Sprite, x + 4, y + 4, 46, 46);
                daub.sprite = "Card/daub";
                list.items.push_back(daub);
            } else {
                engine::DrawItem number = BenchQuad(Kind::Text, x, y, 54, 54);
                // The result stays within 1 to 75 and does not repeat on a card, as 7 and 75 share
                // no factor. Card 2, cell 11 gives (77 + 26) % 75 = 28, so the text is 29.
                number.text = std::to_string(1 + (cell * 7 + card * 13) % 75);
                number.fontSize = 26;
                number.fontStyle = engine::FontStyle::Bold;
                number.color = {0.17f, 0.19f, 0.25f, 1};
                list.items.push_back(number);
            }
        }
    }
    // Stopping at 299 leaves the last place to the PopClip. Rows of twelve start only 10 units
    // apart while a ball is 90 high, so the rows overlap heavily.
    for (int i = 0; list.items.size() < 299; ++i) {
        engine::DrawItem ball = BenchQuad(Kind::Sprite, 30 + (i % 12) * 100, 500 + (i / 12) * 10, 90, 90);
        ball.sprite = balls[i % 5];
        if (i % 3 == 0) {
            ball.imageType = engine::ImageType::Filled;
            ball.fillMethod = engine::FillMethod::Radial360;
            ball.fillAmount = 0.6f;
        }
        list.items.push_back(ball);
    }
    list.items.push_back(BenchQuad(Kind::PopClip, 0, 0, 0, 0));
    return list;
}

void BM_DrawThreeHundredItemsOffscreen(benchmark::State& state) {
    engine::OffscreenRenderer renderer;
    const engine::DrawList list = ThreeHundredItems();
    renderer.Render(list);  // pictures rasterised and text runs made once
    for (auto _ : state) renderer.Render(list);
    state.counters["items"] = static_cast<double>(list.items.size());
}
BENCHMARK(BM_DrawThreeHundredItemsOffscreen)->Unit(benchmark::kMillisecond);

}  // namespace
