#pragma once
// Sits on the card page of a mode ("Prefabs/CardPageBoard/CardPage_" + mode name): makes the
// round's card views from the page's first child (the template card) and places and scales
// them for the card count and card size: a grid of small cards, or big cards two per page, each
// page 1000 units below the previous one.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"

namespace core {

class LC_CardBase;

class CardPageBuildPos : public engine::Component {
public:
    // y of two small cards; shared by all pages, it takes the template's y after the first page
    // that built exactly two cards.
    static float& startY();

    std::vector<engine::Ref<engine::RectTransform>> cardRtf;
    std::vector<int> cardLoaclYMulti{0, 0, 1, 1, 2, 2};
    std::vector<int> cardLoaclXOffect{1, -1, 1, -1, 1, -1};
    engine::Vector2 cardStartLocalPos;
    std::vector<engine::Vector2> cardMoreThanFiveLocalPos{{-295, 185}, {0, 185}, {295, 185},
                                                          {-295, -185}, {0, -185}, {295, -185}};
    std::vector<engine::Vector2> cardMoreThanThreeLocalPos{{-255, 185}, {255, 185}, {-255, -185}, {255, -185}};
    std::vector<engine::Vector2> cardMoreThanOneLocalPos;

    CardPageBuildPos();

    // The round's card views (card index = list index): the template and PlayCardNum - 1 copies.
    std::vector<engine::Ref<LC_CardBase>> Init();
    // Places and scales the cards for the card count and the record's card size.
    void RefenCardPos();
    engine::Vector2 GetLocalScale(const engine::RectTransform* rtf, int cardCount) const;
    engine::Vector2 GetSmallPos(int cardCount, int cardIdnex) const;

private:
    void PlaceSmallCards();
    void PlaceBigCards();
};

}  // namespace core
