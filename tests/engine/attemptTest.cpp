// The road of a level: build, reveal, its one ending, replay and teardown.
#include "engine/Arena.h"

namespace tolvaro {
namespace {

// Every builder once, with everything that can be switched on.
void everyPiece(LevelBuilder& level) {
    level.pillType5 = level.pillType6 = level.pillType7 = level.pillType11 = true;
    level.toolPillProb = 30;
    level.coinProb = 80;
    level.hideExit();
    level.buildKey(1, 3, 131);
    level.buildTicket(1, 5, 6, 1);
    level.buildBlk(2, 2, 1, 7, 1, 3);
    level.buildDeadBlk(1, 2, 1, 9);
    level.buildKillBlk(1, 10);
    level.buildXLifeBlk(1, 11);
    level.bonusXLife(1, 13);
    level.buildBankBlk(1, 15);
    level.buildChestBlk(1, 17);
    level.placeGem(4, 1);
    level.buildGemWindow(4, 3);
    level.buildGemSafe(4, 6);
    level.buildKnob(4, 10);
    level.buildBallard(4, 13);
    level.buildTurntable(4, 15, 2);
    level.buildFlapDoor(8, 1, 2);
    level.buildSlidingDoor(8, 6, 2);
    level.buildRotatingDoor(10, 5, 8, 14);
    level.buildFence(11, 8, 12, 1, 12, 4);
    level.buildKillFence(11, 11, 12, 17, 12, 20);
    level.buildTimerFence(14, 1, 14, 4, 2);
    level.buildCoinFence(14, 17, 14, 20, 2);
    level.buildPortalBlks(16, 2, 3, 19);
    level.buildPinballRound(14, 7, 20);
    level.buildConveyor(19, 1, 7);
    level.buildFlameFurnace(17, 13);
    level.buildFlameSpout(20, 19, 12, 2);
}

// What is shown and where the bodies stand, but for what chance decides.
std::vector<std::string> stateOf(const Arena& arena) {
    // Pictures keep their exact numbers, while bodies are rounded to one decimal. The result is
    // compared as a plain list, so the order of the entries counts as well.
    std::vector<std::string> state;
    for (const Seen& seen : arena.pictures()) {
        const auto is = [&](const char* part) { return seen.name.find(part) != std::string::npos; };
        // The level art moves and the pause button appears with the reveal, which the first build
        // is still waiting for when it is recorded, so neither can be relied on to match in a
        // replay.
        if (is("ballard1") || is("rotHinge1") || is("btnPause") || is("panel") || is("lvlArt")) {
            continue;
        }
        state.push_back(fmt::format("{} {} {} {} {}", seen.name, seen.at.x, seen.at.y,
                                    seen.size.width, seen.alpha));
    }
    // The body names are walked as consecutive integers, so a name outside the span from wall to
    // flame is not compared.
    for (int name = BodyName::wall; name <= BodyName::flame; ++name) {
        // A ballard has one of these bodies while it is up and none while it is down, so their
        // number changes with time.
        if (name == BodyName::deadBlk) continue;
        for (const Sighting& body : arena.bodies(name)) {
            state.push_back(fmt::format("{} {:.1f} {:.1f} {:.1f}", name, body.position.x,
                                        body.position.y, body.rotation));
        }
    }
    return state;
}

TEST(Level, AReplayRestoresEveryPieceAndLeavingLeavesNothingBehind) {
    Arena arena(everyPiece);
    EXPECT_EQ(arena.play()->block.blkCnt(), 27);
    const auto leave = [&] {
        tapPause(arena);
        arena.tap("MAIN MENU");
        arena.wait(1s);
    };
    // Tile 6 leads back to the level that the arena was playing. The wait ends as soon as the play
    // exists, well before the reveal.
    const auto enter = [&] {
        arena.tap("PLAY GAME");
        tapTile(arena, 6);
        arena.until([&] { return arena.play() != nullptr; });
    };
    leave();
    // The baseline is taken after one visit to the level, not before it. Whatever a first visit
    // leaves loaded is thus part of it, and what the later rounds add makes the last comparison
    // fail.
    const LiveCounts atHome = arena.live();
    EXPECT_EQ(atHome.bodies, 0);
    enter();
    arena.wait(200ms);
    const auto built = stateOf(arena);
    awaitLevel(arena);

    // Plays ten balls with a different effect for each, so that the restart after it meets a level
    // that is damaged and busy.
    const auto wreck = [&](int round) {
        for (int ball = 0; ball < 10; ++ball) {
            // The type stays within 1 to 11: in round 3 the tenth ball gets 1 + 12 % 11 = 2. Ten
            // balls cover all types but one, and the one left out shifts with the round.
            arena.give(static_cast<PillType>(1 + (round + ball) % 11));
            // The 70 ms more in each round move the moment at which the following restart cuts in.
            arena.autoplay(3s + round * 70ms);
            for (int bolt = 0; bolt < round; ++bolt) arena.strike();
            // Refilled for every ball, or the repeated losses would use up the lives in the middle
            // of a round.
            arena.config().LIFEBANK = 3;
            if (arena.flags().gamePaused) {
                arena.tap(arena.shows("CONTINUE") ? "CONTINUE" : "REPLAY LEVEL");
            }
        }
        arena.wait(800ms);  // for a red flash to fade
        // The ball may also be lost during the wait above, after the loop has looked for an
        // overlay for the last time.
        if (arena.flags().gamePaused) arena.tap("CONTINUE");
    };
    for (int round = 0; round < 8; ++round) {
        wreck(round);
        arena.restart();
        // One frame less than the first build was given before it was recorded; at this point both
        // are expected to stand at the same step of their motion.
        arena.wait(200ms - frameTime);
        EXPECT_EQ(stateOf(arena), built) << round;
        EXPECT_EQ(arena.score(), 0);
    }
    // This time the level is left straight out of the wreckage, without a restart that could tidy
    // up first.
    wreck(3);
    leave();
    EXPECT_EQ(arena.live(), atHome);
}

TEST(Level, IsRevealedAfterFourSecondsAndTakesNoInputBefore) {
    const SaveFolder save;
    TestGame game(save);
    goHome(game);
    game.tap("PLAY GAME");
    tapTile(game, 1);
    EXPECT_THAT(game.words(), ElementsAre("BUILDING LEVEL 1..."));
    game.until([&] { return game.play() != nullptr; });
    // Both later times, 1.5 s for the sound of the reveal and 4 s for the start of play, are
    // counted from the first frame in which the play exists.
    const Duration built = game.now();
    EXPECT_THAT(game.words(), ElementsAre("0", "0", "3", "LEVEL 1"));
    EXPECT_EQ(game.picturesOf("lvlArt")[0].at, Vec2(-250, 32));

    game.tap(Vec2{0, -80});
    EXPECT_EQ(game.pictured("help/help1.png"), 1);  // deaf for its first second
    game.until([&] { return game.heard("lvlReveal"); });
    EXPECT_EQ(game.now() - built, 1500ms);
    // This tap lands at the height where a finger grabs the paddle. The check after the reveal
    // shows that it has not launched the ball.
    game.tap(Vec2{0, 450});
    EXPECT_EQ(game.pictured("help/"), 0);
    EXPECT_EQ(game.pictured("btnPause"), 0);

    awaitLevel(game);
    EXPECT_EQ(game.now() - built, 4s);
    EXPECT_FALSE(game.play()->ball().ballLaunched());
    // Gives the level art time to slide out, from x -250 to x -406, and the pause button time to
    // come in.
    game.wait(2500ms);
    EXPECT_EQ(game.picturesOf("lvlArt")[0].at, Vec2(-166 - 240, 32));
    EXPECT_EQ(game.picturesOf("btnPause")[0].at, Vec2(166 - 60, 240));
    EXPECT_FLOAT_EQ(game.picturesOf("btnPause")[0].alpha, 0.3F);
}

TEST(Level, TheExitRecordsTheClearAndStopsThePlay) {
    Arena arena([](LevelBuilder& level) { level.buildBlk(2, 2, 10, 10, 1); });
    arena.hit(middle);
    arena.hit(Arena::exitPlace);
    arena.wait(200ms);
    // The block needs a single hit, and a breaking hit scores 20, which is the whole score of the
    // row.
    EXPECT_EQ(arena.save.row(6), (LevelRow{.unlocked = true, .completed = true, .score = 20}));
    EXPECT_TRUE(arena.save.row(7).unlocked);
    EXPECT_EQ(arena.save.config().LVLPROGRESS, 6);
    EXPECT_THAT(arena.device.lines, IsSupersetOf({"level unlocked=7", "level completed=6"}));
    EXPECT_EQ(arena.pictured("ball1"), 0);
    EXPECT_FALSE(arena.worldRuns());

    arena.tap("REPLAY");
    arena.wait(100ms);
    arena.hit(Arena::exitPlace);
    EXPECT_TRUE(arena.shows("YOU SCORED 0 ON THIS LEVEL"));
    // The second clear scores 0 because the block was left alone. The row keeps the higher score
    // of the two.
    EXPECT_EQ(arena.save.row(6).score, 20);
}

// Whatever the level before was played as, the next is a paid round only if it is chosen as one.
TEST(Level, TheNextIsPlayedAsTheRoundItIsChosenFor) {
    // One way of going on, with the level it must lead to and the two round flags that must be set
    // there. The number 131 is the one given to the key below, 151 the one written to
    // superkeyGrabbed.
    struct Next {
        NextLevel why;
        int level;
        bool bonus;
        bool superBonus;
    };
    for (const Next& next : {Next{NextLevel::successor, 7, false, false},
                             Next{NextLevel::bonusLevel, 131, true, false},
                             Next{NextLevel::superBonusLevel, 151, false, true}}) {
        Arena arena([](LevelBuilder& level) { level.buildKey(1, 3, 131); });
        arena.hit(Arena::exitPlace);
        GameCtrl& game = arena.app.source->game;
        // Both flags start out true, so a case passes only if the flags that do not belong to its
        // round are cleared. The successor has to clear both.
        game.flags.bonusLaunched = game.flags.superbonusLaunched = true;
        arena.counters().superkeyGrabbed = 151;
        game.buildNEXTGMlevel(next.why);
        awaitLevel(arena);
        EXPECT_EQ(arena.flags().levelCalled, next.level);
        EXPECT_EQ(arena.flags().bonusLaunched, next.bonus) << next.level;
        EXPECT_EQ(arena.flags().superbonusLaunched, next.superBonus) << next.level;
    }
}

TEST(Ending, TwoLasersAtOnceLoseTheBallOnceAndOnlyWithoutHdTakeALife) {
    for (const bool HD : {false, true}) {
        Arena arena(
            [](LevelBuilder& level) {
                // The two beams lie in the same row, one column apart, so a ball put on that row
                // touches both in one step.
                level.buildKillFence(1, 22, 10, 5, 10, 15);
                level.buildKillFence(1, 22, 10, 6, 10, 16);
            },
            {.HD = HD});
        arena.hit({0, -160});
        EXPECT_EQ(arena.heard("furnKill"), 1);
        EXPECT_TRUE(arena.shows("YOU CURRENTLY HAVE 3 LIVES"));
        // Without HD the loss itself takes a life and CONTINUE takes another, 3 to 2 to 1. With HD
        // only CONTINUE does, 3 to 2. The overlay speaks of 3 lives either way.
        EXPECT_EQ(arena.save.config().LIFEBANK, HD ? 3 : 2);
        arena.tap("CONTINUE");
        EXPECT_EQ(arena.save.config().LIFEBANK, HD ? 2 : 1);
    }
}

// The ball flies upwards, towards smaller y, so whatever stands in row 11 is met before row 10.
// The extra life in row 8 is the third thing in its way, and a bank that still holds 3 shows that
// it was not collected.
TEST(Ending, TheFirstOneWinsAndTheBallThenTriggersNothing) {
    for (const bool exitFirst : {true, false}) {
        Arena arena([exitFirst](LevelBuilder& level) {
            level.buildExit(exitFirst ? 11 : 10, 10, 7);
            level.buildKillBlk(exitFirst ? 10 : 11, 10);
            level.buildXLifeBlk(8, 10);
        });
        arena.throwBall({-10, -60}, {0, -900});
        arena.wait(1s);
        EXPECT_EQ(arena.shows("WELL DONE!"), exitFirst);
        EXPECT_EQ(arena.shows("A LIFE IS LOST"), !exitFirst);
        EXPECT_EQ(arena.save.row(6).completed, exitFirst);
        EXPECT_EQ(arena.config().LIFEBANK, 3);
    }
}

TEST(Ending, AnEffectThatRunsOutUnderTheOverlayNeitherShowsABallNorRestartsTheWorld) {
    Arena arena([](LevelBuilder& level) { level.buildExit(10, 10, 7); });
    arena.give(PillType::bigBall);
    // Growing takes 500 ms, and a launch during that time is refused.
    arena.wait(600ms);
    arena.launch();
    arena.until([&] { return !arena.worldRuns(); });
    // Longer than the 10.5 s that the big ball lasts, so its end falls while the overlay is up.
    arena.wait(15s);
    EXPECT_FALSE(arena.effects().bigBallActive);
    EXPECT_FALSE(arena.worldRuns());
    EXPECT_EQ(arena.pictured("ball1"), 0);
    EXPECT_EQ(arena.ball().velocity(), Vec2());
}

// The world is halted a moment after a loss, not at once. If that halt were still pending after
// CONTINUE, it would stop the new ball: launched from y 362 at 400 a second, it must have climbed
// about 200 within the half second.
TEST(Ending, AQuickContinueCancelsTheHalt) {
    Arena arena;
    arena.loseBall();
    arena.tap("CONTINUE");
    arena.launch();
    arena.wait(500ms);
    EXPECT_LT(arena.ball().position().y, 200);
}

TEST(Ending, TheRedFlashCoversEvenALargeScreen) {
    Arena arena([](LevelBuilder& level) { level.buildKillBlk(10, 10, 2); },
                {.screen = {1536, 2048}});
    arena.hit(middle);
    // The last item of the draw list is the topmost. It is read right after the hit, before the
    // flash has begun to fade.
    const DrawItem flash = arena.app.runtime.stage.drawList().back();
    EXPECT_EQ(std::get<ShapeLook>(flash.look).fill, (Color{255, 0, 0, 150}));
    // The corners are half the size away from the centre on either side, so the two checks pin the
    // flash to the whole screen.
    EXPECT_EQ(flash.transform(flash.size.half()), Vec2(1536, 2048));
    EXPECT_EQ(flash.transform(flash.size.half() * -1), Vec2(0, 0));
}

// The ball meets the key first, then the bank, then the portal that leads towards the block.
// Restarting 0, 3, 6 and up to 129 frames after the throw cuts into each of these at many stages.
TEST(Replay, AtAnyInstantNothingOfTheOldAttemptReachesTheNew) {
    Arena arena([](LevelBuilder& level) {
        level.buildKey(16, 10, 131);
        level.buildBankBlk(14, 10);
        level.buildBlk(2, 1, 5, 4, 1);
        level.buildPortalBlks(12, 10, 7, 4);
    });
    for (int frames = 0; frames < 130; frames += 3) {
        SCOPED_TRACE(frames);
        arena.throwBall({-15, 80}, {0, -450});
        arena.wait(frames * frameTime);
        arena.restart();
        // Cleared only after the restart, so that a sound in the next 3 s can come from nothing
        // but something the old attempt left pending.
        arena.device.sounds.clear();
        arena.wait(3s);
        EXPECT_THAT(arena.device.sounds, IsEmpty());
        EXPECT_EQ(arena.pictured("keyBlock") + arena.pictured("bankBlock"), 2);
        EXPECT_EQ(arena.bodies(BodyName::block).size() + arena.bodies(BodyName::key).size(), 2);
        EXPECT_EQ(arena.pictured("coins.png"), 0);
        EXPECT_EQ(arena.picturesOf("ball1")[0].size, Size(60, 60));
        EXPECT_EQ(arena.ball().position(), Vec2(0, 362));
    }
}

TEST(Skip, BuildsALevelThatWaitsForItsRevealWithThePaddleAtHome) {
    Arena arena;
    arena.config().COINCOUNT = 500;
    arena.give(PillType::moveUp);
    arena.wait(300ms);
    arena.loseBall();
    arena.tap("SKIP LEVEL");
    // Still within the 4 s before the reveal, which is why the launch below must have no effect.
    // The raised paddle of the lost attempt must be back at y 392 by then.
    arena.wait(1s);
    arena.launch();
    EXPECT_FALSE(arena.ball().ballLaunched());
    EXPECT_EQ(arena.paddle().position().y, 392);
}

// Two extra lives and one bank. The lives are the 2 in the "0/2" of the display, and the bank
// supplies coins to clear.
void smallBonusLevel(LevelBuilder& level) {
    level.bonusXLife(10, 10);
    level.bonusXLife(10, 4);
    level.buildBankBlk(4, 16);
}

// Cells are 30 apart. The second life is six columns left of the middle, at x -180, and the bank
// six columns right and six rows up, at 180 and -146 - 180 = -326. The wait then lasts until every
// coin has been caught or missed.
void empty(Arena& arena) {
    arena.hit(middle);
    arena.hit({-180, -146});
    arena.hit({180, -326});
    arena.until([&] { return arena.counters().bonusCleared; });
}

TEST(BonusRound, EndsTwoSecondsAfterItIsEmptiedEvenWhilePaused) {
    Arena arena(smallBonusLevel, {.level = 131});
    const int possible = arena.counters().bonusCoinsPossible;
    EXPECT_THAT(arena.words(), ElementsAre("0", fmt::format("0/{}", possible), "0/2", "BONUS 1"));
    empty(arena);
    EXPECT_EQ(arena.heard("xLifeGrab"), 1);
    // Coins caught in a bonus round are held back and reach the saved count when the round ends,
    // as the last check shows.
    EXPECT_EQ(arena.save.config().COINCOUNT, 0);

    tapPause(arena);
    EXPECT_THAT(arena.words(), AllOf(Contains("RESUME"), Not(Contains("RESTART"))));
    // Unlike the timed effects, this countdown runs on during a pause: the sound comes after 1.8 s
    // and the question 200 ms later, 2 s in all.
    EXPECT_NEAR(arena.until([&] { return arena.heard("lvlClear"); }), 1800, 20);
    EXPECT_EQ(arena.until([&] { return arena.shows("WOULD YOU LIKE TO PLAY"); }), 200);
    EXPECT_FALSE(arena.shows("GAME PAUSED"));
    EXPECT_EQ(arena.save.config().LIVESPURCHASED, 2);
    EXPECT_EQ(arena.save.config().COINCOUNT, arena.counters().bonusCoinToAdd);
}

TEST(BonusRound, ALossInItsLastSecondsEndsItOnce) {
    Arena arena(smallBonusLevel, {.level = 131});
    arena.config().COINCOUNT = 300;
    empty(arena);
    arena.loseBall();
    arena.tap("TRY AGAIN?");
    // Well past the 2 s countdown that was running when the ball was lost. Had it survived the new
    // try, the clearing sound would have been heard.
    arena.wait(5s);
    EXPECT_EQ(arena.heard("lvlClear"), 0);
    EXPECT_FALSE(arena.flags().gamePaused);
    EXPECT_EQ(arena.counters().bonusCoinsCleared, 0);
    // Lives collected before the loss are kept, while the count of cleared coins starts again from
    // 0.
    EXPECT_EQ(arena.save.config().LIVESPURCHASED, 2);

    empty(arena);  // the target is still the same
}

}  // namespace
}  // namespace tolvaro
