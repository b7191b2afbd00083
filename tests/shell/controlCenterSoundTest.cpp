// What the control center plays: silence as it opens, the repeat check on every clock tick, the
// click on its menu images and the menu music once the agent has left, each with its setting.
#include "controlCenterDesktop.h"

#include "controlCenterFixture.h"
#include "core/Settings.h"
#include "shell/controlCenter.h"
#include "support/gameFixture.h"
#include "support/recordingSoundDevice.h"
#include "support/windows.h"
#include "ui/pictureButton.h"

#include <QApplication>
#include <QDir>
#include <QTest>

// Fixture for the sound tests; its RecordingSoundDevice member collects every call made to the
// sound device into calls, which each test compares against an expected list.
class ControlCenterSoundTest : public ControlCenterFixture {
protected:
    ControlCenter* open() { return openControlCenter(); }

    // A null value writes nothing, so a key is absent only until a case writes it; each case table
    // therefore lists its nullptr case first.
    void setSetting(const char* key, const char* value)
    {
        if (value)
            Settings::writeSetting("Telvora", "Settings", QLatin1String(key), QLatin1String(value));
    }

    // Leaving the career is expected to stop the music and then open si-1.mid from the game
    // folder's id/mid directory.
    QStringList menuMusic() const
    {
        return RecordingSoundDevice::stopMusic() << "openPlayer " + folder() + "/id/mid/si-1.mid";
    }

    RecordingSoundDevice sound;
};

TEST_F(ControlCenterSoundTest, OpeningStopsTheMusicAndEveryClockTickChecksTheRepeat)
{
    ControlCenter* cc = open();
    ASSERT_TRUE(cc);
    // Opening plays nothing: the only recorded calls are the stop-music sequence.
    EXPECT_EQ(sound.calls, RecordingSoundDevice::stopMusic());

    sound.calls.clear();
    // With position equal to length (5000 of 5000 ms), the tune has reached its end, so the tick
    // reads the position, seeks back to 0 and plays again.
    sound.length = 5000;
    sound.position = 5000;
    Sound::midiLengthMs = 5000;
    cc->clockTick();
    EXPECT_EQ(sound.calls, (QStringList{"midiPosition", "seekMidi 0", "playMidi"}));
}

TEST_F(ControlCenterSoundTest, MenuImagesClickWhenPlaySoundIsOn)
{
    struct Case {
        const char* stored;
        bool clicks;
    };
    ControlCenter* cc = open();
    ASSERT_TRUE(cc);
    const QStringList click{"closeWave", "openWave " + folder() + "/id/mid/si-5.wav", "playWave"};
    // Cases: an absent PlaySound clicks, "0" stays silent, "1" clicks; the absent case runs first,
    // before any value is written.
    for (const Case& c : {Case{nullptr, true}, Case{"0", false}, Case{"1", true}}) {
        setSetting("PlaySound", c.stored);
        sound.calls.clear();
        // Pressing alone must record nothing: the click is played on release.
        QTest::mousePress(cc->menuButtons[2], Qt::LeftButton);
        EXPECT_TRUE(sound.calls.isEmpty());
        QTest::mouseRelease(cc->menuButtons[2], Qt::LeftButton);
        // The streamed text names the failing case, using "absent" for the unwritten key.
        EXPECT_EQ(sound.calls, c.clicks ? click : QStringList()) << (c.stored ? c.stored : "absent");
    }
}

TEST_F(ControlCenterSoundTest, LeavingStopsTheGameMusicThenPlaysTheMenuMusicWhenPlayMusicIsOn)
{
    struct Case {
        const char* stored;
        bool menuMusic;
    };
    for (const Case& c : {Case{nullptr, true}, Case{"0", false}}) {
        setSetting("PlayMusic", c.stored);
        // Turning save-on-exit off keeps each Escape from writing a save file between cases.
        Settings::setSaveOnExit(false);
        ControlCenter* cc = open();
        ASSERT_TRUE(cc);
        sound.calls.clear();
        QTest::keyClick(cc, Qt::Key_Escape);
        EXPECT_EQ(ControlCenter::current(), nullptr);
        // The first stop comes from the control center closing; the menu music's own stop and open
        // follow only when PlayMusic is on.
        QStringList expected = RecordingSoundDevice::stopMusic(); // the control center closing
        if (c.menuMusic)
            expected << menuMusic();
        EXPECT_EQ(sound.calls, expected) << (c.stored ? c.stored : "absent");
        // Deletes the closed control center before the next case opens a new one.
        flushDeletes();
    }
}
