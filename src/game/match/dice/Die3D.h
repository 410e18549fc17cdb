#pragma once

#include "engine/Component.h"
#include "engine/Required.h"

namespace hangars {

class FixedBox;
class GameBoardController;
class GroundTriggerController;
class RigidBody;

// What the 3D dice do alike once they are in the air: spin, settle, and report the face on top exactly once.
// It lies on the die's own object, which the GameBoard scene owns.
class Die3D : public Component {
public:
    static constexpr float kStartDepth = 4826.569F;  // The local z at which every throw begins.

    Required<GameBoardController> gameBoardController{this, "gameBoardController"};
    Required<GameObject> guiHUDGO{
        this, "guiHUDGO"};  // The dice button's area and its twin at the top, which give way.
    Required<GameObject> guiHUDGOTop{this, "guiHUDGOTop"};
    Required<RigidBody> dice{this, "dice"};
    Required<FixedBox> ground{this, "ground"};
    Required<GroundTriggerController> groundTrigger{this, "groundTrigger"};
    Colour material;

    bool stillRolling = true;  // The spin is still being driven.
    bool isRolling = false;    // The first half second of a throw.
    bool isDiceStop = true;    // This throw's result has been read.

    // The face on a side of the cube: axis 0, 1 or 2 for its own x, y or z.
    static int FaceAt(int axis, bool isPositive);
    // The face on top, or 0 for a die that is tilted.
    int ReadFace() const;
    void SetMaterial(Colour colour) { material = colour; }

    void Awake() override;

protected:
    // False while the die is waiting or held, however still it lies.
    virtual bool IsThrown() const { return true; }
    // The face is 0 for a tilted die.
    virtual void Report(int face) = 0;

    // Uniform in size between the two, and as likely negative as positive.
    static float EitherWay(float least, float most);

    // Plays the sound and turns the die at random.
    void Rattle();
    // Lets it fly, and reads it when it has settled or its time is up.
    void Launch(Vec3 impulse, float leastTorque);
    // Takes it out of play, to that local x.
    void Park(float x);
    void ShowHud(bool isShown);

private:
    void OnStep();
    Routine canRollDelay();
    Routine throwAgain();
    Routine SendResultNowDelay();
    void SendResultNow();
};

}  // namespace hangars
