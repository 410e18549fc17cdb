#pragma once

#include <optional>
#include <vector>

#include "engine/Math.h"
#include "rules/board/Board.h"

namespace hangars::scenes::board {

using Colours = std::vector<MyColour>;

// What there is to paint of a board: the lands, taxiways, flight routes and hangars of the colours shown.
struct Airfield {
    // A way off a land, and the colours that take it.
    struct Exit {
        int to;
        Vec2 direction;
        Colours colours;
    };

    struct Stop {
        int land;
        Vec2 at;
        MyColour colour = MyColour::NONE;  // Whose planes jump from here.
        Colours visitors;
        Colours finishers;
        std::vector<Exit> exits;
        bool isTakeOff = false;
        bool isUnderFlight = false;
    };

    // The stretch between two neighbouring lands, and the colours that travel it in each direction.
    struct Taxiway {
        Vec2 from;
        Vec2 to;
        Colours onward;
        Colours oncoming;

        bool IsPrivate() const { return onward.size() + oncoming.size() == 1; }
    };

    struct Route {
        MyColour colour;
        int fromLand;
        Vec2 from;
        Vec2 control;  // Of a quadratic curve.
        Vec2 to;

        Vec2 At(float t) const { return Lerp(Lerp(from, control, t), Lerp(control, to, t), t); }
    };

    struct Hangar {
        MyColour colour;
        std::vector<Vec2> bays;
        Vec2 takeOff;
        float spacing;  // Between neighbouring bays.
        Rect bounds;
    };

    Airfield(const rules::Board& board, const Colours& shown, bool isDangerZoneOn);

    float halfSize;
    std::vector<Stop> stops;
    std::vector<Taxiway> taxiways;
    std::vector<Route> routes;
    std::vector<Hangar> hangars;
    std::optional<Vec2> dangerZone;  // Only while it is on.
};

inline Vec2 Direction(Vec2 from, Vec2 to) { return (to - from) / Length(to - from); }
inline Vec2 LeftOf(Vec2 direction) { return {-direction.y, direction.x}; }

}  // namespace hangars::scenes::board
