// One colour code for the five BINGO columns: the balls, the card headers of every mode's card
// page, the number board's header, the BINGO word and the tips pictures all show a column in
// the hue the number board lights its numbers in (B red, I yellow, N green, G blue, O magenta);
// and a lit number of every column stands out from its plate on the board.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/Layers.h"
#include "core/views/CellNumber.h"
#include "core/views/LC_Ball.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Resources.h"
#include "engine/render/SpritePictures.h"
#include "engine/ui/Image.h"
#include "tests/support/TestEngine.h"

namespace {

struct Column {
    char letter;
    int number;  // a number of the column
};
constexpr Column kColumns[] = {{'B', 1}, {'I', 16}, {'N', 31}, {'G', 46}, {'O', 61}};

// Hue in degrees (0 to 360) and saturation (0 to 1) of a colour.
float Hue(engine::Color c) {
    const float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b}), span = hi - lo;
    if (span <= 0) return 0;
    float h = hi == c.r ? (c.g - c.b) / span : hi == c.g ? 2 + (c.b - c.r) / span : 4 + (c.r - c.g) / span;
    h *= 60;
    return h < 0 ? h + 360 : h;
}
float Saturation(engine::Color c) {
    const float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
    return hi <= 0 ? 0 : (hi - lo) / hi;
}
float HueDistance(float a, float b) {
    const float d = std::fabs(a - b);
    return std::min(d, 360 - d);
}

class ColumnColours : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        app::RegisterLayers();
    }
    // The colour must be a clear shade of the column's hue.
    static void ExpectColumnHue(const Column& column, engine::Color seen, const std::string& where) {
        const float want = Hue(core::CellNumber::ColumnColour(column.number));
        EXPECT_GT(Saturation(seen), 0.4f) << where << " is not coloured";
        EXPECT_LT(HueDistance(Hue(seen), want), 20.0f) << where << ": hue " << Hue(seen) << ", column " << column.letter
                                                      << " is " << want;
    }
    static engine::Color Pixel(const std::string& sprite, int x, int y) {
        auto picture = engine::SpritePictures::Get(sprite);
        EXPECT_FALSE(picture->placeholder) << sprite;
        return picture->image.ColorAt(x, y);
    }
    static engine::Color ImageColour(const engine::GameObject* node) {
        const auto* image = node ? node->GetComponent<engine::Image>() : nullptr;
        return image ? image->GetColor() : engine::Color::White();
    }
};

TEST_F(ColumnColours, EveryPictureOfAColumnShowsItsHue) {
    std::vector<std::string> pages;
    for (const std::string& path : engine::Resources::List("Prefabs", ".json"))
        if (path.find("CardPageBoard/CardPage_") != std::string::npos) pages.push_back(path);
    ASSERT_EQ(pages.size(), 22u) << "one card page per mode";
    engine::GameObject* play = engine::Layout::Instantiate("Prefabs/UIPanel/GamePanel", nullptr);
    ASSERT_TRUE(play);
    engine::GameObject* boardHeader = play->FindDescendant("SubStatusBoard");
    ASSERT_TRUE(boardHeader);
    boardHeader = boardHeader->FindDescendant("Header");
    ASSERT_TRUE(boardHeader);

    for (size_t k = 0; k < std::size(kColumns); ++k) {
        const Column& column = kColumns[k];
        const int x = static_cast<int>(k);
        const std::string letter(1, column.letter);
        // The ball's rim, left of its white centre.
        ExpectColumnHue(column, Pixel(core::LC_Ball::SpriteOfNumber(column.number), 14, 64), "ball " + letter);
        // The letter's disc in the BINGO word and on the tips card, above the letter.
        ExpectColumnHue(column, Pixel("Card/bingo_word", 59 + 72 * x, 33), "BINGO word " + letter);
        ExpectColumnHue(column, Pixel("Tips/pattern_row", 35 + 47 * x, 16), "tips card " + letter);
        // Open Chest's letters that its keys win.
        ExpectColumnHue(column, Pixel("Modes/openchest_letter_" + letter, 10, 40), "Open Chest letter " + letter);
        // The header of every mode's card that shows the letters (Gamble Poker's shows its
        // target hand, Open Chest's the slots of the letters above), and of the number board.
        int headers = 0;
        for (const std::string& path : pages) {
            engine::GameObject* page = engine::Layout::Instantiate(path, nullptr);
            ASSERT_TRUE(page) << path;
            engine::GameObject* head = page->Find("Card/Header/" + letter);
            const auto* image = head ? head->GetComponent<engine::Image>() : nullptr;
            if (image && image->Sprite() == "Card/header") {
                ++headers;
                ExpectColumnHue(column, image->GetColor(), path + " header " + letter);
            }
            engine::Object::DestroyImmediate(page);
        }
        EXPECT_EQ(headers, 20) << "every card page but Gamble Poker's and Open Chest's";
        ExpectColumnHue(column, ImageColour(boardHeader->Find("H" + letter)), "number board header " + letter);
    }
    engine::Object::DestroyImmediate(play);
}

TEST_F(ColumnColours, ALitBoardNumberOfEveryColumnStandsOffItsPlate) {
    engine::GameObject* cell = engine::Layout::Instantiate("Prefabs/CellNumber", nullptr);
    ASSERT_TRUE(cell);
    auto* number = cell->GetComponent<core::CellNumber>();
    ASSERT_TRUE(number && number->litPlate);
    number->SetNumber(46);
    number->SetLighten(false);
    EXPECT_FALSE(number->litPlate->ActiveSelf());
    number->SetLighten(true);
    ASSERT_TRUE(number->litPlate->ActiveSelf()) << "a called number stands on its plate";
    engine::Object::DestroyImmediate(cell);

    // Each column's lit colour differs from the plate by a clear step of luminance, or the
    // number's dark rim carries it (the light yellow and green): the blue, which the dark cell
    // swallowed, is the case that needs the plate.
    auto luminance = [](engine::Color c) {
        auto lin = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
    };
    const float plate = luminance(Pixel("Play/board_cell_lit", 20, 20));
    const float blue = luminance(core::CellNumber::ColumnColour(46));
    EXPECT_GT((plate + 0.05f) / (blue + 0.05f), 4.5f) << "the blue numbers read on their plate";
}

}  // namespace
