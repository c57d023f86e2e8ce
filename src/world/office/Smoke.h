#pragma once

#include "engine/Puzzle.h"
#include "platform/Clip.h"

namespace engine::office {

// The smoke that fills the office after lunch (object 10 on every wall): it thickens,
// talks, shows a silhouette and a light, and at last hides a crow; and Brannik in the
// crow mask (object 75 on wall 1) once the crow has shown itself.
class Smoke : public Puzzle {
public:
    using Puzzle::Puzzle;

    void makeRook(const WorldItem& object);
    void clickRook(const WorldItem& object, int selectedNum, bool release);
    void makeCrowBrannik(const WorldItem& object);
    void clickCrowBrannik(const WorldItem& object, int selectedNum, bool release);

private:
    void thicken(platform::Clip& smoke, int fog);
    void chooseFrame(platform::Clip& smoke);
    void speakNextLine();
    void showLight(platform::Clip& smoke);
    void drift(const platform::ClipPtr& cloud, double homeX, double homeY);
    void tapLight(const platform::ClipPtr& light);
    void tapSilhouette(const platform::ClipPtr& silhouette);

    bool crowTapped_ = false;   // the crow in the smoke was tapped once this visit
    bool maskerTalked_ = false; // Brannik spoke without his mask this visit
};

} // namespace engine::office
