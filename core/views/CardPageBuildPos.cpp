/*
 * Fills a card page with copies of its template card and lays them out in a small or a big
 * arrangement. Init must come first: it records the template's position, the anchor of the big
 * layout, and creates the copies. RefenCardPos then collects the page's children once and places
 * them by the player's card size setting, so it can be called again when that setting changes. The
 * height for two small cards is kept for the whole engine and shared between pages.
 */
#include "core/views/CardPageBuildPos.h"

#include <algorithm>
#include <string>

#include "core/rules/GameCore.h"
#include "core/views/LC_CardBase.h"
#include "data/RecordManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "framework/managers/Debuger.h"
#include "framework/helpers/TextOf.h"

namespace core {

namespace {
// What CardPageBuildPos keeps for the life of the engine.
struct CardPageBuildPosState {
    float startY = -50.0f;
};
CardPageBuildPosState& Kept() { return engine::Engine::Local<CardPageBuildPosState>(); }
}  // namespace

float& CardPageBuildPos::startY() { return Kept().startY; }

using framework::Debuger;

// The two-card table copies startY at construction; a later change of startY does not reach a page
// that already exists.
CardPageBuildPos::CardPageBuildPos() : cardMoreThanOneLocalPos{{-255.0f, startY()}, {255.0f, startY()}} {}

std::vector<engine::Ref<LC_CardBase>> CardPageBuildPos::Init() {
    std::vector<engine::Ref<LC_CardBase>> cards;
    engine::GameObject* page = gameObject();
    LC_CardBase* templateCard = page->ChildCount() > 0 ? page->Child(0)->GetComponent<LC_CardBase>() : nullptr;
    if (!templateCard) {
        Debuger::LogError("CardPageBuildPos: the page " + page->Name() + " has no template card");
        return cards;
    }
    // Read before any placement, because RefenCardPos moves the template too.
    cardStartLocalPos = templateCard->transform().LocalPosition();
    cards.emplace_back(templateCard);

    int wanted = GameCore::PlayCardNum();
    if (wanted > GameCore::PlayCardNumMax()) {
        Debuger::LogError("CardPageBuildPos: " + std::to_string(wanted) + " cards asked, the page holds at most " +
                          std::to_string(GameCore::PlayCardNumMax()));
        // Too many cards are cut to the page's limit, so the returned list can be shorter than
        // PlayCardNum.
        wanted = GameCore::PlayCardNumMax();
    }
    // The template is card 0, so copies start at 1, and a count of 0 or 1 still returns one card.
    for (int i = 1; i < wanted; ++i) {
        engine::GameObject* copy = engine::GameObject::Instantiate(*templateCard->gameObject(), page, false);
        cards.emplace_back(copy->GetComponent<LC_CardBase>());
    }
    // Remembers the template's height for the two-card table of pages constructed after this one.
    if (cards.size() == 2) startY() = cardStartLocalPos.y;
    return cards;
}

void CardPageBuildPos::RefenCardPos() {
    if (engine::GameObject* parent = gameObject()->Parent()) parent->Rect().SetLocalPosition({-15.0f, 0.0f});
    // Filled only once: cards added to the page after the first call are not placed.
    if (cardRtf.empty()) {
        engine::GameObject* page = gameObject();
        for (size_t i = 0; i < page->ChildCount(); ++i) cardRtf.emplace_back(&page->Child(i)->Rect());
    }
    if (cardRtf.empty()) return;
    const bool small = !data::RecordManager::Instance().CardSizeMode();
    // A single card always takes the big layout, whatever the setting.
    if (small && cardRtf.size() >= 2) PlaceSmallCards();
    else PlaceBigCards();
}

void CardPageBuildPos::PlaceSmallCards() {
    const int count = static_cast<int>(cardRtf.size());
    // One scale, taken from the first card's height, serves all cards so that they stay equal in
    // size.
    const engine::Vector2 s = GetLocalScale(cardRtf.front().Get(), count);
    for (int i = 0; i < count; ++i) {
        engine::RectTransform* rect = cardRtf[static_cast<size_t>(i)].Get();
        // A card that is gone is skipped but keeps its index, so the others do not shift into its
        // place.
        if (!rect) continue;
        rect->SetLocalPosition(GetSmallPos(count, i));
        rect->SetLocalScale(s);
    }
}

void CardPageBuildPos::PlaceBigCards() {
    const int count = static_cast<int>(cardRtf.size());
    const engine::Vector2 start = cardStartLocalPos;
    if (engine::RectTransform* first = cardRtf.front().Get()) {
        first->SetLocalScale({1.0f, 1.0f});
        // A lone card is centred horizontally and keeps the template's height.
        first->SetLocalPosition(count == 1 ? engine::Vector2{0.0f, start.y} : start);
    }
    // Both tables are read with the same index, so the shorter one sets the limit.
    const int tableSize = static_cast<int>(std::min(cardLoaclXOffect.size(), cardLoaclYMulti.size()));
    for (int i = 1; i < count; ++i) {
        engine::RectTransform* rect = cardRtf[static_cast<size_t>(i)].Get();
        if (!rect) continue;
        if (i >= tableSize) {
            Debuger::LogError("CardPageBuildPos: no big-card place for card " + std::to_string(i));
            continue;
        }
        rect->SetLocalScale({1.0f, 1.0f});
        // Offsets are multiples of the start x and of 1000 units downwards. From a start of (-255,
        // -50), table values of -1 and 1 would give (255, -1050).
        rect->SetLocalPosition({start.x * static_cast<float>(cardLoaclXOffect[static_cast<size_t>(i)]),
                                start.y - 1000.0f * static_cast<float>(cardLoaclYMulti[static_cast<size_t>(i)])});
    }
}

engine::Vector2 CardPageBuildPos::GetLocalScale(const engine::RectTransform* rtf, int cardCount) const {
    if (cardCount == 2) return {0.9f, 0.9f};
    const float height = rtf ? rtf->SizeDelta().y : 0.0f;
    // Taller cards shrink linearly: a height of 700 gives about 0.549. Six cards reduce that to
    // about 0.471 and four to about 0.532, while three or five use it as it is.
    float v = height * -0.00085714285f + 1.1491f;
    if (cardCount == 6 || cardCount == 4) {
        v *= cardCount == 6 ? 0.857f : 0.968f;
        Debuger::Log("GetLocalScale: " + framework::TextOf(v));
    }
    return {v, v};
}

engine::Vector2 CardPageBuildPos::GetSmallPos(int cardCount, int cardIdnex) const {
    // One or two cards use the first table, three or four the second, and five or more the third.
    const std::vector<engine::Vector2>& table = cardCount >= 5   ? cardMoreThanFiveLocalPos
                                                : cardCount < 3 ? cardMoreThanOneLocalPos
                                                                : cardMoreThanThreeLocalPos;
    // An index outside the table is logged and placed at the origin instead of reading past the
    // end.
    if (cardIdnex < 0 || cardIdnex >= static_cast<int>(table.size())) {
        Debuger::LogError("CardPageBuildPos: no small-card place for card " + std::to_string(cardIdnex) + " of " +
                          std::to_string(cardCount));
        return {0.0f, 0.0f};
    }
    return table[static_cast<size_t>(cardIdnex)];
}

}  // namespace core
