#pragma once
// The web pages the game links to, read from the resource "Settings/app" (member "pages"):
// "termsPage" and "privacyPage", the terms of service and the privacy policy shown with the
// first-run terms. Read once per engine; an address that is not https (or is unsafe, see
// engine::Application::IsSafeUrl) logs a line and keeps the built-in address.
#include <string>

namespace framework {

struct PageAddresses {
    std::string termsPage = "https://quindle.example/terms.html";
    std::string privacyPage = "https://quindle.example/privacy.html";

    // The addresses of the running engine (read on first use).
    static const PageAddresses& Get();
};

}  // namespace framework
