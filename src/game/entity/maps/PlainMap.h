/*
 * Gives each board from 2 to 15 a map type of its own that adds no behaviour to MapBase: the
 * template argument is the board index handed to its constructor.
 */
#pragma once

#include "game/entity/MapBase.h"

namespace hangars {

// A board that is fully described by its data.
template <int kMapIndex>
class PlainMap final : public MapBase {
public:
    PlainMap() : MapBase(kMapIndex) {}
};

using Map2 = PlainMap<2>;
using Map3 = PlainMap<3>;
using Map4 = PlainMap<4>;
using Map5 = PlainMap<5>;
using Map6 = PlainMap<6>;
using Map7 = PlainMap<7>;
using Map8 = PlainMap<8>;
using Map9 = PlainMap<9>;
using Map10 = PlainMap<10>;
using Map11 = PlainMap<11>;
using Map12 = PlainMap<12>;
using Map13 = PlainMap<13>;
using Map14 = PlainMap<14>;
using Map15 = PlainMap<15>;

}  // namespace hangars
