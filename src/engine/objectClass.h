#pragma once

#include "platform/Clip.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class managerScreen;

// The puzzle toolkit every view may use: a mouth that moves while a voice line plays, a
// shaking object, a light burst, pieces that drop into place, and the two ways of
// lifting a thing out of the view into the inventory. Each world object has its own
// toolkit (`objects`), so everything here lives for one view: its delayed steps are
// dropped when the view is left.
class objectClass {
public:
    // What the toolkit notes on a part it is given.
    struct PartState {
        std::optional<double> pY;                     // rest height of a mouth or a shaking object
        double tijd = 0;                              // seconds of talk played so far
        bool gestopt = false;                         // set by the handler: the shaking stops
        bool omhoog = false;                          // lifted: a part is never taken twice
        std::optional<double> soundX, soundY, soundR; // the last frame's place and turn
    };

    explicit objectClass(managerScreen& engine);
    ~objectClass();
    objectClass(const objectClass&) = delete;
    objectClass& operator=(const objectClass&) = delete;

    // Plays the voice line `sound` and moves the mouth until the line is almost over
    // (`talking` meanwhile). `reverse` opens the mouth downwards; `power` is how wide.
    void talk(const platform::ClipPtr& mouth, const std::string& sound, bool reverse = false,
              double volume = 0.9, double power = 1);
    // Shakes the object every frame until its `gestopt` is set or the view is left.
    void trilDing(const platform::ClipPtr& object);
    // A burst of light over the object's parent that fades out (one at a time).
    void flits(const platform::ClipPtr& object, int frame = 2, double delay = 0, double speed = 1);
    // Drops the object's pieces "deel0" to "deel29" into place with a bounce, or the
    // object itself when it has none.
    void fallDown(const platform::ClipPtr& object, double height = 60);
    // Lifts a visible part out of the view, then hides it, gives the item (when 1 or
    // more) and sets the status key to 1. Nothing is given once the view has been left.
    void getInsideItem(const platform::ClipPtr& part, int itemNumber, const std::string& statusKey);
    // Lifts a part (or its pieces) out of the object, then advances the object to its next
    // frame, stores it (also for the wall's miniature when `wallPosition` is not 0) and
    // gives the item (when 1 or more).
    void getItem(const platform::ClipPtr& object, const platform::ClipPtr& part, int itemNumber,
                 int wallPosition = 0);
    // Feeds the speed of the running drag or turn to the drag sound; once per frame.
    void updateSlider(const platform::ClipPtr& object);

    // What the toolkit noted on a part (a handler sets `gestopt` here).
    PartState& fields(platform::Clip& part);

    managerScreen& roomEngine;
    const int levelNum;
    bool talking = false;
    platform::ClipPtr atmosphere; // the light burst while one runs

private:
    void talkStep(const platform::ClipRef& mouth, double length, bool reverse, double power);
    void shake(const platform::ClipRef& object);
    void lifted(const platform::ClipRef& part, int itemNumber, const std::string& statusKey,
                int position);
    void taken(const platform::ClipRef& object, int itemNumber, int wallPosition, int position);
    bool stillAt(int position) const;
    double random(double below) const;

    struct Noted {
        platform::ClipRef part;
        PartState state;
    };
    std::map<const platform::Clip*, Noted> parts_;
    // The toolkit's tweens and delayed steps pass this token: they end with the view.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace engine
