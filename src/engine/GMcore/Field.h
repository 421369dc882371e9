#pragma once

#include <optional>

#include "engine/grid.h"
#include "runtime/Group.h"
#include "runtime/Physics.h"

namespace tolvaro {

struct Play;

// The walled area: backdrop, walls, kill zone, paddle pad, exit, side panels and help card.
class Field {
public:
    explicit Field(Play& play);

    void publishHelp();
    void buildExit(Cell cell, int next);
    void hideExit();
    void setEdges(int left, int right);
    void setArtPanels(int left, int right, int pad);

    // Waits behind closed panels, slides them open, and then calls `done`.
    void reveal(Action done);

    // Takes the drags and the launch tap.
    Node& paddlePad() { return paddlePad_; }

    Group& capsuleLayer() { return capsuleLayer_; }
    float rightWallX() const { return right_.wall.position.x; }

private:
    struct Side {
        Side(Field& field, float towards);

        float outward;  // -1 on the left, 1 on the right
        Shape& wall;
        Body body;
        Picture& shadow;
        Group& panel;
        Group& rail;
    };

    void exitHit(Contact contact, int next);

    Play& play_;
    Owned<Group> backdrop_;
    Owned<Group> foreground_;
    Group& shadows_;
    Group& capsuleLayer_;
    Shape& paddlePad_;
    Body killZone_;
    Body topWall_;
    Side left_;
    Side right_;
    Owned<Picture> exit_;
    std::optional<Body> exitBody_;
    Owned<Group> helpCard_;
};

}  // namespace tolvaro
