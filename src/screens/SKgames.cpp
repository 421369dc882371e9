/*
 * Shows a set of adverts one at a time, each opening its own link. The constructor stacks the
 * pictures in one place, and showPage() then makes the one at page_ visible and fades an arrow
 * that has no page to go to. turn() moves page_ only to an index that exists, so page_ stays valid
 * as long as there is an advert at all, which both branches of the constructor see to.
 */
#include <vector>

#include "screens/SKbuild.h"
#include "screens/screens.h"

namespace tolvaro {
namespace {

// One advert at a time, the company's logo below it, and two arrows that turn the pages.
constexpr Size advertSize{512, 512};
constexpr Vec2 advertPlace{0, -50};
constexpr Size logoSize{400, 56};
constexpr Vec2 logoPlace{0, 260};
constexpr Vec2 nextPlace{240, 340};
constexpr Vec2 previousPlace{140, 340};
constexpr float noPageAlpha = 0.3F;  // of an arrow with no page that way

class MoreGames : public Page {
public:
    MoreGames(Stage& stage, FrontCtrl& front) : Page(stage, front) {
        const Links& links = shell_.switches.links;
        const auto& games = links.otherGames;
        if (shell_.switches.buildFor == StoreFamily::AP) {
            // The order has to match the numbered pictures: gameAd2.png opens the web site, and
            // gameAd3.png opens games[1].
            addAdverts("adsAP/", {games[0], links.webSite, games[1], games[2]});
        } else {
            addAdverts("adsAN/", {games[0]});
        }
        link(picture("HVlogo.png", logoSize, logoPlace), links.webSite);

        Group& arrows = group();
        arrows.visible = adverts_.size() > 1;
        gamesNextBtn_ = &arrow(arrows, nextPlace, true);
        gamesPrevBtn_ = &arrow(arrows, previousPlace, false);
        gamesNextBtn_->onTap([this] { turn(1); });
        gamesPrevBtn_->onTap([this] { turn(-1); });
        backArrow(Sfx::btnClick2, [this] { backTo(front_.FEhome()); });
        // Comes after the adverts and both arrows are built, since it works through their
        // pointers.
        showPage();
    }

private:
    void link(Picture& picture, const std::string& url) {
        picture.onTap([this, url] { shell_.runtime.openLink(url); });
    }

    void addAdverts(const char* folder, const std::vector<std::string>& urls) {
        for (const std::string& url : urls) {
            // The size is read before the picture is added, so the first advert is gameAd1.png.
            const auto path = fmt::format("{}gameAd{}.png", folder, adverts_.size() + 1);
            link(*adverts_.emplace_back(&picture(path, advertSize, advertPlace)), url);
        }
    }

    bool exists(int page) const { return page >= 0 && page < std::ssize(adverts_); }

    void turn(int step) {
        // A faded arrow still takes taps; this makes them do nothing, without a click.
        if (!exists(page_ + step)) return;
        page_ += step;
        showPage();
        click(Sfx::btnClick1);
    }

    void showPage() {
        for (Picture* advert : adverts_) advert->visible = advert == adverts_[page_];
        // With four adverts, the next arrow fades at page_ 3 and the previous one at page_ 0.
        gamesNextBtn_->alpha = exists(page_ + 1) ? 1 : noPageAlpha;
        gamesPrevBtn_->alpha = exists(page_ - 1) ? 1 : noPageAlpha;
    }

    std::vector<Picture*> adverts_;
    Picture* gamesNextBtn_;
    Picture* gamesPrevBtn_;
    int page_ = 0;
};

}  // namespace

void buildSKgames(FrontCtrl& front) {
    front.FEhome().hide();
    front.screens().add<MoreGames>(front);
}

}  // namespace tolvaro
