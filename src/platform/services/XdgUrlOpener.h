#pragma once

#include "platform/services/UrlOpener.h"

#include <string>

namespace lodestar {

// Opens links with the desktop's xdg-open, started with an argument vector (no shell between), so the
// link reaches it as one argument whatever it holds. The game does not wait for it.
class XdgUrlOpener : public UrlOpener {
public:
    // `program` is looked up on PATH unless it holds a "/".
    explicit XdgUrlOpener(std::string program = "xdg-open");

protected:
    bool Launch(const std::string& url) override;

private:
    std::string program_;
};

}  // namespace lodestar
