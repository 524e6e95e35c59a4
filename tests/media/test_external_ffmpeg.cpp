/*
 * Checks how an external ffmpeg process is driven, from its argument list to the wording of the
 * result. Some tests only compare what externalFfmpegCommand, externalAudioCodecFor and
 * progressPositionUs return, and start no process. Others hand runExternalFfmpeg a shell script
 * written by fakeFfmpeg, which lets them choose the output, the exit code and a stall. The rest go
 * through AVConverter::transcodeExternal, once with the program hidden and otherwise with the
 * installed ffmpeg, which must be present. Tests that write files do so in a temporary directory
 * of their own, so a listing of it shows whether anything was left behind.
 */
#include <QtTest>

#include <QTemporaryDir>

#include <csignal>

#include "image/image_allocation_limit.h"
#include "media/av_converter.h"
#include "media/external_ffmpeg.h"
#include "support/media_fixtures.h"
#include "support/testing_env.h"

using namespace AVConvert;

namespace {

// A shell script standing in for ffmpeg.
QString fakeFfmpeg(const QTemporaryDir& dir, const QByteArray& body)
{
    // The name is fixed, so a second call with the same directory replaces the earlier script.
    const QString path = dir.filePath(QStringLiteral("ffmpeg"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write("#!/bin/sh\n" + body);
    // The script must be closed before it is started: the bytes have to reach the disk, and Linux
    // refuses to execute a file still open for writing.
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// Counts a process as gone when /proc has no entry for it or when it is a zombie. A killed child
// whose parent died too can stay a zombie until some other process reaps it, and that must not
// fail the test.
bool processGone(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray fields = stat.readAll();
    // The state letter follows the command name, which stands in parentheses and may itself
    // contain spaces or ")", so the search starts from the last one. In "123 (sleep) Z 1" the last
    // ")" is at index 10 and index 12 holds "Z".
    return fields.mid(fields.lastIndexOf(')') + 2, 1) == "Z";
}

} // namespace

// Qt Test calls a slot once for each row that the slot of the same name ending in _data adds, and
// runs the slots in the order they are declared.
class TestExternalFfmpeg : public QObject {
    Q_OBJECT
private slots:
    void commandLines_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<bool>("video");
        QTest::addColumn<int>("videoKbps");
        QTest::addColumn<int>("audioKbps");
        QTest::addColumn<int>("crf");
        QTest::addColumn<QStringList>("middle");
        // An audio bit rate of 128 is requested here, yet no -b:a is expected.
        QTest::newRow("FLAC has no bit rate") << "/o/a.flac" << false << 0 << 128 << 23
                                              << QStringList{"-vn", "-c:a", "flac"};
        QTest::newRow("MP3 without a bit rate gets 128000") << "/o/a.mp3" << false << 0 << 0 << 23
                                                            << QStringList{"-vn", "-c:a", "libmp3lame", "-b:a", "128000"};
        QTest::newRow("WAV") << "/o/a.wav" << false << 0 << 192 << 23 << QStringList{"-vn", "-c:a", "pcm_s16le"};
        QTest::newRow("unknown suffix is AAC") << "/o/a.xyz" << false << 0 << 96 << 23
                                               << QStringList{"-vn", "-c:a", "aac", "-b:a", "96000"};
        // With no video bit rate the quality setting is used. A crf of 0 turns into 32 here, and
        // "-b:v 0" has to go with it, because libvpx otherwise treats crf as a floor under a
        // default bit rate.
        QTest::newRow("WebM by quality, FFmpeg's VP8 name")
            << "/o/v.webm" << true << 0 << 128 << 0
            << QStringList{"-c:v", "libvpx", "-crf", "32", "-b:v", "0", "-c:a", "libvorbis", "-q:a", "4"};
        // A video bit rate takes the place of crf: 800 kbit/s becomes 800000 and the 23 does not
        // appear. Vorbis is set by quality, so the 128 for audio is not used either.
        QTest::newRow("WebM by bit rate") << "/o/v.webm" << true << 800 << 128 << 23
                                          << QStringList{"-c:v", "libvpx", "-b:v", "800000", "-c:a", "libvorbis",
                                                         "-q:a", "4"};
    }
    void commandLines()
    {
        QFETCH(QString, output);
        QFETCH(bool, video);
        AVConvertOptions options;
        QFETCH(int, videoKbps);
        QFETCH(int, audioKbps);
        QFETCH(int, crf);
        options.videoBitrateKbps = videoKbps;
        options.audioBitrateKbps = audioKbps;
        options.crf = crf;
        const ExternalCommand command = externalFfmpegCommand(QStringLiteral("/i/-in.mp4"), output, options, video, true);
        QVERIFY(command.error.isEmpty());
        QFETCH(QStringList, middle);
        // Order matters, since ffmpeg applies options to the next file named: the protocol
        // whitelist must precede -i to govern the input, and the codec options must follow it to
        // govern the output. No format is passed in this test, so -f and -max_pixels are absent.
        const QStringList expected = QStringList{"-hide_banner", "-y", "-nostdin", "-protocol_whitelist", "file", "-i",
                                                 "file:/i/-in.mp4"}
            + middle + QStringList{QStringLiteral("file:") + output};
        QCOMPARE(command.arguments, expected);
    }

    void videoJobsOutsideWebmAreRefused()
    {
        const ExternalCommand command = externalFfmpegCommand("/i/a.mp4", "/o/a.mp4", {}, true, true);
        QVERIFY(command.arguments.isEmpty());
        QCOMPARE(command.error, QStringLiteral("外部 ffmpeg 回退：带视频的任务请使用 WebM，或确保内置 FFmpeg 编码器可用。"));
        // With both stream flags off there is nothing to convert, and that gets its own message,
        // not the one about WebM.
        QCOMPARE(externalFfmpegCommand("/i/a.mp4", "/o/a.mp4", {}, false, false).error,
                 QStringLiteral("未指定有效的音视频转换参数"));
    }

    void audioCodecNames()
    {
        AVConvertOptions options;
        // A codec chosen in the options wins over the suffix, after trimming and ignoring case.
        // With empty options, as in the next two checks, the suffix decides.
        options.audioCodec = QStringLiteral(" MP3 ");
        QCOMPARE(externalAudioCodecFor("ogg", options), QStringLiteral("libmp3lame"));
        QCOMPARE(externalAudioCodecFor("wma", {}), QStringLiteral("wmav2"));
        QCOMPARE(externalAudioCodecFor("m4a", {}), QStringLiteral("aac"));
    }

    void progressTimes()
    {
        // 1 h 2 min 3.5 s is 3600 + 120 + 3.5 = 3723.5 seconds, given in microseconds.
        QCOMPARE(progressPositionUs("size=  1kB time=01:02:03.50 bitrate=1.0kbits/s"), qint64(3723500000));
        // When a string holds two updates, the first one is read.
        QCOMPARE(progressPositionUs("frame=1 time=00:00:01.00 x\rframe=2 time=00:00:02.00 x"), qint64(1000000));
        // -1 means that no position is known, which keeps it apart from a real position of 0.
        QCOMPARE(progressPositionUs("time=N/A"), qint64(-1));
    }

    void errorLinesReachTheMessage()
    {
        QTemporaryDir dir;
        const QString program = fakeFfmpeg(dir, "i=1; while [ $i -le 9 ]; do echo \"line $i\"; i=$((i+1)); done\n"
                                                "printf 'frame=1 time=00:00:01.00 speed=1x\\r'\n"
                                                "echo 'Unknown encoder libfoo' >&2\nexit 1\n");
        const QString output = dir.filePath(QStringLiteral("out.mp3"));
        const AVConvertResult result = runExternalFfmpeg(program, {}, output, 0, {});
        QVERIFY(!result.success);
        QCOMPARE(result.message,
                 QStringLiteral("ffmpeg 转换失败: line 6\nline 7\nline 8\nline 9\nUnknown encoder libfoo"));
        // A program that fails without printing anything is reported by its exit code.
        QCOMPARE(runExternalFfmpeg(fakeFfmpeg(dir, "exit 3\n"), {}, output, 0, {}).message,
                 QStringLiteral("ffmpeg 转换失败: exit code 3"));
        // Exit code 0 is not enough for success: none of these scripts creates the output file.
        QCOMPARE(runExternalFfmpeg(fakeFfmpeg(dir, "exit 0\n"), {}, output, 0, {}).message,
                 QStringLiteral("ffmpeg 未生成有效输出文件"));
    }

    // A silent, hung ffmpeg is ended with everything it started once the
    // limit passes without output; so is one whose progress is answered
    // with a stop. Neither leaves its output behind.
    void hungOrStoppedProgramIsEndedWithItsChildren_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        // The quotes keep the shell from taking #0 as the start of a comment. What the program
        // printed before it stalled is appended to the message.
        QTest::newRow("no output") << QByteArray("echo Input '#0'\n") << "ffmpeg 长时间没有进展，已终止\nInput #0";
        QTest::newRow("stopped") << QByteArray("printf 'frame=1 time=00:00:01.00 x\\r'\n") << "转换已取消";
    }
    void hungOrStoppedProgramIsEndedWithItsChildren()
    {
        QFETCH(QByteArray, body);
        QTemporaryDir dir;
        const QString output = dir.filePath(QStringLiteral("out.mp3"));
        const QString pidFile = dir.filePath(QStringLiteral("child.pid"));
        // The script leaves a partial output, starts a long sleep in the background and records
        // its pid before running the body, so the pid file exists by the time the body's output
        // can cause a stop. The final wait keeps the shell itself alive.
        const QString program = fakeFfmpeg(
            dir, "echo partial > '" + output.toUtf8() + "'\nsleep 1000 &\necho $! > '" + pidFile.toUtf8() + "'\n"
                + body + "wait\n");
        int calls = 0;
        const AVConvertResult result = runExternalFfmpeg(program, {}, output, 10000000,
                                                         [&](qint64 position, qint64) {
                                                             ++calls;
                                                             // Goes on while the position is unknown and asks for
                                                             // a stop at the first real one, such as the 1000000
                                                             // of the "stopped" row.
                                                             return position < 0;
                                                         },
                                                         /*stallLimitMs=*/200);
        QVERIFY(!result.success);
        QTEST(result.message, "message");
        QVERIFY(!QFileInfo::exists(output));
        QFile pid(pidFile);
        QVERIFY(pid.open(QIODevice::ReadOnly));
        const qint64 child = pid.readAll().trimmed().toLongLong();
        // A pid that could not be parsed would be 0, for which /proc has no entry, and processGone
        // would then pass without proving anything.
        QVERIFY(child > 0);
        // Polled, because a killed process does not vanish at the instant the run returns. The
        // sleep of 1000 seconds far outlasts the polling, so it cannot have ended by itself.
        QTRY_VERIFY(processGone(child));
    }

    // Without the program anywhere it is looked for, the reason names it as
    // this system has it and says how to get it.
    void aMissingProgramIsNamedAsThisSystemHasIt()
    {
        QTemporaryDir emptyPath;
        const QByteArray oldPath = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(emptyPath.path()));
        // Runs on every way out, including the early return of a failed QVERIFY. Later tests in
        // this process need the real PATH to find ffmpeg.
        const auto restorePath = qScopeGuard([&] { qputenv("PATH", oldPath); });
        QVERIFY(AVConverter::findFfmpegExecutable().isEmpty());
        QTemporaryDir dir;
        const AVConvertResult result = AVConverter().transcodeExternal(
            MediaFixtures::h264AacMp4(), dir.filePath(QStringLiteral("out.webm")), AVConvertOptions(), true, true,
            {});
        QVERIFY(!result.success);
        QCOMPARE(result.message, QStringLiteral("未找到 ffmpeg 程序。请安装 ffmpeg（Debian：apt install ffmpeg），"
                                                "或将它放到程序目录或其 tools 子目录中。"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }

    // The real program on a real job, through the job's own entry point.
    void transcodesThroughTheInstalledProgram_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("video");
        QTest::addColumn<QString>("videoCodec");
        QTest::addColumn<QString>("audioCodec");
        QTest::newRow("MP3") << "mp3" << false << "" << "mp3";
        QTest::newRow("WebM") << "webm" << true << "vp8" << "vorbis";
    }
    void transcodesThroughTheInstalledProgram()
    {
        QFETCH(QString, suffix);
        QFETCH(bool, video);
        QVERIFY(!AVConverter::findFfmpegExecutable().isEmpty());
        QTemporaryDir dir;
        const QString output = dir.filePath(QStringLiteral("out.") + suffix);
        QList<qint64> positions;
        const AVConvertResult result = AVConverter().transcodeExternal(
            MediaFixtures::h264AacMp4(), output, {}, video, true, [&](qint64 position, qint64 duration) {
                positions << position;
                // Returning false cancels the job, so a progress report without a known duration
                // would make the test fail.
                return duration > 0;
            });
        QVERIFY2(result.success, qPrintable(result.message));
        QVERIFY(qAbs(result.durationMs - 2000) <= 100);
        const MediaFixtures::Probe probe = MediaFixtures::probe(output);
        QTEST(probe.videoCodec, "videoCodec");
        QTEST(probe.audioCodec, "audioCodec");
        QVERIFY(qAbs(probe.durationS - 2.0) <= 0.1);
        // Positions are in microseconds: the two-second fixture plus the same 0.1 second of
        // tolerance.
        for (qint64 position : positions)
            QVERIFY(position >= 0 && position <= 2100000);
    }

    // A list handed over under a media name (a concat list, an HLS playlist
    // whose entry is a local file) is never followed: the program does not
    // run and nothing is written, although ffmpeg itself would read the
    // files it names.
    void listsOfOtherFilesAreNotFollowed_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::newRow("concat list") << QByteArray("ffconcat version 1.0\nfile 'other.ts'\n");
        QTest::newRow("HLS playlist")
            << QByteArray("#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\nother.ts\n#EXT-X-ENDLIST\n");
    }
    void listsOfOtherFilesAreNotFollowed()
    {
        QFETCH(QByteArray, list);
        QTemporaryDir dir;
        const QString other = dir.filePath(QStringLiteral("other.ts"));
        // The file named by the list really exists and is playable, so the refusal cannot come
        // from a missing entry.
        QVERIFY(TestEnv::run(QStringLiteral("ffmpeg"), {"-loglevel", "error", "-y", "-f", "lavfi", "-i", "sine=d=1",
                                                      "-f", "mpegts", other}).ok());
        const QString renamed = dir.filePath(QStringLiteral("song.mp3"));
        QFile file(renamed);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(list);
        file.close();
        const QString output = dir.filePath(QStringLiteral("out.wav"));
        const AVConvertResult result = AVConverter().transcodeExternal(renamed, output, {}, false, true, {});
        QVERIFY(!result.success);
        QVERIFY(!result.message.isEmpty());
        QVERIFY(!QFileInfo::exists(output));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{"other.ts", "song.mp3"}));
        QString error;
        QVERIFY(externalInputFormat(renamed, &error).isEmpty());
        // The reason found while probing the input reaches the user unchanged.
        QCOMPARE(result.message, error);
    }

    // A real file is read as the format it was probed as, its pictures held
    // to the image engine's limit.
    void theProbedFormatIsForced()
    {
        QString error;
        const QString format = externalInputFormat(MediaFixtures::h264AacMp4(), &error);
        // ffmpeg's one reader for this family goes by several names, and "mov" is the one expected
        // even for an .mp4 file.
        QCOMPARE(format, QStringLiteral("mov"));
        const QStringList arguments =
            externalFfmpegCommand(QStringLiteral("/i/a.mp4"), QStringLiteral("/o/a.mp3"), {}, false, true, format)
                .arguments;
        QCOMPARE(arguments.mid(0, 11), (QStringList{"-hide_banner", "-y", "-nostdin", "-protocol_whitelist", "file",
                                                    "-f", "mov", "-max_pixels", QString::number(imagePixelLimit()),
                                                    "-i", "file:/i/a.mp4"}));
        // The comparison above takes the limit from the same function on both sides, so a limit of
        // 0 would pass it; this check rules that out.
        QVERIFY(imagePixelLimit() > 1000000);
    }
};

// Supplies a main with a QCoreApplication, so no display is needed. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestExternalFfmpeg)
#include "test_external_ffmpeg.moc"
