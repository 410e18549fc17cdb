/*
 * Shows and closes screens by name and compares what each was told, in which order, with its place
 * in the stack. The templates A, B and C each carry a Spy, and all the spies write to the
 * fixture's one string, so the order between screens is visible too. Told() takes that string and
 * leaves it empty. The last test needs no manager and checks how a singleton is found or made.
 */
#include "engine/Renderer.h"
#include "game/wheel/AudioController.h"
#include "game/wheel/Managed.h"

namespace hangars {
namespace {

using testing::ElementsAre;

// Notes what it is told.
class Spy : public UIBase {
public:
    explicit Spy(std::string* notes) : notes_(notes) {}

    void OnInit() override { Note("init"); }
    void OnShow(const UIBaseData* /*Data*/) override { Note("show"); }
    void OnClose() override { Note("close"); }
    void OnFocus() override { Note("focus"); }
    void OnDefocus() override { Note("defocus"); }

private:
    // The name is read at each call. The template's object is called "Template", so "init A" also
    // shows that the manager names a screen before OnInit.
    void Note(const char* what) { *notes_ += fmt::format("{} {}; ", what, gameObject->name); }

    std::string* notes_;
};

// No test shows this one, so a lookup by its type has to come up empty.
class OtherScreen : public UIBase {};

class ScreenStack : public Managed {
protected:
    ScreenStack() {
        for (const std::string name : {"A", "B", "C"}) {
            Scene::Get().RegisterTemplate("UIs/" + name, [this, name](GameObject& parent) -> GameObject& {
                GameObject& root = parent.CreateChild("Template");
                root.Add<DrawGroup>();
                // C alone belongs under UICamRoot; A and B go under UIRoot.
                root.Add<Spy>(&notes_).IsCamUI = name == "C";
                return root;
            });
        }
    }

    std::string Told() { return std::exchange(notes_, ""); }
    static int Order(const std::string& name) { return Manager().GetUIBase(name)->SortOrder(); }

private:
    std::string notes_;
};

TEST_F(ScreenStack, TheScreenShownLastIsOnTopAndHasTheFocus) {
    Manager().ShowUI("A");
    Manager().ShowUI("B");
    EXPECT_EQ(Told(), "init A; show A; focus A; init B; defocus A; show B; focus B; ");
    Manager().ShowUI("C");
    // The top screen has -1 and each one below has one less, so every new screen pushes the older
    // ones down.
    EXPECT_THAT((std::array{Order("A"), Order("B"), Order("C")}), ElementsAre(-3, -2, -1));
    EXPECT_TRUE(game.IsShown("UIRoot/B") && game.IsShown("UICamRoot/C"));

    Told();
    Manager().CloseUI("C");
    EXPECT_EQ(Told(), "close C; focus B; ");
    // A is still open, so it only moves to the top: it gets the focus without a second init or
    // show, and B falls to -2.
    Manager().ShowUI("A");
    EXPECT_EQ(Told(), "defocus B; focus A; ");
    EXPECT_THAT((std::array{Order("A"), Order("B")}), ElementsAre(-1, -2));
}

TEST_F(ScreenStack, ClosedScreensAreKeptAcrossScenesAndNotLoadedAgain) {
    Manager().ShowUI("A");
    Manager().ShowUI("B");
    // Both open screens are of type Spy; the lookup by type gives the lower one, A, and still does
    // so after it is closed.
    const Spy* lowest = UIManager::UIInstance<Spy>();
    EXPECT_EQ(lowest, Manager().GetUIBase("A"));

    Told();
    Manager().CloseAllOpeningUIs();
    EXPECT_EQ(Told(), "close A; close B; ");
    EXPECT_FALSE(Manager().IsOpened("A") || Manager().IsUIActive("B"));
    EXPECT_EQ(UIManager::UIInstance<OtherScreen>(), nullptr);
    EXPECT_EQ(UIManager::UIInstance<Spy>(), lowest);

    // This builds a second manager, yet one remains afterwards. It still holds the closed screens,
    // so B is shown without another init.
    game.Load(BuildManager);
    EXPECT_EQ(Scene::Get().FindAll<UIManager>().size(), 1U);
    Manager().ShowUI("B");
    EXPECT_EQ(Told(), "show B; focus B; ");
}

TEST_F(ScreenStack, AScreenThatIsMissingOrDestroyedChangesNothing) {
    Manager().ShowUI("A");
    Manager().ShowUI("B");
    game.Find("B").Destroy();
    game.Step();
    Told();

    game.ExpectError("load UI failed");
    // D has no template and B's object is gone. A must not lose the focus to a screen that cannot
    // appear, so the notes stay empty.
    Manager().ShowUI("D");
    Manager().ShowUI("B");
    Manager().CloseUI("B");
    EXPECT_TRUE(game.HasLogged("load UI failed :D") && game.HasLogged("UI not in UIMap :B"));
    EXPECT_EQ(Told(), "");

    Manager().ShowUI("C");
    // C is on top at -1. A would be at -3 if the destroyed B still took a place between them.
    EXPECT_EQ(Order("A"), -2);
}

TEST(Singleton, IsMadeWhenTheSceneHasNoneAndTheFirstCountsWhenItHasTwo) {
    EngineDriver game;
    AudioController::Instance().PlaySound("Fanfare");
    EXPECT_TRUE(game.IsShown("_AudioController") && game.HasLogged("Cannot find sound effect: Fanfare"));

    game.Load([](Scene& scene) {
        // Instance() counts the one made first and logs an error about the other.
        for (const char* name : {"First", "Second"}) scene.CreateRoot(name).Add<AudioController>();
    });
    game.ExpectError("more than one");
    EXPECT_EQ(AudioController::Instance().gameObject->name, "First");
    EXPECT_TRUE(game.HasLogged("There is more than one AudioController in the scene."));
}

}  // namespace
}  // namespace hangars
