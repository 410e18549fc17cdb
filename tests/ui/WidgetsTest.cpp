/*
 * Drives the themed widgets with simulated taps, drags, wheel turns and keys, and checks what a
 * player would see. The fixture loads a scene with one screen; each test builds its widgets there
 * and sends input through the shared driver. Handlers made by Note append to one list, so its
 * contents and order tell which handlers ran and when. The list and table tests step once before
 * they read positions, which gives the layout a frame to run.
 */
#include <gmock/gmock.h>

#include "engine/Input.h"
#include "scenes/theme/Theme.h"
#include "support/EngineDriver.h"
#include "ui/Localization.h"
#include "ui/Navigator.h"

namespace hangars::ui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A widget placed without an `at` covers this point.
constexpr Vec2 kMiddle{320, 480};

class Widgets : public testing::Test {
protected:
    Widgets() {
        game.Load([this](Scene& scene) { screen = &scene.CreateScreen("Screen"); });
    }

    // The action owns a copy of the text but reaches the notes through the fixture, so it must not
    // outlive the fixture.
    theme::Action Note(std::string what) {
        return [this, what] { notes.push_back(what); };
    }

    // Ten rows of 100 behind a window of 300.
    ScrollView& List() {
        auto& list = theme::ScrollList(*screen, "List", {.size = {400, 300}});
        // Without padding the content is 10 * 100 = 1000 high, so the furthest offset is 1000 -
        // 300 = 700.
        list.bottomPadding = 0;
        for (int row = 0; row < 10; ++row) {
            const std::string name = "Row" + std::to_string(row);
            theme::Tappable(*theme::Shape(*list.content, name, {.size = {400, 100}}).gameObject, {400, 100},
                            Note(name));
        }
        list.content->Add<Grid>();
        game.Step();
        return list;
    }

    // Declared before the driver and so destroyed after it, as the widgets' actions write here.
    std::vector<std::string> notes;
    EngineDriver game;
    GameObject* screen = nullptr;
};

// Both buttons cover the middle and the later one lies on top.
TEST_F(Widgets, AButtonThatIsNotInteractableSwallowsTaps) {
    theme::Button(*screen, "Below", {}, Note("below"));
    auto& above = theme::Button(*screen, "Above", {}, Note("above"));
    above.SetInteractable(false);
    game.TapAt(kMiddle);
    EXPECT_THAT(notes, IsEmpty());

    above.SetInteractable(true);
    game.TapAt(kMiddle);
    EXPECT_THAT(notes, ElementsAre("above"));
}

TEST_F(Widgets, AButtonSwitchedOffWhilePressedComesBackUp) {
    auto& button = theme::Button(*screen, "Button", {});
    const float rest = theme::Face(button).localPosition.y;
    game.Send({InputEvent::Type::PointerDown, kMiddle});
    EXPECT_LT(theme::Face(button).localPosition.y, rest);

    // The release comes while the button is inactive, so the face has to rise without it.
    button.gameObject->SetActive(false);
    game.Send({InputEvent::Type::PointerUp, kMiddle});
    button.gameObject->SetActive(true);
    EXPECT_EQ(theme::Face(button).localPosition.y, rest);
}

TEST_F(Widgets, ARadioGroupKeepsExactlyOneOnAndHandlersSeeTheFinalState) {
    auto& group = screen->Add<RadioGroup>();
    auto& a = theme::Choice(*screen, "A", {.at = {-100, 0}, .group = &group}, Note("tap a"));
    auto& b = theme::Choice(*screen, "B", {.at = {100, 0}, .group = &group}, Note("tap b"));
    // Set before the handlers are attached, so that this change leaves no note.
    a.SetOn(true);
    a.onChange = b.onChange = [&] { notes.emplace_back(!a.IsOn() && b.IsOn() ? "only b" : "wrong"); };

    game.Tap("B");
    game.Tap("B");
    // The first tap turns a off and b on, hence two changes and then the tap. The second changes
    // nothing and notes the tap alone.
    EXPECT_THAT(notes, ElementsAre("only b", "only b", "tap b", "tap b"));

    // Outside the group a tap may switch b off again.
    b.SetGroup(nullptr);
    game.Tap("B");
    EXPECT_FALSE(b.IsOn());
}

TEST_F(Widgets, AFieldEditsByCharacterWithinItsLimit) {
    auto& field = theme::TextField(*screen, "Field", {.characterLimit = 5}, Note("submit"));
    game.Type("unfocused");
    game.Tap("Field");
    game.Type("a飛😀");
    // The caret moves by whole characters, not bytes: it passes the emoji, and Backspace then
    // removes all of 飛.
    game.Press(Key::Left);
    game.Press(Key::Backspace);
    EXPECT_EQ(field.Value(), "a😀");

    // Two of five characters are taken. The newline is dropped, 123 fits at the caret and 45 is
    // cut, which gives a123😀 before Home and Delete remove the a.
    game.Send({.type = InputEvent::Type::KeyDown, .key = Key::Paste, .text = "1\n2345"});
    game.Press(Key::Home);
    game.Press(Key::Delete);
    game.Press(Key::Enter);
    EXPECT_EQ(field.label->Text(), "123😀");
    EXPECT_THAT(notes, ElementsAre("submit"));
    EXPECT_FALSE(Input::Get().textEntryArea);
}

TEST_F(Widgets, AnInputMethodOwnsTheKeysUntilItCommits) {
    auto& field = theme::TextField(*screen, "Field", {}, Note("submit"));
    game.Tap("Field");
    game.Type("a");
    game.Send({.type = InputEvent::Type::Composition, .text = "fei"});
    game.Press(Key::Backspace);
    game.Press(Key::Enter);
    EXPECT_EQ(field.Value(), "a");
    // The label shows the composition behind the value, a and fei, while Value() leaves it out.
    EXPECT_EQ(field.label->Layout().glyphs.size(), 4);

    game.Type("飛");
    EXPECT_EQ(field.Value(), "a飛");
    EXPECT_THAT(notes, IsEmpty());
}

