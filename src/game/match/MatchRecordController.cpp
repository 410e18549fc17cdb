/*
 * Fills the table of match statistics, with a column for each colour. Init borrows the record from
 * GameUtil, shows the columns of the seated colours and then writes the counts and ranks. Rows are
 * indexed by colour, not by seat position. Finished planes and ranks come from the seats
 * themselves, the other numbers from the record.
 */
#include "game/match/MatchRecordController.h"

#include "game/entity/MatchRecord.h"
#include "game/entity/Player.h"
#include "game/match/GameBoardController.h"
#include "game/services/GameUtil.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

namespace hangars {
namespace {

constexpr float kAbsentAlpha = 0.3F;
constexpr int kMedals = 3;

// A seat of a new game starts with the first of these, and one of a continued game with the second.
bool IsUnranked(int rank) { return rank == -1 || rank == 9; }

void Fill(const MatchRecordController::ByColour<ui::Label>& row, const MatchRecord::Counts& counts) {
    for (std::size_t colour = 0; colour < row.size(); ++colour)
        row[colour]->SetText(std::to_string(counts[colour]));
}

}  // namespace

// Without a record the table stays as the scene laid it out.
void MatchRecordController::Init() {
    matchRecord = GameUtil::GetInstance().matchRecord.get();
    if (!matchRecord) return;
    LocalDisappearColume();
    LoadRecord();
}

void MatchRecordController::LocalDisappearColume() {
    for (const auto& seat : gameBoardController->players)
        Grp_P[static_cast<int>(seat->colour)]->SetActive(true);
    // This relies on the loop above: a colour whose column is still inactive has no seat, and its
    // plane is dimmed.
    for (std::size_t colour = 0; colour < Grp_P.size(); ++colour) {
        if (!Grp_P[colour]->ActiveSelf()) imgPlaneList[colour]->colour.a = kAbsentAlpha;
    }
}

void MatchRecordController::LoadRecord() {
    Fill(lblPK_P, matchRecord->killedPlaneCount);
    Fill(lblPC_P, matchRecord->beingKilledPlaneCount);
    Fill(lblTS_P, matchRecord->totalSteps);
    Fill(lblFly_P, matchRecord->flyTimes);
    Fill(lblR6_P, matchRecord->rolled6Count);
    Fill(lblR666_P, matchRecord->roll3SixCount);
    for (const auto& seat : gameBoardController->players) {
        lblPF_P[static_cast<int>(seat->colour)]->SetText(std::to_string(seat->GetFinishedPlaneCount()));
    }
    SetRank();
}

void MatchRecordController::SetRank() {
    const GameBoardController::Seats& seats = gameBoardController->players;
    // The record gets the seats' ranks as they stand, while a provisional place worked out below
    // goes only to the label and the medal.
    for (const auto& seat : seats) matchRecord->Rank_P[static_cast<int>(seat->colour)] = seat->rank;
    for (const auto& seat : seats) {
        // A seat of rank 0 gets neither number nor medal.
        if (seat->rank == 0) continue;
        const int colour = static_cast<int>(seat->colour);
        const int rank = IsUnranked(seat->rank) ? GetAndCountRank(colour) : seat->rank;
        lblRank_P[colour]->SetText(std::to_string(rank));
        SetRankImage(colour, rank);
    }
}

// A medal bears its number. A seat that has dropped to fourth since the last showing loses its medal.
void MatchRecordController::SetRankImage(int id, int rank) {
    imgRankList[id]->sprite = rank <= kMedals ? "ranking_" + std::to_string(rank) : "";
    lblRank_P[id]->SetEnabled(rank > kMedals);
}

// The provisional place is one more than the number of seats ahead. With one seat ranked first and
// three unranked ones with 3, 2 and 2 finished planes, these get 2, 3 and 3: equal seats share a
// place. A seat of rank 0 is ahead of nobody.
int MatchRecordController::GetAndCountRank(int id) const {
    const GameBoardController::Seats& seats = gameBoardController->players;
    int finishedPlanes = 0;
    for (const auto& seat : seats) {
        if (static_cast<int>(seat->colour) == id) finishedPlanes = seat->GetFinishedPlaneCount();
    }
    const auto isAhead = [finishedPlanes](const auto& seat) {
        return IsUnranked(seat->rank) ? seat->GetFinishedPlaneCount() > finishedPlanes : seat->rank != 0;
    };
    return 1 + static_cast<int>(std::count_if(seats.begin(), seats.end(), isAhead));
}

}  // namespace hangars
