#pragma once

namespace hangars {

class Display;
class Engine;

// Sets the engine's calendar to the machine's date and time zone.
void ReadSystemCalendar(Engine& engine);

// Runs the engine on the display in real time until the game quits. Frames go on while the window is
// unfocused or hidden; only the drawing stops.
void RunMainLoop(Engine& engine, Display& display);

}  // namespace hangars
