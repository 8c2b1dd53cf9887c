#pragma once

#include "platform/services/UrlOpener.h"

#include <string>
#include <vector>

namespace lodestar {

// Keeps the links that would have been opened, for tests; the refusal rule applies as it does to the
// desktop's opener.
class UrlOpenRecorder : public UrlOpener {
public:
    std::vector<std::string> opened;

protected:
    bool Launch(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
};

}  // namespace lodestar
