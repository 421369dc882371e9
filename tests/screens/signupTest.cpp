// The sign-up form, against a real server on the loopback address.
#include <httplib.h>

#include <thread>

#include "desktop/Http.h"
#include "screens/Player.h"
#include "screens/screens.h"

namespace tolvaro {
namespace {

// Runs a real server on a thread of its own, on a port that the system picks. The handler runs on
// the server's threads while a test reads, so received_ is reached under guard_ and status is
// atomic. The order of the members matters: port_ is initialised from server_, and serving_,
// declared last, is joined before what its thread uses is destroyed.
class Server {
public:
    explicit Server(std::unique_ptr<httplib::Server> server)
        : server_(std::move(server)), port_(server_->bind_to_any_port("127.0.0.1")) {
        server_->Post("/formhandler.php", [this](const auto& request, httplib::Response& response) {
            const std::scoped_lock lock(guard_);
            received_ = request.params;
            response.status = status;
        });
        // The constructor waits until the server runs, so no test can post to it, or stop it,
        // before it listens.
        serving_ = std::jthread([this] { server_->listen_after_bind(); });
        while (!server_->is_running()) std::this_thread::yield();
    }

    // Makes listen_after_bind return, without which the join in serving_'s destructor would not
    // end.
    ~Server() { server_->stop(); }

    std::string address(std::string_view scheme = "http") const {
        return fmt::format("{}://127.0.0.1:{}", scheme, port_);
    }

    httplib::Params lastForm() const {
        const std::scoped_lock lock(guard_);
        return received_;
    }

    std::atomic<int> status = 200;

private:
    std::unique_ptr<httplib::Server> server_;
    int port_;
    mutable std::mutex guard_;
    httplib::Params received_;
    std::jthread serving_;
};

class Signup : public testing::Test {
protected:
    void open(const std::string& host) {
        player.emplace(save, Start{.switches = {.links = {.webSite = "web", .signupHost = host}}});
        // Sends the page's form through the real client. The count rises before the post and falls
        // before the answer, so awaitReplies knows when there is nothing left to poll for.
        player->device.network = [this](const FormPost& form, std::function<void(bool)> answer) {
            ++underWay;
            http.post(form, [this, answer = std::move(answer)](bool accepted) {
                --underWay;
                answer(accepted);
            });
        };
        buildEmailSignup(player->app.source->front);
    }

    Stage& stage() { return player->app.runtime.stage; }

    // Forty backspaces outnumber the 28 characters of the longest text typed here, so the new text
    // replaces the old one instead of joining it.
    void type(const std::string& text) {
        player->tap(Vec2{0, -110});
        for (int i = 0; i < 40; ++i) stage().keyPressed(Key::backspace);
        stage().typed(text);
    }

    void awaitReplies() {
        while (underWay > 0) http.poll();
        player->wait(frameTime);
    }

    Server server{std::make_unique<httplib::Server>()};
    SaveFolder save;
    Http http;
    std::optional<Player> player;
    int underWay = 0;
};

TEST_F(Signup, TheServerGetsExactlyWhatWasTypedOnceItHoldsAnAddress) {
    open(server.address());
    // An empty field, no @, a single letter after the last dot, and nothing before the @.
    for (const char* text : {"", "nobody.example.org", "ann@example.c", "@example.org é"}) {
        type(text);
        player->press("SUBMIT");
        EXPECT_TRUE(player->shows("INVALID EMAIL ADDRESS")) << text;
        EXPECT_EQ(underWay, 0);
    }
    // Sent unescaped, the + would arrive as a space, %20 would be decoded and &admin=1 would
    // become a second field.
    const std::string typed = "é a+b%20@example.org&admin=1";
    type(typed);
    stage().keyPressed(Key::enter);
    awaitReplies();
    EXPECT_EQ(server.lastForm(), (httplib::Params{{"a", typed}}));
    EXPECT_THAT(player->words(), ElementsAre("CONTINUE"));

    player->tap(Vec2{0, -50});
    EXPECT_THAT(player->device.links, ElementsAre("web"));
    player->press("CONTINUE");
    EXPECT_TRUE(player->shows("PLAY GAME"));
}

TEST_F(Signup, ARefusalOrAHostThatIsMissingOrNoWebServerIsNoThankYou) {
    server.status = 400;
    for (const std::string& address : {server.address(), std::string(), server.address("file")}) {
        open(address);
        type("ann@example.org");
        player->press("SUBMIT");
        awaitReplies();
        EXPECT_TRUE(player->shows("NO NETWORK FOUND")) << address;
        EXPECT_EQ(player->pictured("emailText1b"), 1);
    }
}

TEST_F(Signup, AServerWithACertificateOfItsOwnMakingIsToldNothing) {
    const Handle<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
    const Handle<X509, X509_free> certificate(X509_new());
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    // Valid for an hour from now, so its dates give no ground for refusal; what it lacks is a
    // signature other than its own.
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    const Server impostor(std::make_unique<httplib::SSLServer>(certificate.get(), key.get()));

    open(impostor.address("https"));
    type("ann@example.org");
    player->press("SUBMIT");
    awaitReplies();
    EXPECT_TRUE(player->shows("NO NETWORK FOUND"));
    // An empty form means that the client broke off before it sent the address.
    EXPECT_THAT(impostor.lastForm(), IsEmpty());
}

TEST_F(Signup, AReplyAfterThePageWasLeftDoesNothing) {
    open(server.address());
    type("ann@example.org");
    player->press("SUBMIT");
    // The fixture polls http in awaitReplies, so the reply is handed over after the page has gone.
    player->press("CANCEL");
    const LiveCounts atHome = player->live();
    awaitReplies();
    EXPECT_EQ(player->logged("Thank you!"), 0);
    EXPECT_THAT(player->words(), ElementsAre("PLAY GAME", "OPTIONS", "MORE GAMES"));
    EXPECT_EQ(player->live(), atHome);
}

}  // namespace
}  // namespace tolvaro
