/*
 * Drives a number grid, a press button and two scrolling lists by direct calls, keys and pointer
 * events, in time that the test moves. Build makes each widget under the manager's UIRoot and
 * keeps its buttons in `buttons`, which the tests select through the manager. They then compare
 * the widget's value, its event count or its local height, and Selected() turns the current
 * selection back into an index.
 */
#include "engine/Collider2D.h"
#include "game/wheel/IntegerCell.h"
#include "game/wheel/IntegerGrid.h"
#include "game/wheel/Managed.h"
#include "game/wheel/PressTriggerButton.h"
#include "game/wheel/VerticleGridLayoutSnapScroll.h"
#include "game/wheel/VerticleSnapScroll.h"
#include "ui/Grid.h"
#include "ui/Table.h"

namespace hangars {
namespace {

using testing::ElementsAre;
using Type = InputEvent::Type;

class Navigation : public Managed {
protected:
    // A widget above so many buttons in a row, which is set up before it wakes.
    template <class Widget>
    Widget& Build(int buttonCount, const std::function<void(Widget&)>& setUp) {
        Widget* widget = nullptr;
        // The buttons come before the widget and setUp runs within the same Assemble, so children,
        // cells and layout are all in place when the widget wakes.
        Scene::Get().Assemble([&] {
            GameObject& holder = Manager().UIRoot->CreateChild("Holder");
            for (int i = 0; i < buttonCount; ++i) {
                buttons.push_back(&holder.CreateChild("Button", Vec2(i * 50, 0)).Add<ui::Button>());
            }
            setUp(*(widget = &holder.Add<Widget>()));
        });
        game.Step();
        return *widget;
    }

    IntegerGrid& BuildDigits() {
        return Build<IntegerGrid>(3, [this](IntegerGrid&) {
            for (const ui::Button* button : buttons) {
                button->gameObject->Add<IntegerCell>();
                button->gameObject->Add<ui::Label>();
            }
        });
    }

    // When the selection is not among the buttons, find gives the end and the result is
    // buttons.size().
    int Selected() const {
        return static_cast<int>(
            std::find(buttons.begin(), buttons.end(), Manager().m_EventSystem->Selected()) - buttons.begin());
    }

    std::vector<ui::Button*> buttons;
};

TEST_F(Navigation, ANumberChangesAtItsSelectedDigitAndStaysInRange) {
    IntegerGrid& grid = BuildDigits();
    std::vector<int> values;
    grid.OnValueChanged.Subscribe(grid, [&values](int value) { values.push_back(value); });
    grid.Value = 995;

    // No digit is selected yet, so this changes nothing. On the first digit 995 + 100 stops at
    // 999, and the next increase changes nothing and raises no event. On the second digit 999 - 10
    // gives 989.
    grid.Increase();
    Manager().Select(buttons[0]);
    grid.Increase();
    grid.Increase();
    Manager().Select(buttons[1]);
    grid.Decrease();
    EXPECT_THAT(values, ElementsAre(999, 989));
    EXPECT_EQ(game.AllText(), "9\n8\n9\n");
}

TEST_F(Navigation, AHeldKeyStepsAtOnceAndRepeatsAfterAPause) {
    const IntegerGrid& grid = BuildDigits();
    Manager().Select(buttons[2]);
    game.Send({.type = Type::KeyDown, .key = Key::Up});
    // The press itself makes one step and nothing follows within 0.25 s; by 0.57 s three repeats
    // have brought the value to 4.
    game.Wait(0.25);
    EXPECT_EQ(grid.Value, 1);
    game.Wait(0.32);
    EXPECT_EQ(grid.Value, 4);
    game.Send({.type = Type::KeyUp, .key = Key::Up});
    game.Wait(1);
    EXPECT_EQ(grid.Value, 4);
}

TEST_F(Navigation, AHeldButtonFiresAtOnceAndRepeatsAfterAPause) {
    // No buttons are needed here: the pointer presses the widget itself, by its 80 by 80 collider.
    auto& trigger = Build<PressTriggerButton>(
        0, [](PressTriggerButton& widget) { widget.gameObject->Add<Collider2D>(Vec2(80, 80)); });
    int fired = 0;
    trigger.Event.Subscribe(trigger, [&fired] { ++fired; });
    const Vec2 place = game.PlaceOf(*trigger.gameObject);

    game.Send({.type = Type::PointerDown, .position = place});
    game.Wait(0.25);
    EXPECT_EQ(fired, 1);
    game.Wait(0.32);
    EXPECT_EQ(fired, 4);
    game.Send({.type = Type::PointerUp, .position = place});
    game.Wait(1);
    EXPECT_EQ(fired, 4);
}

TEST_F(Navigation, AListMovesOnlyAsFarAsItMustToShowTheSelectedRow) {
    auto& list = Build<VerticleSnapScroll>(6, [](VerticleSnapScroll& widget) {
        widget.CellSize = 90;
        widget.gameObject->Add<ui::Table>().spacing = 10;
    });
    Manager().Select(buttons[0]);
    std::vector<float> heights;
    for (int step = 0; step < 12; ++step) {
        step < 6 ? list.Down() : list.Up();
        heights.push_back(list.gameObject->localPosition.y);
    }
    // A row takes 90 + 10 = 100, and four rows are in view. Rows 1 to 3 need no move, row 4 needs
    // 100 and row 5 needs 200; the sixth Down stays on row 5. On the way up rows 4, 3 and 2 are
    // still in view at 200, so the list first moves for row 1.
    EXPECT_THAT(heights, ElementsAre(0, 0, 0, 100, 200, 200, 200, 200, 200, 100, 0, 0));
}

TEST_F(Navigation, AGridTurnsWholePagesAndHidesTheOthersFromTheKeys) {
    auto& grid = Build<VerticleGridLayoutSnapScroll>(20, [](VerticleGridLayoutSnapScroll& widget) {
        auto& layout = widget.gameObject->Add<ui::Grid>();
        layout.columns = 3;
        layout.spacing = {10, 10};
    });
    const auto state = [&] { return std::pair(Selected(), grid.gameObject->localPosition.y); };

    // A page is three rows of three, 330 high. 7 + 9 = 16 is on the second page; 16 + 9 = 25 does
    // not exist, so nothing moves. The Down key goes one row on to 19, which turns the page, and
    // 19 - 9 = 10 turns it back.
    Manager().Select(buttons[7]);
    grid.PageDown();
    EXPECT_EQ(state(), std::pair(16, 330.F));
    grid.PageDown();
    EXPECT_EQ(state(), std::pair(16, 330.F));
    game.Press(Key::Down);
    EXPECT_EQ(state(), std::pair(19, 660.F));
    grid.PageUp();
    EXPECT_EQ(state(), std::pair(10, 330.F));

    // The grid stays on its second page, indices 9 to 17, though the selection has left it, and
    // only the buttons of that page keep automatic navigation.
    Manager().Select(&Manager().UIRoot->CreateChild("Elsewhere").Add<ui::Button>());
    for (int index = 0; index < std::ssize(buttons); ++index) {
        EXPECT_EQ(buttons[index]->navigation == ui::Button::Navigation::Automatic, index >= 9 && index < 18);
    }
}

}  // namespace
}  // namespace hangars
