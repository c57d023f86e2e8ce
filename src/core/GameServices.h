#pragma once

#include <string>
#include <vector>

namespace core {

// What the controller asks of the sound service. The service implements it; a game
// without one (tests, or before it is set up) simply skips these steps.
class SoundControl {
public:
    virtual ~SoundControl() = default;
    virtual void loadLibrary() = 0;
    virtual double masterVolume() const = 0;
    virtual void setMasterVolume(double volume) = 0;
    virtual void stopRadio() = 0;
    virtual void playEffect(const std::string& cue, double volume) = 0;

    // What the headless driver reads: every cue started so far, the music and
    // ambience numbers, the clip playing (empty: none).
    virtual const std::vector<std::string>& cuesPlayed() const = 0;
    virtual int musicNum() const = 0;
    virtual int ambientNum() const = 0;
    virtual std::string clipPlaying() const = 0;
};

// What the controller asks of the translation service.
class LanguageControl {
public:
    virtual ~LanguageControl() = default;
    // The language number for the device's language.
    virtual int detectLanguage() = 0;
    virtual void setLanguage(int language) = 0;
    // Loads the translation table (once per run).
    virtual void loadTable() = 0;
    // A screen with text is about to be built: the table must be there (the local copy
    // when the online one is still on its way).
    virtual void settleTable() = 0;
    virtual bool tableReady() const = 0;
};

} // namespace core
