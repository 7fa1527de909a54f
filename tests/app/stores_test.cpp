/*
 * Checks that the game's numbers outlive a restart and that damaged or unwritable files do no
 * harm. Each store keeps one number in a text file of its own name, as the member "money" of a
 * JSON object. The tests either launch a whole game on a temporary folder and send it life cycle
 * events, which make it save, or build a single ValueStore on a file written beforehand. Results
 * are read from the files themselves, so a fault in the store's own reading cannot hide one in its
 * writing.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <set>

#include "support/harness.h"
#include "support/process.h"
#include "support/refusing_folder.h"

namespace orvik {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// What a store writes when it has read no table and been given no value. It has no "money" member,
// so the store still counts as missing when read again.
const Json kNewTable{{"someDefaultValue", "Anything, can be tables too"}};

class SavedState : public testing::Test {
protected:
    // Each call builds a new game on the same folder, so a second launch sees what the first has
    // saved.
    Harness Launch() const { return Harness({.data = folder.Path()}); }
    Json Table(const std::string& store) const {
        return Json::parse(ReadFile(folder.Path() / (store + ".txt")));
    }

    // The folder must be declared before the files, whose initializer asks it for its path.
    TemporaryFolder folder;
    FolderFiles files{folder.Path()};
};

TEST_F(SavedState, All47StoresSurviveARestartEachInTheFileOfItsName) {
    std::set<std::string> names{"basementNum", "money",  "dist",       "talkOver", "talkOver2",
                                "killed",      "eggbox", "shoeChange", "muteSound"};
    // The nine names above, these 30 and the eight for worlds 2 to 5 make the 47 of the test's
    // name.
    for (int pair = 1; pair <= 30; ++pair) names.insert("shoe" + std::to_string(pair));
    for (const std::string world : {"2", "3", "4", "5"}) names.insert({"World" + world, "WorldP" + world});

    std::map<std::string, double> values;
    Harness before = Launch();
    for (ValueStore* store : before.app.stores.All()) {
        // The map grows by one a round, so the stores get 0, 1/3, 2/3 and so on. Distinct values
        // expose two stores that share a file, and thirds show that fractions survive without
        // rounding.
        store->Set(values.size() / 3.0);
        values[store->Name()] = store->Get();
    }
    before.app.engine.Send(LifeCycle::Exit);

    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 47);
    for (const std::string& name : names) EXPECT_EQ(Table(name)["money"], values.at(name)) << name;
    Harness after = Launch();
    for (const ValueStore* store : after.app.stores.All()) EXPECT_EQ(store->Get(), values.at(store->Name()));
}

TEST_F(SavedState, EveryLifeCycleEventButTheStartSavesAndNothingElseDoes) {
    Harness game = Launch();
    // A value is set before the steps, so there is something to save and the empty folder proves
    // that passing time does not save it.
    game.app.stores.money.Set(0);
    game.Step(60);
    EXPECT_TRUE(fs::is_empty(folder.Path()));

    for (const LifeCycle event : {LifeCycle::Suspend, LifeCycle::Resume, LifeCycle::Open, LifeCycle::Exit}) {
        files.Write("killed.txt", R"({"money": 9})");  // a change from outside is overwritten
        game.app.stores.money.Add(1);
        game.app.engine.Send(event);
        EXPECT_EQ(Table("money")["money"], game.app.stores.money.Get());
        // The 9 came from outside after the launch. The running game has no value for this store,
        // and what it holds in memory wins over the file.
        EXPECT_EQ(Table("killed"), kNewTable);
    }
}

TEST_F(SavedState, AFileThatHoldsNoObjectStartsTheStoreAnew) {
    // The cases range from an empty file and a cut-off object to valid JSON of the wrong kind. The
    // two zero bytes are given as a list because a literal would end at the first, and the 200,000
    // open brackets would exhaust the stack of a parser that recurses.
    const std::string kDamaged[] = {
        "", R"({"money": 12)", "[1]", "7", "null", "\xff\xfe", {'\0', '\0'}, "{x", std::string(200'000, '[')};
    for (const std::string& text : kDamaged) {
        files.Write("money.txt", text);
        const ValueStore store(files, "money");
        EXPECT_TRUE(store.IsMissing());
        store.Save();
        EXPECT_EQ(Table("money"), kNewTable) << text.substr(0, 20);
    }
}

TEST_F(SavedState, AValueThatIsNoFiniteNumberIsMissing) {
    // Unlike the brackets of the test above, these are closed, so the text is valid JSON and
    // merely very deep.
    const std::string bottomless = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string value : {"\"12\"", "null", "true", "{}", "1e999", "NaN", bottomless.c_str()}) {
        files.Write("money.txt", "{\"money\": " + value + ", \"also\": " + value + "}");
        const ValueStore store(files, "money");
        EXPECT_TRUE(store.IsMissing()) << value.substr(0, 20);
        store.Save();
        // Saving must drop the bad member instead of writing it back, whether the file as a whole
        // could be parsed or not.
        EXPECT_FALSE(Table("money").contains("money"));
    }
}

TEST_F(SavedState, ForeignMembersAndHugeNumbersAreKept) {
    Json table = Json::parse(R"({"money": 1, "note": "caf\u00e9", "nested": {"list": [1, 2.5, null]}})");
    // 1e19 is beyond a signed 64-bit integer and -1e308 is close to the limit of a double, so a
    // detour through an integer would show. The table is carried from round to round, so each file
    // starts with the number of the round before.
    for (const double value : {5.0, 1e19, -1e308}) {
        files.Write("dist.txt", table.dump());
        ValueStore store(files, "dist");
        store.Set(value);
        store.Save();
        table["money"] = value;
        EXPECT_EQ(Table("dist"), table);
    }
}

TEST_F(SavedState, AFileThatCannotBeWrittenIsSkippedUntilItCan) {
    // A folder that bears the file's name makes the write fail on any system, without touching
    // permissions.
    fs::create_directory(folder.Path() / "money.txt");
    Harness game = Launch();
    game.app.stores.money.Set(3);
    game.app.engine.Send(LifeCycle::Suspend);
    // One store that fails must not keep the others from being saved.
    EXPECT_EQ(Table("muteSound"), kNewTable);

    fs::remove(folder.Path() / "money.txt");
    // The 3 has stayed in memory since the failed save, so the next event writes it without
    // another Set.
    game.app.engine.Send(LifeCycle::Resume);
    EXPECT_EQ(Table("money")["money"], 3);
}

// A player who switches the music off in the credits and quits, with a saves folder that takes nothing.
TEST(SavesRefused, TheGamePlaysOnSaysSoInOneLineAndChangesNoFile) {
    constexpr Vec2 kMusicSwitch{30, 295};
    for (const Refusal refusal : {Refusal::ReadOnly, Refusal::FullDisk}) {
        const RefusingFolder folder(refusal);
        // Lives for this statement alone and fills the folder while it still takes files, so the
        // refused run has saves that it could damage.
        Harness({.saved = {{"money", 120}}, .bests = {{"highscore1.txt", 800}}, .data = folder.Path()});
        const auto refused = folder.Run([&] {
            Harness game({.scene = "credit", .data = folder.Path()});
            game.Tap(kMusicSwitch);
            // Three events in this run each try to save, yet the expected output has a single
            // complaint.
            game.app.engine.Send(LifeCycle::Suspend);
            game.app.engine.Send(LifeCycle::Resume);
            game.TapText("<");
            game.Wait(1s);
            game.app.engine.Send(LifeCycle::Exit);
            std::vector<std::string> lines = game.ConsoleLines();
            // The scene and the switch are put into a line of text, because lines are what the run
            // hands back to the checks outside.
            lines.push_back("in " + game.SceneName() + " with the music " +
                            (game.app.stores.muteSound.Get() == 1 ? "off" : "on"));
            return lines;
        });
        // Skipping returns from the whole test and not just from this round. A read-only round
        // that has already run keeps its result.
        if (!refused) GTEST_SKIP() << "this system lends a test no mount namespace for a full disk";
        EXPECT_THAT(refused->lines, testing::ElementsAre(testing::StartsWith("Cannot save the game in " +
                                                                             folder.Path().string() + ": "),
                                                         "in menu with the music off"));
        EXPECT_THAT(refused->changed, testing::IsEmpty());
    }
}

}  // namespace
}  // namespace orvik
