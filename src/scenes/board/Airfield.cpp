/*
 * Turns the rules' board into shapes to paint. The constructor surveys the lands in number order,
 * keeps those that a shown colour visits, and joins them into taxiways by way of their exits.
 * Flights, hangars and the danger zone are then read from the board independently of the stops.
 */
#include "scenes/board/Airfield.h"

#include <algorithm>

#include "scenes/board/BoardPictures.h"

namespace hangars::scenes::board {
namespace {

// The camera comes closer on the small danger-zone board, and the field shrinks to fit.
constexpr float kDangerZoneCloseUp = 1.3F;
// Two flights that share a line each swing this far to their left.
constexpr float kRouteSwing = 62;
constexpr float kHangarMarginPerSpacing = 0.42F;
constexpr float kLeastHangarMargin = 20;

template <class T>
bool Contains(const std::vector<T>& values, T value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

Vec2 PositionOf(const rules::Board& board, int land) { return {board.lands[land].x, board.lands[land].y}; }

Airfield::Stop SurveyStop(const rules::Board& board, const Colours& shown, int land) {
    // The take-off test looks at the number alone and holds for every land from BoardLandCount on;
    // the constructor drops those without visitors.
    Airfield::Stop stop{
        .land = land, .at = PositionOf(board, land), .isTakeOff = land >= board.BoardLandCount()};
    if (Contains(shown, board.lands[land].colour)) stop.colour = board.lands[land].colour;
    // Flights of all colours count here, including colours that are not shown.
    for (const rules::Flight& flight : board.flights) stop.isUnderFlight |= Contains(flight.crashLands, land);

    for (const MyColour colour : shown) {
        if (board.PathPosition(colour, land) < 0) continue;
        stop.visitors.push_back(colour);
        // A destination has no land after it, so this must come before LandAfter.
        if (land == board.Destination(colour)) {
            stop.finishers.push_back(colour);
            continue;
        }
        const int next = board.LandAfter(colour, land, 1);
        // Colours with the same next land share one exit. On board 8, land 58 gets two: red goes
        // on to 69 and the others to 59.
        const auto exit = std::find_if(stop.exits.begin(), stop.exits.end(),
                                       [next](const Airfield::Exit& known) { return known.to == next; });
        if (exit != stop.exits.end()) {
            exit->colours.push_back(colour);
        } else {
            stop.exits.push_back({next, Direction(stop.at, PositionOf(board, next)), {colour}});
        }
    }
    return stop;
}

// Folds both directions of a stretch into one taxiway. On board 2, land 1 adds the stretch to land
// 2 for red and green, and land 2 then fills in yellow and blue as oncoming. Overwriting is enough
// because SurveyStop has already merged the colours that leave a land the same way.
void AddTaxiway(std::vector<Airfield::Taxiway>& taxiways, Vec2 from, Vec2 to, const Colours& colours) {
    for (Airfield::Taxiway& known : taxiways) {
        if (known.from != to || known.to != from) continue;
        known.oncoming = colours;
        return;
    }
    taxiways.push_back({from, to, colours});
}

Airfield::Route SurveyRoute(const rules::Board& board, const rules::Flight& flight) {
    const Vec2 from = PositionOf(board, flight.from);
    const Vec2 to = PositionOf(board, flight.to);
    const rules::Flight* back = board.FlightFrom(flight.to);
    const float swing = back && back->to == flight.from ? kRouteSwing : 0;
    // A quadratic curve reaches only half way to its control point, so the doubled swing puts its
    // middle exactly kRouteSwing from the straight line. Opposite flights have opposite lefts and
    // so part to either side.
    return {flight.colour, flight.from, from,
            Lerp(from, to, 0.5F) + LeftOf(Direction(from, to)) * (2 * swing), to};
}

Airfield::Hangar SurveyHangar(const rules::Board& board, MyColour colour) {
    Airfield::Hangar hangar{.colour = colour, .takeOff = PositionOf(board, board.TakeOffLand(colour))};
    for (int plane = 0; plane < rules::kPlanesPerColour; ++plane) {
        hangar.bays.push_back(PositionOf(board, board.ParkingLand(colour, plane)));
    }
    hangar.spacing = Length(hangar.bays[1] - hangar.bays[0]);
    // A spacing of 53 gives a margin of about 22.3, while 40 would give 16.8 and is raised to 20.
    const float margin = std::max(hangar.spacing * kHangarMarginPerSpacing, kLeastHangarMargin);
    // Relies on the first and last bays being opposite corners of the block.
    const Rect bays = Rect::Between(hangar.bays.front(), hangar.bays.back());
    hangar.bounds = Rect::Around(bays.Centre(), bays.Size() + 2 * margin);
    return hangar;
}

}  // namespace

// The close-up depends on the board having a danger zone, even while it is switched off; the mark
// itself needs both.
Airfield::Airfield(const rules::Board& board, const Colours& shown, bool isDangerZoneOn)
    : halfSize(kBoardPictureSize / 2 / (board.dangerZone ? kDangerZoneCloseUp : 1)) {
    for (int land = 0; land < board.LandCount(); ++land) {
        const Stop stop = SurveyStop(board, shown, land);
        if (stop.visitors.empty()) continue;
        stops.push_back(stop);
        for (const Exit& exit : stop.exits) {
            AddTaxiway(taxiways, stop.at, PositionOf(board, exit.to), exit.colours);
        }
    }
    for (const rules::Flight& flight : board.flights) routes.push_back(SurveyRoute(board, flight));
    for (const MyColour colour : shown) hangars.push_back(SurveyHangar(board, colour));
    if (board.dangerZone && isDangerZoneOn) dangerZone = PositionOf(board, board.dangerZone->land);
}

}  // namespace hangars::scenes::board
