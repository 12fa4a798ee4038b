#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "engine/platform/UrlOpener.h"

namespace engine {
namespace {

TEST(UrlOpenerTest, OnlyTheGamesSchemesAreOpened) {
    const struct {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://example.com/privacy", true},
        {"HTTPS://example.com", true},
        {"market://details?id=com.example.game", true},
        {"http://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help https://example.com", false},
        {"https://", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UrlOpener::IsAllowed(c.url), c.allowed) << c.url;
        // With no platform running the opener is only a log line, so this is safe to call here.
        EXPECT_EQ(Application::OpenURL(c.url), c.allowed) << c.url;
    }
}

}  // namespace
}  // namespace engine
