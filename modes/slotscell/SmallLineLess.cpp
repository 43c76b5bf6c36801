/*
 * Scrolls a column of images by comparing two distances: m_TempY, how far the reel has run, and
 * NextY, how far its recycles account for. When the gap reaches one symbol height, the bottom
 * image moves to the top with a new picture, and the remainder is the offset at which the column
 * is drawn. While spinning, Update drives m_TempY by speed; after Stop a tween drives it and
 * Update follows. InitReel must run before Spin, and Spin before Stop.
 */
#include "modes/slotscell/SmallLineLess.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/tween/Tweens.h"
#include "modes/slotscell/SmallMachine.h"

namespace modes {

// --- Building ---

void SmallLineLess::InitReel(int reelID, int logoCount, int inConfigPushChildCount, SmallMachine* machine) {
    // The fields go first because CreateReelSimple reads the counts and InitEnterGameLogo the
    // machine; the faces go last as they need the finished symbols list.
    m_ReelID = reelID;
    m_LogoCount = logoCount;
    childCountInLogicBack = inConfigPushChildCount;
    smallMachine = machine;
    CreateReelSimple();
    InitEnterGameLogo();
}

void SmallLineLess::CreateReelSimple() {
    symbols = gameObject()->GetComponentsInChildren<engine::Image>(true);
    // Exactly one image is expected, as the pattern for the others. Otherwise the spacing is left
    // as it was, and a spacing still at 0 keeps the reel from moving.
    if (childCountInLogicBack % 2 == 0 || symbols.size() != 1) return;
    engine::Image* first = symbols[0];
    engine::RectTransform& firstRect = first->transform();
    m_Space = firstRect.Size().y;
    LocalYorientationEffect = 0.3f * m_Space;
    firstRect.SetLocalPosition({0.0f, 0.0f});
    const float y0 = firstRect.LocalPosition().y;
    for (int i = 1; i < m_LogoCount; ++i) {
        engine::GameObject* copy = engine::GameObject::Instantiate(*first->gameObject(), gameObject());
        engine::Image* image = copy ? copy->GetComponent<engine::Image>() : nullptr;
        if (!image) continue;
        image->transform().SetLocalPosition({0.0f, y0 - m_Space * static_cast<float>(i)});
        symbols.push_back(image);
    }
    // Raises the reel by the rows above the middle one: 3 / 2 is 1 in integers, so at a height of
    // 100 the reel sits at 100 and its images at 0, -100 and -200 put the middle one level with
    // the parent's origin.
    engine::RectTransform& reel = transform();
    reel.SetLocalPosition({reel.LocalPosition().x, m_Space * static_cast<float>(m_LogoCount / 2)});
}

void SmallLineLess::InitEnterGameLogo() {
    if (!smallMachine) return;
    const std::vector<std::string> faces = smallMachine->GetEnterGameLogo(m_ReelID, static_cast<int>(symbols.size()));
    for (size_t i = 0; i < symbols.size() && i < faces.size(); ++i) symbols[i]->SetSprite(faces[i]);
}

// --- Spinning and landing ---

void SmallLineLess::Spin() {
    // A landing tween left from an earlier spin would go on writing m_TempY.
    engine::Tweens::Kill(this);
    NextY = 0.0f;
    m_TempY = 0.0f;
    m_ReelSpeed = kSpinSpeed;
    m_IsSpinning = true;
    m_SpinLogos = true;
    SearchRealLogo = false;
    recyclesOwed_ = 0;
}

void SmallLineLess::Stop(const StopList& endInfo) {
    endViewSymbolName = endInfo;
    m_RealIndex = 0;
    m_SpinLogos = false;
    SearchRealLogo = true;
    CatchUpRecycles();  // what the spin still owed shows blurred symbols
    recyclesOwed_ = static_cast<int>(NextUnit);
    // At a height of 100 with NextY at 1200 the target is 1600, even if m_TempY is already at
    // 1250; whole steps from NextY make the reel rest on its rows.
    m_TargetY = NextY + m_Space * NextUnit;
    engine::Ref<SmallLineLess> self = this;
    engine::Tweens::To(
        this, [self] { return self.Get() ? self.Get()->m_TempY : 0.0f; }, [self](float y) { if (SmallLineLess* reel = self.Get()) reel->m_TempY = y; }, m_TargetY,
        kLandSeconds)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([self] {
            if (SmallLineLess* reel = self.Get()) reel->OnLogosStoped();
        });
}

void SmallLineLess::OnLogosStoped() {
    m_TempY = m_TargetY;
    Advance(0.0f);
    // A landing shorter than a few frames has not yet shown every stop-list entry.
    while (recyclesOwed_ > 0) RefreshNewLogos();
    RefreshLogosPosition();
    // Cleared only after the last recycle, since RefreshNewLogos takes stop-list pictures while
    // this flag is set.
    SearchRealLogo = false;
    m_IsSpinning = false;
}

void SmallLineLess::Update() {
    if (m_IsSpinning) Advance(engine::Time::DeltaTime());
}

void SmallLineLess::Advance(float seconds) {
    if (m_SpinLogos) m_TempY += m_ReelSpeed * seconds;
    CatchUpRecycles();
    RefreshLogosPosition();
}

void SmallLineLess::CatchUpRecycles() {
    // With a height of 0, NextY could never catch up with m_TempY and the loop would not end
    // during a spin.
    if (m_Space <= 0.0f) return;
    const bool landing = !m_SpinLogos && SearchRealLogo;
    // One long frame can owe several: at 2000 units a second, 0.1 s covers 200, which is two
    // recycles at a height of 100.
    while (m_TempY >= NextY + m_Space) {
        // OutBack runs past its target before settling; this keeps the overshoot from recycling
        // one image too many.
        if (landing && recyclesOwed_ <= 0) break;
        RefreshNewLogos();
    }
}

void SmallLineLess::RefreshNewLogos() {
    // Both counters move before the empty test, so the loops that wait on them end even for a reel
    // without images.
    NextY += m_Space;
    if (SearchRealLogo && recyclesOwed_ > 0) --recyclesOwed_;
    if (symbols.empty()) return;
    // Rotating the reversed range moves the last image to the front: a, b, c becomes c, a, b. The
    // list order thus stays the order on screen.
    std::rotate(symbols.rbegin(), symbols.rbegin() + 1, symbols.rend());
    engine::Image* recycled = symbols.front();
    if (SearchRealLogo) {
        if (m_RealIndex >= static_cast<int>(endViewSymbolName.size())) m_RealIndex = 0;
        // An empty stop list gives an empty name, for which the machine picks a random sharp
        // picture.
        const std::string name =
            endViewSymbolName.empty() ? std::string() : SlotIconTypeName(endViewSymbolName[static_cast<size_t>(m_RealIndex)]);
        recycled->SetSprite(smallMachine ? smallMachine->GetRealImage(name) : std::string());
        ++m_RealIndex;
    } else {
        recycled->SetSprite(smallMachine ? smallMachine->GetFakeImage() : std::string());
    }
    if (!recycled->gameObject()->ActiveSelf()) recycled->gameObject()->SetActive(true);
}

void SmallLineLess::RefreshLogosPosition() {
    if (m_Space <= 0.0f) return;
    // The distance run since the last recycle: exactly 0 at rest, so a landed reel sits on its rows.
    const float offset = std::clamp(m_TempY - NextY, 0.0f, m_Space);
    for (size_t i = 0; i < symbols.size(); ++i)
        symbols[i]->transform().SetLocalPosition({0.0f, -(m_Space * static_cast<float>(i) + offset)});
}

std::vector<std::string> SmallLineLess::ShownSprites() const {
    std::vector<std::string> shown;
    for (const engine::Image* image : symbols) shown.push_back(image->Sprite());
    return shown;
}

}  // namespace modes
