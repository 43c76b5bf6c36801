#pragma once
// Plugs the game data into the start-up sequence: the record is read at "RecordManager.Init",
// the tables are loaded at "CSVManager.Init" (start-up stops, naming what is missing, when they
// cannot be loaded) and the settings are read at "RecordManager.ReadConfig". It also gives the
// framework's UI helpers the game facts they read (stage rows, level, level table, flags).
namespace data {

class DataStartup {
public:
    static void RegisterStartSteps();
    // The component types of the game data that layouts can name.
    static void RegisterComponents();
    static void ProvideGameFacts();
};

}  // namespace data
