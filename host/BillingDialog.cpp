/*
 * Puts a purchase question on the screen and passes the player's choice to a callback. Open fills
 * the sheet, attaches the component and binds both buttons to it; either button ends in Answer,
 * which calls the callback and then removes the dialog.
 */
#include "host/BillingDialog.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace host {

BillingDialog* BillingDialog::Open(const Product& product, std::function<void(bool bought)> answer) {
    engine::UiSystem::Install();
    engine::GameObject* root = engine::Layout::Instantiate(kLayout, nullptr);
    if (!root) {
        // The answer callback is not called on this path, so the caller has to treat null as an
        // outcome of its own.
        engine::Log::Error(std::string("Desktop store: the dialog layout ") + kLayout + " is missing");
        return nullptr;
    }
    // Keeps the dialog alive across a scene load, so a question already asked can still be
    // answered.
    engine::Engine::Current().DontDestroyOnLoad(root);
    if (auto* title = root->Find("Sheet/Title")) {
        if (auto* text = title->GetComponent<engine::Text>()) text->SetText(product.title);
    }
    if (auto* price = root->Find("Sheet/Price")) {
        if (auto* text = price->GetComponent<engine::Text>()) text->SetText(product.price);
    }
    if (auto* icon = root->Find("Sheet/Icon")) {
        if (auto* image = icon->GetComponent<engine::Image>(); image && !product.icon.empty()) image->SetSprite(product.icon);
    }
    auto* dialog = root->AddComponent<BillingDialog>();
    dialog->answer_ = std::move(answer);
    if (auto* buy = root->Find("Sheet/Buttons/BuyBtn")) {
        if (auto* button = buy->GetComponent<engine::Button>())
            button->onClick.Add(engine::Delegate<void()>::Bind(dialog, &BillingDialog::OnBuy));
    }
    if (auto* cancel = root->Find("Sheet/Buttons/CancelBtn")) {
        if (auto* button = cancel->GetComponent<engine::Button>())
            button->onClick.Add(engine::Delegate<void()>::Bind(dialog, &BillingDialog::OnCancel));
    }
    return dialog;
}

void BillingDialog::Answer(bool bought) {
    // Taking the callback out first makes a second click, or a call from inside the callback, find
    // nothing and return. The explicit reset is needed because a moved-from std::function is left
    // in an unspecified state.
    auto answer = std::move(answer_);
    answer_ = {};
    if (!answer) return;
    answer(bought);
    engine::Object::Destroy(gameObject());
}

}  // namespace host
