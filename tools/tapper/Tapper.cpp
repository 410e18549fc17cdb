#include "Tapper.h"

#include "engine/Collider2D.h"
#include "engine/Screen.h"
#include "support/Driver.h"
#include "ui/Button.h"

namespace hangars {
namespace {

// Longer than any time-out on the way home; the longest is the two minutes that a match waits for a seat.
constexpr double kLongestWayHome = 300;
constexpr double kPauseOnTheWayHome = 0.7;

constexpr Key kKeys[] = {Key::Escape, Key::Backspace, Key::Enter, Key::Left, Key::Up, Key::Delete, Key::End};

constexpr const char* kTexts[] = {
    "Ace",
    "1234",
    "10000001",
    "-1",
    "飛行員",
    "😀",
    "[FF0000]red[-]",
    "[url=x]y",
    "\xFF\xC0",
    "#{0}%s'\"",
    " ",
    "a very long text that no field has room for, however wide the screen may be",
};

// Parts of the names of the controls that close, leave, give up or agree to. An online match that goes on
// is left by resigning, on the card of the player's own panel, which is the first.
constexpr std::string_view kWaysOut[] = {"Back", "Close",  "Ok",   "Cancel",   "No",
                                         "Yes",  "Resign", "Menu", "Button",   "Pause",
                                         "Exit", "Home",   "End",  "Continue", "SeatPanel0"};

// A dimmed button is no way out, however it is named: a person taps beside it.
bool LooksLikeAWayOut(const GameObject* object) {
    const auto* button = object->Get<ui::Button>();
    if (button && !button->IsInteractable()) return false;
    return std::any_of(std::begin(kWaysOut), std::end(kWaysOut), [object](std::string_view part) {
        return object->name.find(part) != std::string::npos;
    });
}

}  // namespace

void Tapper::DoSomething() {
    RestartIfQuit();
    const int percent = random_.Range(0, 100);
    if (percent < 70) {
        TapOneOf(Targets());
    } else if (percent < 78) {
        game_.TapAt(AnyPoint());
    } else if (percent < 86) {
        const Vec2 from = AnyPoint();
        game_.Drag(from, AnyPoint());
    } else if (percent < 90) {
        game_.Press(OneOf(kKeys));
    } else if (percent < 96) {
        game_.Type(OneOf(kTexts));
    } else if (percent < 98) {
        const Vec2 point = AnyPoint();
        game_.Scroll(point, random_.Range(-5.F, 5.F));
    } else {
        Pinch();
    }
    // Half of the gestures follow at once, into the middle of whatever the last one began.
    if (random_.Range(0, 2) == 0) game_.Wait(random_.Range(0.F, 1.F));
}

void Tapper::GoHome() {
    for (double waited = 0; waited < kLongestWayHome; waited += kPauseOnTheWayHome) {
        RestartIfQuit();
        if (IsHome()) return;
        std::vector<const GameObject*> targets = Targets();
        std::erase_if(targets, std::not_fn(LooksLikeAWayOut));
        TapOneOf(targets);
        game_.Wait(kPauseOnTheWayHome);
    }
    std::string names;
    for (const GameObject* target : Targets()) names += " " + target->name;
    game_.Fail(
        fmt::format("no way back to the main menu from:\n{}with the controls{}", game_.AllText(), names));
}

bool Tapper::IsHome() { return game_.CanTap("GUIMainMenu/BtnLocal"); }

void Tapper::RestartIfQuit() {
    if (game_.Use().HasQuit()) game_.Launch();
}

std::vector<const GameObject*> Tapper::Targets() {
    game_.Use();
    std::vector<const GameObject*> targets;
    for (const Collider2D* collider : Scene::Get().FindAll<Collider2D>()) {
        const GameObject& object = *collider->gameObject;
        if (collider->IsActiveAndEnabled() && game_.CanTap(object)) targets.push_back(&object);
    }
    return targets;
}

void Tapper::TapOneOf(const std::vector<const GameObject*>& targets) {
    game_.TapAt(targets.empty() ? AnyPoint() : game_.PlaceOf(*OneOf(targets)));
}

Vec2 Tapper::AnyPoint() {
    game_.Use();
    const Vec2 size = Screen::Get().Size();
    return {random_.Range(0.F, size.x), random_.Range(0.F, size.y)};
}

void Tapper::Pinch() {
    using enum InputEvent::Type;
    for (const InputEvent::Type type : {PointerDown, PointerMove, PointerUp}) {
        for (const int finger : {0, 1}) game_.Send({.type = type, .position = AnyPoint(), .finger = finger});
    }
}

}  // namespace hangars
