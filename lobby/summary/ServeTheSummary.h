#pragma once
// Fills what the round summary asks of the lobby layer: its top bar and the level-up and puzzle
// reward popups.

namespace lobby {

void ServeTheSummary();

}  // namespace lobby
