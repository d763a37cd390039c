/*
 * Tests three Linux start-up pieces. choosePlatform turns a described display session into a Qt
 * platform name, a notice and a no-display flag. SingleInstance::displayKey derives a key for the
 * current display from environment variables. setForThisProgram lets the program change variables
 * for itself, while StartedProgramEnvironment keeps the values it was started with for programs it
 * launches. The last two tests change the process environment, so they restore or unset what they
 * touched.
 */
#include <gtest/gtest.h>

#include <QtGlobal>
#include <map>

#include "host/platform/linux/display_session.h"
#include "host/platform/linux/own_environment.h"
#include "host/platform/single_instance.h"

namespace lirawen {
namespace {

// notice is whether any notice text is expected, not its wording; platform null means Qt is left
// to choose.
struct SessionCase {
    const char* name;
    DisplaySession session;
    const char* platform;  // null: Qt's own choice
    bool notice;
    bool noDisplay;
};

TEST(WindowingPlatform, X11WhereverThereIsAnXDisplayElseWaylandElseNothing) {
    // userChosePlatform, x11Display, waylandSession, waylandPlatformInstalled
    const SessionCase cases[] = {
        {"X11 session", {false, true, false, false}, "xcb", false, false},
        {"Wayland session with XWayland", {false, true, true, true}, "xcb", false, false},
        {"Wayland without XWayland", {false, false, true, true}, "wayland", true, false},
        {"Wayland without XWayland or Qt's Wayland",
         {false, false, true, false},
         nullptr,
         true,
         true},
        {"no display at all", {false, false, false, true}, nullptr, true, true},
        {"the user chose a platform", {true, false, false, false}, nullptr, false, false},
        {"the user chose one in Wayland", {true, true, true, true}, nullptr, false, false},
    };
    // An X display wins even inside Wayland, because XWayland gives one. Once the user chose a
    // platform, no platform is named and no notice is given, whatever the session holds.
    for (const SessionCase& c : cases) {
        const PlatformChoice choice = choosePlatform(c.session);
        EXPECT_STREQ(choice.platform, c.platform) << c.name;
        // Only the presence of the notice is checked here; its exact text is checked in the next
        // test.
        EXPECT_EQ(choice.notice != nullptr, c.notice) << c.name;
        EXPECT_EQ(choice.noDisplay, c.noDisplay) << c.name;
    }
}

TEST(WindowingPlatform, OneLineSaysThatNoDisplayWasFound) {
    // With nothing in the session, the notice is this single line, newline included.
    const PlatformChoice choice = choosePlatform({});
    EXPECT_STREQ(choice.notice, "lirawen: no display was found\n");
}

// key is the expected display key; an empty string means no key.
TEST(SingleInstance, OneKeyForEachDisplay) {
    struct Case {
        const char* platform;  // null: unset
        const char* display;
        const char* wayland;
        const char* key;
    };
    // Expected keys: ":0.1" gives "x11:0", so the screen number is dropped; "unix:12.0" gives
    // "x11:12"; the slash in "host/name:3" becomes an underscore. Wayland with no WAYLAND_DISPLAY
    // falls back to "wayland-0", and offscreen gives no key even with DISPLAY set.
    const Case cases[] = {
        {nullptr, ":0", nullptr, "x11:0"},
        {nullptr, ":0.1", nullptr, "x11:0"},
        {"xcb", "unix:12.0", nullptr, "x11:12"},
        {nullptr, "host/name:3", nullptr, "x11host_name:3"},
        {nullptr, nullptr, nullptr, ""},
        {"wayland", nullptr, "wayland-1", "wayland-wayland-1"},
        {"wayland", nullptr, nullptr, "wayland-wayland-0"},
        {"offscreen", ":0", nullptr, ""},
    };
    // The three variables are saved so that the environment is left as found; a null QByteArray
    // from qgetenv marks a variable that was unset.
    const QByteArray saved[] = {qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"),
                                qgetenv("WAYLAND_DISPLAY")};
    const char* names[] = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"};
    for (const Case& c : cases) {
        const char* values[] = {c.platform, c.display, c.wayland};
        // Every case sets or unsets all three variables, so that no value carries over from the
        // case before.
        for (int i = 0; i < 3; ++i) values[i] ? qputenv(names[i], values[i]) : qunsetenv(names[i]);
        EXPECT_EQ(SingleInstance::displayKey(), QString::fromLatin1(c.key)) << c.display;
    }
    // A variable that was unset is unset again rather than restored as empty.
    for (int i = 0; i < 3; ++i)
        saved[i].isNull() ? qunsetenv(names[i]) : qputenv(names[i], saved[i]);
}

TEST(OwnEnvironment, ProgramsItStartsGetTheValuesItWasStartedWith) {
    // settings is how many times the program sets the variable for itself, with the values "the
    // program's 0", "the program's 1" and so on.
    struct Case {
        const char* name;
        const char* before;  // null: unset
        int settings;
    };
    // An empty value must stay distinct from an unset one. A variable set twice must still reach
    // started programs with the user's value, not the program's first one.
    const Case cases[] = {
        {"LIRAWEN_TEST_WAS_UNSET", nullptr, 1},
        {"LIRAWEN_TEST_WAS_SET", "the user's", 1},
        {"LIRAWEN_TEST_WAS_EMPTY", "", 1},
        {"LIRAWEN_TEST_SET_TWICE", "the user's", 2},
    };
    for (const Case& c : cases) {
        if (c.before)
            qputenv(c.name, c.before);
        else
            qunsetenv(c.name);
        for (int i = 0; i < c.settings; ++i)
            setForThisProgram(c.name, "the program's " + QByteArray::number(i));
    }
    // This variable never goes through setForThisProgram, so it must pass through as it is.
    qputenv("LIRAWEN_TEST_UNTOUCHED", "as it is");

    // get() is read as a null-terminated array of "NAME=value" strings.
    StartedProgramEnvironment environment;
    std::multimap<QByteArray, QByteArray> seen;
    for (char** entry = environment.get(); *entry; ++entry) {
        const QByteArray variable(*entry);
        // The split is at the first '=', so a value that contains '=' stays whole.
        const qsizetype equals = variable.indexOf('=');
        // A multimap keeps duplicate names, so a variable listed twice would show as a count of 2.
        seen.emplace(variable.left(equals), variable.mid(equals + 1));
    }
    for (const Case& c : cases) {
        // The program itself sees its last setting, for example "the program's 1" after two
        // settings.
        EXPECT_EQ(qgetenv(c.name), "the program's " + QByteArray::number(c.settings - 1)) << c.name;
        // This is asserted so that find() below never returns end(); an empty value still counts
        // as one entry.
        ASSERT_EQ(seen.count(c.name), c.before ? 1U : 0U) << c.name;
        if (c.before) {
            EXPECT_EQ(seen.find(c.name)->second, c.before) << c.name;
        }
    }
    ASSERT_EQ(seen.count("LIRAWEN_TEST_UNTOUCHED"), 1U);
    EXPECT_EQ(seen.find("LIRAWEN_TEST_UNTOUCHED")->second, "as it is");
    // The test variables are removed so that later tests do not see them.
    for (const Case& c : cases) qunsetenv(c.name);
    qunsetenv("LIRAWEN_TEST_UNTOUCHED");
}

}  // namespace
}  // namespace lirawen
