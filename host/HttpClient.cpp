#include "host/HttpClient.h"

#include <cctype>

namespace host {

namespace {
// Whether `url` starts with `scheme` (lower case) followed by something, in any case.
bool StartsWithScheme(const std::string& url, const std::string& scheme) {
    if (url.size() <= scheme.size()) return false;
    for (size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    return true;
}
}  // namespace

bool HttpClient::IsWebAddress(const std::string& url) {
    return StartsWithScheme(url, "http://") || IsSecureWebAddress(url);
}

bool HttpClient::IsSecureWebAddress(const std::string& url) { return StartsWithScheme(url, "https://"); }

}  // namespace host
