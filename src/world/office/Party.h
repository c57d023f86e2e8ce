#pragma once

#include "engine/Puzzle.h"
#include "platform/Clip.h"

#include <array>

namespace engine::office {

// The birthday party (view 77): the cake on the table (object 1) and, once the guests are
// in, the crowd around it (object 2). Before the guests come the candles are lit and a
// slice is taken; with the guests inside every tap plays the next moment of the finale,
// which ends the game. After the end, confetti lies on the office floor (object 94 of
// the walls).
class Party : public Puzzle {
public:
    using Puzzle::Puzzle;

    static constexpr int kGuests = 30;  // p0 to p29
    static constexpr int kCandles = 11; // k0 to k10

    void makeCake(const WorldItem& object);
    void clickCake(const WorldItem& object, int selectedNum, bool release);
    void makeCrowd(const WorldItem& object);
    void makeOffice(const WorldItem& object);

    // For tests: how far the finale has come.
    int speeches() const { return praten_; }
    bool singing() const { return singing_; }
    bool wiggling() const { return beweeg_ != 0; }
    bool shot() const { return geschoten_; }

private:
    // --- before the guests, and the candles (Party.cpp) ---
    void takeSlice(platform::Clip& cake);
    void tapCandles(const platform::Clip& cake, int selectedNum);
    void blowOut(const platform::ClipPtr& candle);
    void pushSliceOut(platform::Clip& cake);
    void nextMoment(const WorldItem& object);
    void speak(int guest, const char* line, const char* speaker);
    void sing();
    void startWiggle(const WorldItem& object);
    void rock(const platform::ClipPtr& cake, double to);

    // --- the crowd (Party.cpp) ---
    platform::Clip* crowd() const;
    platform::ClipPtr guest(int n) const;
    void heads(int frame);
    void excite();
    void bounce(double by);
    void sway(int n);

    // --- Mr Bimlow out of the cake, to the end (PartyFinale.cpp) ---
    void popOut(const WorldItem& object);
    void jumpOut(const WorldItem& object);
    void liftGun(const WorldItem& object);
    void shoot(const WorldItem& object);
    void fireConfetti(platform::Clip& bimlow, const platform::Clip& gun);
    void confettiRain();
    void transform(const WorldItem& object);
    void transformStep(const WorldItem& object, int frame);
    void closeCurtains(const WorldItem& object);
    void rollCredits(const WorldItem& object);
    void endTheGame();

    // Per-visit state of the finale.
    int praten_ = 0;       // speeches made
    bool singing_ = false; // the song has begun
    int beweeg_ = 0;       // swings of the wiggling cake (0: still)
    int step_ = 0;         // shots fired
    bool gunUp_ = false;
    bool geschoten_ = false;  // the shooting is over
    bool pakken_ = false;     // the slice is being taken
    int notBlown_ = kCandles; // candles lit or unlit after the last tap
    int unlit_ = kCandles;    // candles still unlit after the last tap
    std::array<double, kGuests> guestX_{};
};

} // namespace engine::office
