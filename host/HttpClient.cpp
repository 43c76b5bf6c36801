#include "host/HttpClient.h"

#include <cctype>

namespace host {

bool HttpClient::IsWebAddress(const std::string& url) {
    auto startsWith = [&url](const std::string& scheme) {
        if (url.size() <= scheme.size()) return false;
        for (size_t i = 0; i < scheme.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
        return true;
    };
    return startsWith("http://") || startsWith("https://");
}

}  // namespace host
