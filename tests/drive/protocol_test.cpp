/*
 * Runs the built orvik-drive as a child process, hands it a script of newline-ended commands and
 * checks the JSON lines it prints. Drive carries that whole path and makes the checks that hold
 * for any script, so a test only states its commands and reads the parsed answers. Every call
 * starts a new process, so nothing passes from one call to the next but what a --data folder keeps
 * on disk.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "support/process.h"

namespace orvik {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Runs orvik-drive on a script, and gives its answers.
std::vector<Json> Drive(Process::Command options, const std::string& script) {
    options.insert(options.begin(), BuiltProgram("orvik-drive"));
    Process drive(options, script);
    EXPECT_EQ(drive.Status(), 0) << drive.Errors();
    std::vector<Json> answers;
    std::istringstream lines(drive.Output());
    for (std::string line; std::getline(lines, line);) answers.push_back(Json::parse(line));
    // Answers are counted against newlines, so the last command of a script needs its '\n' too.
    // ASSERT_EQ cannot stand in a function that returns a value, so a test that indexes the
    // answers asserts their number itself.
    EXPECT_EQ(std::ssize(answers), std::ranges::count(script, '\n'));
    return answers;
}

Json At(const char* scene, int step) {
    return {{"scene", scene}, {"step", step}};
}

TEST(Drive, AnswersEachCommandWithOneLineOfJson) {
    const TemporaryFolder folder;
    const fs::path shot = folder.Path() / "a shot.png";
    const auto answers =
        Drive({}, "step 0\ntap 1 2\ndown 3 1.5 -2\nstep 30\nshow basementReload\nstep 1\nshot " +
                      shot.string() + "\ncalls\nlook\n");
    ASSERT_EQ(answers.size(), 9u);
    // The answer to "look" is left out here and examined below. "show" still answers logo at step
    // 30, because the scene changes only in the next step, which reports basementReload at 31.
    EXPECT_THAT(
        std::vector(answers.begin(), answers.end() - 1),
        testing::ElementsAre(At("logo", 0), At("logo", 0), At("logo", 0), At("logo", 30), At("logo", 30),
                             At("basementReload", 31), At("basementReload", 31), R"({"calls": []})"_json));
    EXPECT_EQ(ReadFile(shot).substr(1, 3), "PNG");

    Json look = answers.back();
    EXPECT_EQ(look["stores"].size(), 47u);
    EXPECT_EQ(look["stores"]["basementNum"], 0);
    // at() throws for a missing key, so this proves that the store is listed and null; operator[]
    // would add a null and pass.
    EXPECT_EQ(look["stores"].at("money"), nullptr);
    EXPECT_EQ(look["timers"], 1);
    ASSERT_EQ(look["objects"].size(), 1u);
    const Json text = R"({"kind": "text", "text": "Loading....", "size": 20, "x": 240, "y": 160, "w": 220,
                          "alpha": 1, "visible": true, "xScale": 1, "yScale": 1})"_json;
    for (const auto& [member, value] : text.items()) EXPECT_EQ(look["objects"][0][member], value) << member;
}

TEST(Drive, ABadCommandIsAnErrorThatChangesNothing) {
    auto answers =
        Drive({},
              "\njump\nstep\nstep -1\nstep 1.5\nstep 1 2\ntap 1\ntap nan 1\ndown x 1 1\nevent start\n"
              "show attic\nshot /no/such/folder.png\nlook closer\n\xff\nstep 1\n");
    ASSERT_FALSE(answers.empty());
    // The one good command comes last and reports step 1, so none of the bad lines before it, the
    // blank one included, moved the game on.
    EXPECT_EQ(answers.back(), At("logo", 1));
    answers.pop_back();
    for (const Json& answer : answers) EXPECT_TRUE(answer.contains("error")) << answer;
}

TEST(Drive, AutoplayAnswersHowFarTheRunHasGone) {
    auto answers = Drive({}, "autoplay 100\nshow game\nstep 1\nautoplay 100\nstep 1000\nautoplay 5000\n");
    ASSERT_EQ(answers.size(), 6u);
    EXPECT_EQ(answers[0], R"({"scene": "logo", "step": 0, "distance": 0, "alive": false})"_json);
    EXPECT_EQ(answers[3]["distance"], 100);
    EXPECT_EQ(answers[3]["alive"], true);
    EXPECT_GT(answers[5]["distance"], 100);
    EXPECT_EQ(answers[5]["alive"], false);
}

TEST(Drive, SavesAtAnEventButNotAtTheEndOfInput) {
    const TemporaryFolder data;
    // One step and then the end of input: the program exits normally and leaves the folder empty.
    Drive({"--data", data.Path()}, "step 1\n");
    EXPECT_TRUE(fs::is_empty(data.Path()));
    Drive({"--data", data.Path()}, "event suspend\n");
    EXPECT_TRUE(fs::exists(data.Path() / "money.txt"));
}

}  // namespace
}  // namespace orvik
