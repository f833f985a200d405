#pragma once
// The steps every loader takes, in the order the loaders take them.
#include <span>

#include "mainwindow/state.h"
#include "municipal_data/loaders.h"

// One municipality as its loader first writes it.
struct Row {
    const char* name;  // UTF-8, exactly as the data give it
    float lat;         // degrees, negative south
    float lon;         // degrees west, positive
    float alt;         // whole metres
    float zone;        // 1 to 8; a main city's zone is written again
};

// A main city: its zone, written a second time, and its climate letters.
struct MainCity {
    int16_t entry;
    float zone;
    const char* letters;
};

// Cont = 1, then each row at entry Cont (Munic, CidLat, CidLon, CidAlt, Zona),
// stepping Cont between two rows only: Cont ends at the last entry written.
void writeEntries(State& s, std::span<const Row> rows);

// A continuation: steps Cont, then writes each row at Cont the same way.
void continueEntries(State& s, std::span<const Row> rows);

// NCid = Cont; Clima of entries 1 to NCid emptied (Cont ends at NCid + 1);
// then each main city's Zona and Clima at its fixed entry.
void finishUnit(State& s, std::span<const MainCity> main);
