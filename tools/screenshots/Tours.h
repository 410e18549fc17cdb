#pragma once

#include <string_view>

#include "Studio.h"

namespace hangars {

void TourBoards(const Studio& studio);
void TourDice(const Studio& studio);
void TourMatch(const Studio& studio);
void TourResult(const Studio& studio);
void TourOnlineMatch(const Studio& studio);
void TourMenu(const Studio& studio);
void TourRooms(const Studio& studio);
void TourSettings(const Studio& studio);
void TourRanking(const Studio& studio);
void TourCoins(const Studio& studio);
void TourChat(const Studio& studio);
void TourWheel(const Studio& studio);

struct Tour {
    std::string_view name;
    void (*walk)(const Studio& studio);
};

inline constexpr Tour kTours[] = {
    {"boards", TourBoards}, {"match", TourMatch}, {"result", TourResult},     {"online", TourOnlineMatch},
    {"menu", TourMenu},     {"rooms", TourRooms}, {"settings", TourSettings}, {"ranking", TourRanking},
    {"coins", TourCoins},   {"chat", TourChat},   {"wheel", TourWheel},       {"dice", TourDice},
};

}  // namespace hangars
