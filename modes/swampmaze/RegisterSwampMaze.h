#pragma once
namespace modes {

// The SwampMaze mode: rules "GameCoreSwampMaze", card "LC_CardSwampMaze", view "SwampMazeModeUI" and its binder.
void RegisterSwampMaze();

}  // namespace modes
