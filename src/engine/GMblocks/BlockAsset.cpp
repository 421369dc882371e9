/*
 * Supplies what level pieces share: pictures in one group, an optional scar, filtered ball
 * contacts and delayed steps. reset() cancels those steps, hides the scar and then hands over to
 * the piece's resetBlockDefaults(). Ball contacts pass through onBall(), which the arriving and
 * leaving forms narrow to one direction.
 */
#include "engine/GMblocks/BlockAsset.h"

namespace tolvaro {

BlockAsset::BlockAsset(Play& play)
    : play_(play), group_(own(play.layers.GMaction.group())), pending_(play.runtime.clock) {}

void BlockAsset::reset() {
    // Comes first, because resetBlockDefaults() may lay new steps in pending_.
    pending_.cancel();
    if (scar_ != nullptr) scar_->hide();
    resetBlockDefaults();
}

Picture& BlockAsset::addPicture(std::string_view name, Size size, Vec2 at, float rotation) {
    return group_->picture(play_.art.blkPath(name), size, at, rotation);
}

Faces BlockAsset::addFaces(const std::vector<std::string>& names, Size size, Vec2 at,
                           float rotation) {
    std::vector<ImageRef> faces;
    faces.reserve(names.size());
    for (const auto& name : names) {
        faces.push_back(play_.runtime.device.loadImage(play_.art.blkPath(name)));
    }
    // names must not be empty: the first one is the face shown at the start.
    return {addPicture(names.front(), size, at, rotation), std::move(faces)};
}

std::vector<std::string> BlockAsset::series(std::string_view prefix, int first, int last) {
    std::vector<std::string> names;
    for (int number = first; number <= last; ++number) names.push_back(numbered(prefix, number));
    return names;
}

void BlockAsset::addScar(int w, int h, Vec2 centre) {
    // scar_ then stays null, which reset() and showScar() allow for.
    if (!play_.header.pillType11) return;
    const auto name = fmt::format("scar{}x{}-{}", w, h, play_.random.between(1, 4));
    scar_ = &addPicture(name, {28 * w, 28 * h}, centre);
    scar_->hide();
}

void BlockAsset::showScar() {
    if (scar_ != nullptr) scar_->show();
}

void BlockAsset::onBall(Body& body, std::function<void(bool)> handler) {
    body.onContact([this, &body, handler = std::move(handler)](Contact contact) {
        if (play_.rattles.news(body, contact) && !play_.mechanics().ended()) {
            handler(contact.began);
        }
    });
}

void BlockAsset::onBallArriving(Body& body, Action handler) {
    onBall(body, [handler = std::move(handler)](bool began) {
        if (began) handler();
    });
}

void BlockAsset::onBallLeaving(Body& body, Action handler) {
    onBall(body, [handler = std::move(handler)](bool began) {
        if (!began) handler();
    });
}

void BlockAsset::switchOffSoon(Body& body) {
    // body must outlive the wait; a reset in the meantime cancels this, so a restored body stays
    // active.
    pending_.after(100ms, [&body] { body.setActive(false); });
}

}  // namespace tolvaro
