// The sign-up form, against a real server on the loopback address.
#include <httplib.h>

#include <thread>

#include "desktop/Http.h"
#include "screens/Player.h"
#include "screens/screens.h"

namespace tolvaro {
namespace {

class Signup : public testing::Test {
protected:
    Signup() : port(server.bind_to_any_port("127.0.0.1")) {
        server.Post("/formhandler.php", [this](const auto& request, httplib::Response& response) {
            const std::scoped_lock lock(guard);
            received = request.params;
            response.status = status;
        });
        serving = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }

    ~Signup() override { server.stop(); }

    void open(const std::string& host) {
        player.emplace(save, Start{.switches = {.links = {.webSite = "web", .signupHost = host}}});
        player->device.network = [this](const FormPost& form, std::function<void(bool)> answer) {
            ++underWay;
            http.post(form, [this, answer = std::move(answer)](bool accepted) {
                --underWay;
                answer(accepted);
            });
        };
        buildEmailSignup(player->app.source->front);
    }

    std::string host(std::string_view scheme = "http") const {
        return fmt::format("{}://127.0.0.1:{}", scheme, port);
    }

    Stage& stage() { return player->app.runtime.stage; }

    void type(const std::string& text) {
        player->tap(Vec2{0, -110});
        for (int i = 0; i < 40; ++i) stage().keyPressed(Key::backspace);
        stage().typed(text);
    }

    void awaitReplies() {
        while (underWay > 0) http.poll();
        player->wait(frameTime);
    }

    httplib::Params lastForm() {
        const std::scoped_lock lock(guard);
        return received;
    }

    httplib::Server server;
    int port;
    std::mutex guard;
    httplib::Params received;
    std::atomic<int> status = 200;
    std::jthread serving;

    SaveFolder save;
    Http http;
    std::optional<Player> player;
    int underWay = 0;
};

TEST_F(Signup, TheServerGetsExactlyWhatWasTypedOnceItHoldsAnAddress) {
    open(host());
    for (const char* text : {"", "nobody.example.org", "ann@example.c", "@example.org é"}) {
        type(text);
        player->press("SUBMIT");
        EXPECT_TRUE(player->shows("INVALID EMAIL ADDRESS")) << text;
        EXPECT_EQ(underWay, 0);
    }
    const std::string typed = "é a+b%20@example.org&admin=1";
    type(typed);
    stage().keyPressed(Key::enter);
    awaitReplies();
    EXPECT_EQ(lastForm(), (httplib::Params{{"a", typed}}));
    EXPECT_THAT(player->words(), ElementsAre("CONTINUE"));

    player->tap(Vec2{0, -50});
    EXPECT_THAT(player->device.links, ElementsAre("web"));
    player->press("CONTINUE");
    EXPECT_TRUE(player->shows("PLAY GAME"));
}

TEST_F(Signup, ARefusalOrAHostThatIsMissingOrNoWebServerIsNoThankYou) {
    status = 400;
    for (const std::string& address : {host(), std::string(), host("file")}) {
        open(address);
        type("ann@example.org");
        player->press("SUBMIT");
        awaitReplies();
        EXPECT_TRUE(player->shows("NO NETWORK FOUND")) << address;
        EXPECT_EQ(player->pictured("emailText1b"), 1);
    }
}

TEST_F(Signup, AReplyAfterThePageWasLeftDoesNothing) {
    open(host());
    type("ann@example.org");
    player->press("SUBMIT");
    player->press("CANCEL");
    const LiveCounts atHome = player->live();
    awaitReplies();
    EXPECT_EQ(player->logged("Thank you!"), 0);
    EXPECT_THAT(player->words(), ElementsAre("PLAY GAME", "OPTIONS", "MORE GAMES"));
    EXPECT_EQ(player->live(), atHome);
}

}  // namespace
}  // namespace tolvaro
