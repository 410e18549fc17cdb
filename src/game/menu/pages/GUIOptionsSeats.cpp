/*
 * Restores, shows and reads back the seats of a local game. InitPlayers turns the saved seats into
 * toggles, or into one highlighted plane when isMultiplayer is false, and ChosenPlayers later
 * builds the final list from whichever form is shown. Both forms index their widgets by the number
 * of the colour, so the arrays filled in Awake must follow that order.
 */
#include <algorithm>

#include "game/entity/Player.h"
#include "game/menu/pages/GUIOptions.h"
#include "game/services/LocalSaveUtil.h"
#include "rules/board/Board.h"
#include "ui/Toggle.h"

namespace hangars {
namespace {

constexpr int kTogglesPerColour = 3;
constexpr float kChosenPlaneScale = 1.3F;
constexpr float kSinglePlayerDifficultyY = 78;

MyColour Facing(MyColour colour) {
    // Half the colours further on, wrapping round: with four colours, index 1 gives 3 and index 3
    // gives (3 + 2) % 4 = 1.
    return rules::kColours[(static_cast<int>(colour) + rules::kColourCount / 2) % rules::kColourCount];
}

}  // namespace

// The seats of the last game. Where it does not say who sat at one, the computer did.
GUIOptions::Players GUIOptions::RestorePlayerData(int /*mapID*/) {
    const auto colours = LocalSaveUtil::GetIntArray(LocalSaveUtil::ColourArr).value_or(std::vector<int>());
    const auto humans = LocalSaveUtil::GetBoolArray(LocalSaveUtil::IsHumanArr).value_or(std::vector<bool>());
    Players restored;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const auto colour = static_cast<MyColour>(colours[i]);
        // Saved numbers that are no seat colour are dropped, since the colour later serves as an
        // array index.
        if (rules::IsSeatColour(colour)) {
            // The two arrays may differ in length. With three colours and one flag, the last two
            // seats go to the computer.
            restored.push_back(std::make_shared<Player>(colour, i < humans.size() && humans[i]));
        }
    }
    return restored;
}

void GUIOptions::InitPlayers() {
    players = RestorePlayerData(mapId);
    // A missing or too short save falls back to a person on red against the computer on blue.
    if (players.size() < 2) {
        players = {std::make_shared<Player>(MyColour::RED, /*isHuman=*/true),
                   std::make_shared<Player>(MyColour::BLUE, /*isHuman=*/false)};
    }
    panMultiplayer->SetActive(isMultiplayer);
    panSinglePlayer->SetActive(!isMultiplayer);
    isMultiplayer ? ShowSeats() : ShowMyColour();
}

void GUIOptions::ShowSeats() {
    // Every colour is emptied first, so those without a player stay empty. This relies on one
    // toggle of a colour switching off its other two.
    for (const MyColour colour : rules::kColours) SeatToggle(colour, Occupant::Nobody).SetOn(true);
    for (const auto& player : players) {
        SeatToggle(player->colour, player->isHuman ? Occupant::Person : Occupant::Computer).SetOn(true);
    }
}

void GUIOptions::ShowMyColour() {
    panDifficulty->localPosition.y = kSinglePlayerDifficultyY;
    const auto person =
        std::find_if(players.begin(), players.end(), [](const auto& seat) { return seat->isHuman; });
    // If no saved seat belongs to a person, red is chosen.
    PlaneClicked(person != players.end() ? (*person)->colour : MyColour::RED);
}

void GUIOptions::PlaneClicked(MyColour colour) {
    myColour = colour;
    for (const MyColour each : rules::kColours) {
        const float scale = each == colour ? kChosenPlaneScale : 1;
        btnPlayerColours[static_cast<int>(each)]->gameObject->localScale = {scale, scale, 1};
    }
}

GUIOptions::Players GUIOptions::ChosenPlayers() const {
    if (!isMultiplayer) {
        return {std::make_shared<Player>(myColour, /*isHuman=*/true),
                std::make_shared<Player>(Facing(myColour), /*isHuman=*/false)};
    }
    Players chosen;
    for (const MyColour colour : rules::kColours) {
        // A seat that is neither empty nor a person's goes to the computer. With all four empty
        // the list is empty, and the start button refuses it.
        if (SeatToggle(colour, Occupant::Nobody).IsOn()) continue;
        chosen.push_back(std::make_shared<Player>(colour, SeatToggle(colour, Occupant::Person).IsOn()));
    }
    return chosen;
}

ui::Toggle& GUIOptions::SeatToggle(MyColour colour, Occupant occupant) const {
    // Valid only once Awake has filled the array, whose entries are null until then.
    return *radPlanes[kTogglesPerColour * static_cast<int>(colour) + static_cast<int>(occupant)];
}

}  // namespace hangars
