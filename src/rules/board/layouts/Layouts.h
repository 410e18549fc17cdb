#pragma once

#include "rules/board/Board.h"

// The descriptions of the boards. Everybody else asks GetBoard.
namespace hangars::rules {

Board Board0();
Board Board1();
Board Board2();
Board Board3();
Board Board4();
Board Board5();
Board Board6();
Board Board7();
Board Board8();
Board Board9();
Board Board10();
Board Board11();
Board Board12();
Board Board13();
Board Board14();
Board Board15();
Board Board16();

}  // namespace hangars::rules
