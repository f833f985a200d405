#pragma once
// The window's shared state: the current-state table that the loaders fill,
// its count and running index, the choice indexes and the unit tables.
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

// A table with entries 0 to N. An index outside them raises a range error
// and nothing is read or written.
template <class T, int N>
class Table {
public:
    static constexpr int last = N;
    T& operator[](int i) { check(i); return v_[static_cast<size_t>(i)]; }
    const T& operator[](int i) const { check(i); return v_[static_cast<size_t>(i)]; }
    bool operator==(const Table&) const = default;

private:
    static void check(int i)
    {
        if (i < 0 || i > N)
            throw std::out_of_range("index " + std::to_string(i) + " outside 0.." + std::to_string(N));
    }
    std::array<T, N + 1> v_{};
};

// The window's 16-bit running index. A step beyond 32767 raises an overflow
// error and leaves the value as it was.
class Counter {
public:
    Counter& operator=(int16_t v) { v_ = v; return *this; }
    operator int16_t() const { return v_; }
    void step()
    {
        if (v_ == INT16_MAX) throw std::overflow_error("running index beyond 32767");
        ++v_;
    }

private:
    int16_t v_ = 0;
};

constexpr int kTableLast = 860;  // entries 0 to 860; entry 0 is never used
constexpr int kUnits = 27;

struct State {
    // The current-state table: entries 1 to NCid hold the last loaded unit.
    Table<std::string, kTableLast> Munic;
    Table<float, kTableLast> CidLat;  // degrees, negative south
    Table<float, kTableLast> CidLon;  // degrees west, positive
    Table<float, kTableLast> CidAlt;  // whole metres
    Table<float, kTableLast> Zona;    // whole number 1 to 8
    Table<std::string, kTableLast> Clima;  // climate letters; empty where estimated
    int16_t NCid = 0;
    Counter Cont;
    int16_t UF = 0;       // chosen unit, 1 to 27; 0 before any choice
    int16_t UFGrava = 0;  // the unit to save, set together with UF
    int16_t Cid = 0;      // chosen entry, 1 to NCid; 0 before any choice
    Table<std::string, kUnits> NomeUF;
    Table<std::string, kUnits> SiglaUF;
};

// Start-up: fills NomeUF and SiglaUF for units 1 to 27.
void fillUnitTables(State& s);

// The unit list's item for unit k: "Acre (AC)".
std::string unitItem(const State& s, int k);
