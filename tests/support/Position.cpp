/*
 * Turns the places of all planes into a small value and back: Of reads them from a running match,
 * and Save writes them as a saved local game that the game can resume. Each colour has a list with
 * one land for each plane, where special marks stand for the hangar and for a plane that is done.
 * Printing such a value shows the four lists, so that a failed comparison can be read.
 */
#include "support/Position.h"

#include <ostream>

#include <fmt/format.h>

#include "game/entity/Player.h"
#include "game/match/GameBoardController.h"
#include "game/match/PlaneController.h"
#include "game/services/GameUtil.h"
#include "game/services/LocalSaveUtil.h"
#include "rules/board/Board.h"
#include "support/LocalSetup.h"

namespace hangars {
namespace {

// Indexed by the number of a colour, so it must keep the order of MyColour.
constexpr std::array kLists = {&Position::red, &Position::yellow, &Position::blue, &Position::green};

// Takes the list by value because it fills it up with planes in the hangar and then overwrites the
// marks. For a plane 0 that parks on land 80, a list {12} gives the state "80#YN" and the land 12.
void SavePlanes(const rules::Board& board, MyColour colour, std::vector<int> lands) {
    lands.resize(rules::kPlanesPerColour, Position::kHangar);
    std::vector<std::string> states;
    for (int plane = 0; plane < rules::kPlanesPerColour; ++plane) {
        int& land = lands[plane];
        const int home = board.ParkingLand(colour, plane);
        const char* flags = land == Position::kHangar ? "NN" : land == Position::kDone ? "YY" : "YN";
        states.push_back(fmt::format("{}#{}", home, flags));
        // Done after the flags are chosen, since they depend on the mark that this replaces with
        // the parking land.
        if (land < 0) land = home;
    }
    const int seat = static_cast<int>(colour);
    LocalSaveUtil::SaveStringArray(fmt::format("pd{}", seat), states);
    LocalSaveUtil::SaveValue(fmt::format("pp{}", seat), fmt::format("{}", fmt::join(lands, "#")));
}

}  // namespace

std::vector<int>& Position::operator[](MyColour colour) { return this->*kLists[static_cast<int>(colour)]; }

// Hangars at the end of a list are dropped, so a plane on land 12 followed by three in the hangar
// gives {12}, as a test would write it. Those in front stay, because the place in the list tells
// which plane it is. A colour that does not play has an empty list, just like one with all its
// planes in the hangar.
Position Position::Of(const GameBoardController& match) {
    Position position;
    for (const auto& seat : match.players) {
        std::vector<int>& lands = position[seat->colour];
        for (const PlaneController* plane : seat->planes) {
            const int parked = plane->hasReachedDestination ? kDone : kHangar;
            lands.push_back(plane->IsOnTheWay() ? plane->currentLandIndex : parked);
        }
        while (!lands.empty() && lands.back() == kHangar) lands.pop_back();
    }
    return position;
}

void Position::Save(const LocalSetup& setup, MyColour turn) const {
    // Must come first, as it fills the players that the loop below goes through. Planes of a
    // colour without a seat in the setup are not saved.
    setup.Apply();
    std::vector<int> colours;
    std::vector<bool> humans;
    for (const auto& seat : GameUtil::GetInstance().players) {
        colours.push_back(seat->index);
        humans.push_back(seat->isHuman);
        SavePlanes(rules::GetBoard(setup.board), seat->colour, this->*kLists[seat->index]);
    }
    LocalSaveUtil::SaveValue("hs", true);
    LocalSaveUtil::SaveIntArray("ca", colours);
    LocalSaveUtil::SaveBoolArray("ih", humans);
    // These lists run parallel to the colours, with one entry for each seat taken.
    LocalSaveUtil::SaveBoolArray("if", std::vector(colours.size(), false));
    LocalSaveUtil::SaveIntArray("ra", std::vector(colours.size(), 9));
    LocalSaveUtil::SaveValue("r6", 0);
    // For the colour with the number 2 this is "p2Y".
    LocalSaveUtil::SaveValue("la", fmt::format("p{}Y", static_cast<int>(turn)));
}

std::ostream& operator<<(std::ostream& out, const Position& position) {
    // Red planes on 12 and 5 and nothing else print as "[12 5][][][]".
    for (const auto list : kLists) out << fmt::format("[{}]", fmt::join(position.*list, " "));
    return out;
}

}  // namespace hangars