TEST_F(Widgets, TheFocusFollowsTapsAndSurvivesATextSetByCode) {
    auto& name = theme::TextField(*screen, "Name", {.at = {0, 100}});
    auto& code = theme::TextField(*screen, "Code", {.takesDigitsOnly = true});
    game.Tap("Name");
    game.Type("a long name");
    // The caret stood after 11 characters and has to come back within the one that is left, or the
    // y would not follow the x.
    name.label->SetText("x");
    game.Type("y");
    game.Tap("Code");
    game.Type("4a2");
    EXPECT_TRUE(Input::Get().textEntryArea->Contains(kMiddle));

    game.TapAt({10, 10});
    game.Type("7");
    EXPECT_EQ(name.Value(), "xy");
    EXPECT_EQ(code.Value(), "42");
}

TEST_F(Widgets, ADragScrollsAListWithoutClickingAndClippedRowsTakeNoTaps) {
    auto& list = List();
    // Row3 spans 300 to 400 of the content, just below the window.
    game.TapAt(game.PlaceOf(game.Find("Row3")));
    game.Drag(kMiddle, kMiddle + Vec2(0, 100));
    EXPECT_THAT(notes, IsEmpty());
    const float released = list.Offset();
    EXPECT_GE(released, 99);

    game.Wait(2);
    // The list glides on after the release.
    EXPECT_GT(list.Offset(), released + 20);
    list.ScrollTo(100);
    game.Tap("Row3");
    EXPECT_THAT(notes, ElementsAre("Row3"));
}

TEST_F(Widgets, AListStopsAtItsEndsAndFollowsWhenRowsGo) {
    auto& list = List();
    game.Scroll(kMiddle, 3);
    EXPECT_EQ(list.Offset(), 0);
    // This point is 5 beyond the right edge of the 400 wide list, and the wheel still works there.
    game.Scroll(kMiddle + Vec2(205, 0), -100);
    EXPECT_FLOAT_EQ(list.Offset(), 700);

    // Nine rows are left, so the end moves to 900 - 300 = 600 and the offset has to follow.
    game.Find("Row9").Destroy();
    game.Wait(0.1);
    EXPECT_FLOAT_EQ(list.Offset(), 600);

    list.SetEnabled(false);
    game.Scroll(kMiddle, 3);
    EXPECT_FLOAT_EQ(list.Offset(), 600);
}

TEST_F(Widgets, ALogShowsItsNewestLineAndForgetsTheOldest) {
    auto& log = theme::TextLog(*screen, "Log", {.size = {400, 300}});
    log.Add("first");
    EXPECT_EQ(log.scrollBar->BarSize(), 1);

    // With "first" this makes one paragraph more than the log keeps.
    for (std::size_t i = 0; i < TextList::kMaxParagraphs; ++i) log.Add(std::to_string(i));
    EXPECT_EQ(log.Paragraphs().front(), "0");
    EXPECT_LT(log.scrollBar->BarSize(), 1);
    EXPECT_EQ(log.scrollBar->Value(), 1);
}

TEST_F(Widgets, ATableClosesUpAgainWhenTheLanguageChanges) {
    GameObject& table = screen->CreateChild("Table");
    table.Add<Table>().spacing = 10;
    auto& first = theme::Paragraph(table, "First", {.text = "cancel", .width = 30});
    auto& second = theme::Paragraph(table, "Second", {.text = "ok"});
    game.Step();
    const float english = second.gameObject->localPosition.y;

    Localization::Get().SetLanguage("ZH-HK");
    // The narrow first paragraph gets shorter in Chinese, so the second moves up. No step runs in
    // between.
    EXPECT_GT(second.gameObject->localPosition.y, english);
    EXPECT_FLOAT_EQ(second.gameObject->localPosition.y, -first.PrintedSize().y - 10);
}

TEST_F(Widgets, ALinkIsFoundOnlyUnderItsOwnWords) {
    auto& label = theme::Paragraph(*screen, "News", {.width = 400, .hasMarkup = true});
    label.SetText("Read this\n[url=https://a.example]here[/url]");
    const auto linkAt = [&](Vec2 local) {
        return label.LinkAt(label.gameObject->LocalToWorld().Point(local));
    };

    // The paragraph spans -200 to 200 across, so -190 lies on the first letters of a line; -10 is
    // in the first line and -50 in the second.
    EXPECT_EQ(linkAt({-190, -50}), "https://a.example");
    EXPECT_EQ(linkAt({-190, -10}), "");
    EXPECT_EQ(linkAt({0, -50}), "");
}

TEST_F(Widgets, ArrowKeysSkipButtonsThatAreOutOfTheNavigation) {
    screen->Add<Navigator>();
    theme::Button(*screen, "Top", {.at = {0, 100}}, Note("top"));
    theme::Button(*screen, "Middle", {}, Note("middle")).navigation = Button::Navigation::None;
    theme::Button(*screen, "Bottom", {.at = {0, -100}}, Note("bottom"));
    // The first Down selects Top, the second passes over Middle, and the third stays on Bottom
    // because nothing follows.
    for (Key key : {Key::Down, Key::Enter, Key::Down, Key::Enter, Key::Down, Key::Enter}) game.Press(key);
    EXPECT_THAT(notes, ElementsAre("top", "bottom", "bottom"));
}

}  // namespace
}  // namespace hangars::ui
