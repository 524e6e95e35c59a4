/*
 * Checks the arithmetic behind video output without encoding anything: the frame rate chosen, the
 * rounding of picture sizes and the slot FramePacer gives each picture. A slot is a picture's
 * place on the output's time grid, so slot 49 at 25 a second is 1.96 s. The timing rows feed lists
 * of timestamps through one pacer in order and compare how many pictures were kept and the last
 * slot given. Every slot must also be higher than the one before it.
 */
#include <QtTest>

#include "media/encoder_setup.h"
#include "media/frame_pacer.h"

using namespace AVConvert;

namespace {

// How many of `count` pictures at `timestamps` (in 1/timeBaseDen) the pacer
// keeps, and the last slot it gives.
struct Paced {
    int kept = 0;
    // Starts below the first valid slot, so that slot 0 passes the check for rising slots.
    qint64 lastSlot = -1;
};

// One frame is reused for the whole list, with only its timestamp changed. The pacer carries state
// from picture to picture, so each call builds a new one.
Paced pace(const QList<qint64>& timestamps, int timeBaseDen, AVRational outputRate, double inputFps)
{
    FramePacer pacer(AVRational{1, timeBaseDen}, 0, av_inv_q(outputRate), inputFps, av_q2d(outputRate));
    AVFrame* frame = av_frame_alloc();
    Paced paced;
    for (qint64 timestamp : timestamps) {
        frame->best_effort_timestamp = timestamp;
        const qint64 slot = pacer.place(frame);
        // A negative slot means that the picture is to be dropped.
        if (slot >= 0) {
            // Called directly because the QVERIFY macro contains a plain return, which does not
            // compile in a function that returns a value. A failure is recorded, but the loop goes
            // on.
            QTest::qVerify(slot > paced.lastSlot, "slot > lastSlot", "", __FILE__, __LINE__);
            ++paced.kept;
            paced.lastSlot = slot;
        }
    }
    av_frame_free(&frame);
    return paced;
}

QList<qint64> evenTimestamps(int count, qint64 step, qint64 first = 0)
{
    QList<qint64> timestamps;
    for (int i = 0; i < count; ++i)
        timestamps << first + i * step;
    return timestamps;
}

} // namespace

class TestFrameTiming : public QObject {
    Q_OBJECT
private slots:
    void outputFrameRate_data()
    {
        QTest::addColumn<int>("inNum");
        QTest::addColumn<int>("inDen");
        QTest::addColumn<int>("fps");
        QTest::addColumn<int>("outNum");
        QTest::addColumn<int>("outDen");
        QTest::newRow("29.97 snaps to 30") << 30000 << 1001 << 0 << 30 << 1;
        QTest::newRow("23.976 snaps to 24") << 24000 << 1001 << 0 << 24 << 1;
        // Unlike the two rates above, 60000/1001 is expected back unchanged as a fraction.
        QTest::newRow("59.94 is kept") << 60000 << 1001 << 0 << 60000 << 1001;
        QTest::newRow("asked for 15") << 30 << 1 << 15 << 15 << 1;
        QTest::newRow("damaged 0/0 becomes 25") << 0 << 0 << 0 << 25 << 1;
    }
    void outputFrameRate()
    {
        QFETCH(int, inNum);
        QFETCH(int, inDen);
        QFETCH(int, fps);
        const AVRational rate = outputFrameRateFor(AVRational{inNum, inDen}, fps);
        QTEST(rate.num, "outNum");
        QTEST(rate.den, "outDen");
    }

    void evenPictureSizes()
    {
        // A wanted size of 0 means that the source's size is used. Odd values go down to the next
        // even number, so a source of 1 ends at 0, and callers must be ready for that.
        QCOMPARE(evenDimension(0, 1919), 1918);
        QCOMPARE(evenDimension(481, 1080), 480);
        QCOMPARE(evenDimension(0, 0), 0);  // a damaged 0 x 0 stream
        QCOMPARE(evenDimension(0, 1), 0);
    }

    void picturesKeepTheirTiming_data()
    {
        QTest::addColumn<QList<qint64>>("timestamps");
        QTest::addColumn<int>("timeBaseDen");
        QTest::addColumn<int>("outputFps");
        QTest::addColumn<double>("inputFps");
        QTest::addColumn<int>("kept");
        QTest::addColumn<qint64>("lastSlot");
        // Two seconds of pictures each.
        QTest::newRow("25 to 10: evenly thinned") << evenTimestamps(50, 1, 0) << 25 << 10 << 25.0 << 20 << qint64(19);
        QTest::newRow("25 to 12") << evenTimestamps(50, 1, 0) << 25 << 12 << 25.0 << 24 << qint64(23);
        // The last picture is at 49/25 = 1.96 s, which is 58.8 slots at 30 a second, and lands in
        // 58. The 50 pictures are spread over 59 slots, with gaps instead of repeats.
        QTest::newRow("25 to 30: all kept, timing too") << evenTimestamps(50, 1, 0) << 25 << 30 << 25.0 << 50
                                                       << qint64(58);
        // Timestamps rounded to milliseconds fall just short of their slot: 33 ms is 0.99 slots.
        // Cutting that down to 0 would collide with the first picture and lose one of the seven.
        QTest::newRow("29.97 in milliseconds to 30") << QList<qint64>{0, 33, 67, 100, 133, 167, 200} << 1000 << 30
                                                     << 29.97 << 7 << qint64(6);
        QList<qint64> uneven;
        for (int n = 0; n < 50; ++n) {
            // Leaves out every third picture, 16 of 50. The last one, n = 49, stays at 1960 ms and
            // so must keep slot 49.
            if (n % 3 != 2)
                uneven << n * 40;
        }
        QTest::newRow("variable rate keeps its gaps") << uneven << 1000 << 25 << 25.0 << 34 << qint64(49);
        // The second run starts at 0 again, yet must follow on from slot 49 and end at 99.
        QTest::newRow("timeline starting again goes on") << evenTimestamps(50, 40) + evenTimestamps(50, 40) << 1000 << 25
                                                         << 25.0 << 100 << qint64(99);
        QTest::newRow("a leap of a minute goes on") << evenTimestamps(50, 40) + evenTimestamps(50, 40, 60000) << 1000
                                                    << 25 << 25.0 << 100 << qint64(99);
        // A shorter gap is taken as a real pause. The last picture is at 7000 + 49 * 40 = 8960 ms,
        // and 8960 / 40 gives slot 224.
        QTest::newRow("a pause of five seconds stays") << evenTimestamps(50, 40) + evenTimestamps(50, 40, 7000) << 1000
                                                       << 25 << 25.0 << 100 << qint64(224);
        // Without timestamps, the input rate has to supply the timing: 60 pictures at 30 a second
        // last 2 s, which is 30 slots at 15 a second.
        QTest::newRow("no timestamps, 30 to 15") << QList<qint64>(60, AV_NOPTS_VALUE) << 30 << 15 << 30.0 << 30
                                                 << qint64(29);
    }
    void picturesKeepTheirTiming()
    {
        QFETCH(QList<qint64>, timestamps);
        QFETCH(int, timeBaseDen);
        QFETCH(int, outputFps);
        QFETCH(double, inputFps);
        const Paced paced = pace(timestamps, timeBaseDen, AVRational{outputFps, 1}, inputFps);
        QTEST(paced.kept, "kept");
        QTEST(paced.lastSlot, "lastSlot");
    }
};

QTEST_GUILESS_MAIN(TestFrameTiming)
#include "test_frame_timing.moc"
