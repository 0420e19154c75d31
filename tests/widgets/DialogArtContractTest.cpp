// The art the dialogs and their buttons create, as the code reaches it: every class exists with
// every named child of the kind the code casts it to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/art/ArtLibrary.h"
#include "platform/text/TextField.h"

namespace lobwick::widgets {
namespace {

using platform::ArtLibrary;

TEST(DialogArtContract, EveryClassHasTheChildrenTheCodeReaches) {
    struct Contract {
        const char* cls;
        std::vector<const char*> texts;       // paths of text fields
        std::vector<const char*> containers;  // paths of clips the code hides or places by
    };
    const Contract contracts[] = {
        {"HostessOverlay", {"title", "message", "continueBtn/label1", "continueBtn/label2"}, {"continueBtn"}},
        {"RateTheGame", {"message"}, {"rateit", "cancel"}},
        {"DialogButtonUp", {"label"}, {}},
        {"DialogButtonDown", {"label"}, {}},
        {"CloseButtonUp", {"label"}, {}},
        {"CloseButtonDown", {"label"}, {}},
    };
    for (const auto& c : contracts) {
        SCOPED_TRACE(c.cls);
        ASSERT_TRUE(ArtLibrary::has(c.cls));
        auto art = ArtLibrary::createContainer(c.cls);
        for (const char* t : c.texts)
            EXPECT_TRUE(std::dynamic_pointer_cast<platform::TextField>(art->getChildByPath(t))) << t;
        for (const char* k : c.containers)
            EXPECT_TRUE(std::dynamic_pointer_cast<platform::DisplayObjectContainer>(art->getChildByPath(k)))
                << k;
    }
}

}  // namespace
}  // namespace lobwick::widgets
