#pragma once
// The game data's registration, run once per engine before the first frame (through the list
// of layers in app/Layers.cpp):
// - its component types (JsonToExcleTest);
// - its start-up steps: the record is read at RecordManager_Init, the tables are loaded at
//   CSVManager_Init (start-up stops, naming what is missing, when they cannot be loaded) and the
//   settings are read at RecordManager_ReadConfig;
// - the game facts the framework's UI helpers read (stage rows, level, level table, flags).
namespace data {

void RegisterData();

}  // namespace data
