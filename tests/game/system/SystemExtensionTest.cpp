/*
 * Checks the dialogs and toasts that SystemExtension puts before the player, using a headless
 * window. A test asks a question, answers it through the window and steps the engine so that the
 * answer arrives. One question can be open at a time, and a second is refused until the first is
 * answered.
 */
#include "game/system/SystemExtension.h"

#include "game/system/Notice.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace q3 {
namespace {

class SystemExtensionTest : public EngineTest {
protected:
    void answer(Answer answer) {
        window.answer(answer);
        step();
    }

    HeadlessWindow& window = mHeadless.window();
    SystemExtension extension{mEngine};
};

TEST_F(SystemExtensionTest, OnlyWebAddressesAreOffered) {
    for (const char* url :
         {"", "file:///etc/passwd", "javascript:x", "--help", "https://a.example/ b", "http://a\nb"})
        EXPECT_FALSE(extension.visitURLDialog(url, "visitWebsite")) << url;
    EXPECT_FALSE(window.question());
}

TEST_F(SystemExtensionTest, EachAnswerGoesToItsOwnQuestion) {
    std::vector<std::string> alerts;
    extension.onAlertDialog.connect(mScope, [&](std::string_view value) { alerts.emplace_back(value); });

    extension.visitURLDialog("https://declined.example", "visitGame");
    answer(Answer::No);
    extension.visitURLDialog("https://wanted.example", "visitGame");
    // The website question is still open, so the Yes that follows opens the address and must not
    // reach onAlertDialog.
    EXPECT_FALSE(extension.showAlertDialog("Quit?"));
    answer(Answer::Yes);
    extension.showAlertDialog("Quit?");
    EXPECT_FALSE(extension.visitURLDialog("https://unseen.example", "visitGame"));
    answer(Answer::Yes);

    EXPECT_THAT(window.openedUrls(), testing::ElementsAre("https://wanted.example"));
    // A single "yes" shows that neither answer to the website questions was reported as an alert.
    EXPECT_THAT(alerts, testing::ElementsAre("yes"));
}

TEST_F(SystemExtensionTest, AToastReplacesTheOneBeforeAndGoesByItself) {
    const Container& overlay = mEngine.overlay();
    extension.showToast("first");
    extension.showToast("second", Toast::Long);
    step(180);
    // After 180 steps the long toast is still up, alone. It must be gone by step 250 without any
    // call to remove it.
    ASSERT_EQ(overlay.numChildren(), 1);
    EXPECT_EQ(overlay.childAt(0).cast<Notice>()->text(), "second");
    step(70);
    EXPECT_EQ(overlay.numChildren(), 0);
}

} // namespace
} // namespace q3
