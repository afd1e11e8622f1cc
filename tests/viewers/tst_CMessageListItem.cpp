// One row of the chat viewer's conversation list, and the head images it
// takes from the download stand-in.

#include "CControler.h"
#include "CMessageListItem.h"
#include "CSkin.h"
#include "ChatFakes.h"
#include "TestThreadSpy.h"
#include "VLLabel.h"
#include "VLOverlapLabel.h"

#include <QMovie>
#include <QTemporaryDir>
#include <QtTest>

using namespace chatfakes;

class tst_CMessageListItem : public QObject
{
    Q_OBJECT

private:
    static QLabel* Label(QWidget* row, const char* name) { return row->findChild<QLabel*>(QLatin1String(name)); }
    static QLabel* Still(CMessageListItem& row)
    {
        return row.findChild<VLOverlapLabel*>()->findChild<VLLabel*>(QStringLiteral("LabelHeadPortrait"));
    }
    // Null when no animation is set. The tests read a movie as "still waiting for the head image"
    // and null as "settled".
    static QMovie* Movie(CMessageListItem& row)
    {
        return row.findChild<VLOverlapLabel*>()->findChild<QLabel*>(QStringLiteral("label_HeadGif"))->movie();
    }
    // The name must start with a slash, because it is appended to the image path as it stands.
    static QString Skin(const char* name) { return g_skin.GetImagePath() + QLatin1String(name); }
    // Both this and Shown convert to ARGB32, since QImage's comparison treats images of different
    // formats as unequal even when they look the same.
    static QImage Picture(const QString& file) { return QImage(file).convertToFormat(QImage::Format_ARGB32); }
    static QImage Shown(QLabel* label)
    {
        return label->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32);
    }
    // Writes 40 by 40 pixels, so a picture that ends up at 30 by 30 in the row must have been
    // scaled.
    static QString WritePicture(const QTemporaryDir& dir, const QString& name, QColor colour)
    {
        QImage image(40, 40, QImage::Format_ARGB32);
        image.fill(colour);
        const QString path = dir.filePath(name);
        image.save(path, "PNG");
        return path;
    }

private slots:
    // A long preview is cut where the date column ends, in the font it is
    // drawn in, with or without the tick.
    void previewUsesItsRoomUpToTheDate()
    {
        for (bool hideCheck : {false, true}) {
            ChatApplication app(APP_TYPE_WHATSAPP);
            Conversation& chat = app.AddConversation(QStringLiteral("Lena Falk"));
            const QString text = QStringLiteral("Photos from the weekend are in the shared album, the ones from the lake "
                                                "are the best by far");
            chat.AddMessage(text).time = QStringLiteral("2025-10-31 13:31:00");
            CMessageListItem row(hideCheck);
            row.SetConversation(&chat, 0);
            row.show();
            QLabel* preview = Label(&row, "LabelNumber");
            QLabel* date = Label(&row, "LabelTime");
            // The preview may run on under the date, up to that label's right edge. QRect::right()
            // is the last pixel inside the rectangle, so the width needs the + 1.
            const int room = date->geometry().right() - preview->geometry().left() + 1;
            const QString shown = preview->text();
            QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
            // Without its last character, the ellipsis, the preview must be an unchanged beginning
            // of the message.
            QVERIFY(text.startsWith(shown.chopped(1)));
            const QFontMetrics metrics(preview->font());
            const int used = metrics.horizontalAdvance(shown);
            QVERIFY2(used <= room, qPrintable(QStringLiteral("%1 > %2").arg(used).arg(room)));
            // Another word would not have fitted.
            QVERIFY2(used > room - metrics.horizontalAdvance(QStringLiteral("weekend")),
                     qPrintable(QStringLiteral("%1 of %2: %3").arg(used).arg(room).arg(shown)));
            QCOMPARE(preview->toolTip(), text);
        }
    }

    void showsNewestMessageSummaryAndTime_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("shownTime");
        // The time loses its last colon and what follows, so 09:15:42 becomes 09:15. A time
        // without a colon has nothing to cut and stays whole.
        QTest::newRow("first line only, no seconds") << "first line\nsecond line" << 1 << "2024-03-01 09:15:42"
                                                     << "first line" << "2024-03-01 09:15";
        QTest::newRow("time without colon whole") << "hi" << 1 << "yesterday" << "hi" << "yesterday";
        // For this code and the next four the message text "x" is replaced by a fixed summary; the
        // codes after them keep their text.
        QTest::newRow("audio") << "x" << 50 << "" << "[Audio]" << "";
        QTest::newRow("short video") << "x" << 62 << "" << "[Video]" << "";
        QTest::newRow("app link") << "x" << 40049 << "" << "[Link]" << "";
        QTest::newRow("red packet") << "x" << 50049 << "" << "[Red Packet]" << "";
        QTest::newRow("transfer") << "x" << 60049 << "" << "[Transfer Money]" << "";
        QTest::newRow("app text keeps text") << "titles" << 70049 << "" << "titles" << "";
        QTest::newRow("system tip keeps text") << "tip" << 10000 << "" << "tip" << "";
        QTest::newRow("markup stays literal") << "<b>bold</b> &amp;" << 1 << "" << "<b>bold</b> &amp;" << "";
        // Same code as the plain tip above, but the image tag and the blank after it must not
        // reach the preview.
        QTest::newRow("red-packet tip as its bubble shows it")
            << "<img src=\"SystemMessages_HongbaoIcon.png\"/> Ann opened it" << 10000 << "" << "Ann opened it" << "";
    }
    void showsNewestMessageSummaryAndTime()
    {
        QFETCH(QString, text);
        QFETCH(int, code);
        QFETCH(QString, time);
        QFETCH(QString, summary);
        QFETCH(QString, shownTime);
        Conversation conversation;
        conversation.name = QStringLiteral("<i>Ann</i>");
        // The first message added counts as the newest. The second one is there to be ignored, so
        // a row that took the last message would show "older".
        conversation.AddMessage(text, code).time = time;
        conversation.AddMessage(QStringLiteral("older"));
        CMessageListItem row(false, nullptr);
        row.SetConversation(&conversation, 4);

        QCOMPARE(Label(&row, "LabelNumber")->text(), summary);
        QCOMPARE(Label(&row, "LabelTime")->text(), shownTime);
        QCOMPARE(Label(&row, "LabelName")->text(), QStringLiteral("<i>Ann</i>"));
        // text() returns the string with its tags in either format, so only the format shows that
        // markup is drawn literally.
        for (const char* name : {"LabelName", "LabelTime", "LabelNumber"})
            QCOMPARE(Label(&row, name)->textFormat(), Qt::PlainText);
    }

    void conversationWithoutMessagesShowsNameOnly()
    {
        Conversation conversation;
        conversation.name = QStringLiteral("A very long conversation name that cannot fit the row at all");
        CMessageListItem row(false, nullptr);
        row.SetConversation(&conversation, 0);
        row.resize(250, 60);
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        QVERIFY(Label(&row, "LabelTime")->text().isEmpty());
        QVERIFY(Label(&row, "LabelNumber")->text().isEmpty());
        QVERIFY(Label(&row, "LabelName")->text().endsWith(QChar(0x2026)));
        QCOMPARE(Label(&row, "LabelName")->toolTip(), conversation.name);

        // A name is shown on one line.
        conversation.name = QStringLiteral("  Team\n  lunch ");
        CMessageListItem simplified(false, nullptr);
        simplified.SetConversation(&conversation, 1);
        QCOMPARE(Label(&simplified, "LabelName")->text(), QStringLiteral("Team lunch"));
    }

    void hostileNameAndPreviewAreDrawnAsSafeText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("preview");
        QTest::addColumn<QString>("shownName");
        QTest::addColumn<QString>("shownPreview");
        // U+202E turns the direction of the text after it. It is dropped from both name and
        // preview, and the rest stays unchanged.
        QTest::newRow("override does not reverse what follows")
            << QStringLiteral(u"Ann \u202ELee 12:30") << QStringLiteral(u"\u202Esee you at 12:30")
            << "Ann Lee 12:30" << "see you at 12:30";
        // The embedding mark U+202B is dropped. As the name itself runs right to left, it is
        // wrapped in an isolate, U+2067 to U+2069, behind a left-to-right mark, which keeps its
        // direction from reaching the text around it.
        QTest::newRow("embedding closed inside the name")
            << QStringLiteral(u"\u202B\u05D3\u05E0\u05D4 12:30") << "ok"
            << QStringLiteral(u"\u200E\u2067\u05D3\u05E0\u05D4 12:30\u2069") << "ok";
        // NUL, BEL and ESC each become U+FFFD, while the tab becomes a space. The name has to be a
        // QStringLiteral, which takes its length from the literal; a plain char string would end
        // at the NUL.
        QTest::newRow("NUL and controls stay visible") << QStringLiteral(u"Ann\u0000Lee\u0007")
                                                       << QStringLiteral(u"a\tb\u001Bc")
                                                       << QStringLiteral(u"Ann\uFFFDLee\uFFFD")
                                                       << QStringLiteral(u"a b\uFFFDc");
    }
    void hostileNameAndPreviewAreDrawnAsSafeText()
    {
        QFETCH(QString, name);
        QFETCH(QString, preview);
        QFETCH(QString, shownName);
        QFETCH(QString, shownPreview);
        Conversation hostile;
        hostile.name = name;
        hostile.AddMessage(preview);
        // A reference row made from the expected strings. Comparing pictures of the two rows shows
        // the order in which the text is drawn, which text() cannot tell. Both get the same size
        // so that neither is cut differently.
        Conversation plain;
        plain.name = shownName;
        plain.AddMessage(shownPreview);
        CMessageListItem hostileRow(false, nullptr);
        hostileRow.SetConversation(&hostile, 0);
        CMessageListItem plainRow(false, nullptr);
        plainRow.SetConversation(&plain, 1);
        for (CMessageListItem* row : {&hostileRow, &plainRow}) {
            row->resize(300, 60);
            row->show();
        }
        QVERIFY(QTest::qWaitForWindowExposed(&hostileRow));

        QCOMPARE(Label(&hostileRow, "LabelName")->text(), shownName);
        QCOMPARE(Label(&hostileRow, "LabelNumber")->text(), shownPreview);
        // Drawn in the order the safe text reads, not reversed by a mark.
        for (const char* label : {"LabelName", "LabelNumber"})
            QCOMPARE(Label(&hostileRow, label)->grab().toImage(), Label(&plainRow, label)->grab().toImage());
    }

    void tickFlipsAndReportsEachTime()
    {
        Conversation conversation;
        conversation.checked = false;
        CMessageListItem row(false, nullptr);
        row.SetConversation(&conversation, 3);
        row.SetIndex(3);
        QSignalSpy spy(&row, &CMessageListItem::Signal_SubSelected);
        QLabel* check = Label(&row, "LabelClick");
        QCOMPARE(Shown(check), Picture(Skin("/Application/Combox_unselect.png")));

        QTest::mouseClick(check, Qt::LeftButton);
        QCOMPARE(Shown(check), Picture(Skin("/Application/Combox_select.png")));
        QTest::mouseClick(check, Qt::LeftButton);
        // One signal for each click, carrying the new state and the row's index: true after the
        // first click, false after the second.
        QCOMPARE(spy.size(), 2);
        QCOMPARE(spy.at(0), (QVariantList{true, 3}));
        QCOMPARE(spy.at(1), (QVariantList{false, 3}));
        QCOMPARE(Shown(check), Picture(Skin("/Application/Combox_unselect.png")));
    }

    void hiddenCheckStillKeepsState()
    {
        CMessageListItem row(true, nullptr);
        row.show();
        QVERIFY(!Label(&row, "LabelClick")->isVisible());
        row.SetChecked(false);
        QVERIFY(!row.IsChecked());
        row.SetChecked(true);
        QVERIFY(row.IsChecked());
    }

    void headImageFileOrDefaultAvatarScaled()
    {
        QTemporaryDir dir;
        Conversation withImage;
        withImage.headImage = WritePicture(dir, QStringLiteral("head.png"), Qt::red);
        CMessageListItem row(false, nullptr);
        row.SetConversation(&withImage, 0);
        QCOMPARE(Still(row)->pixmap(Qt::ReturnByValue).size(), QSize(30, 30));
        QCOMPARE(Shown(Still(row)).pixelColor(15, 15), QColor(Qt::red));

        // Not a picture: the default avatar, scaled.
        Conversation broken;
        broken.headImage = dir.filePath(QStringLiteral("head.txt"));
        QFile file(broken.headImage);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
        file.close();
        CMessageListItem other(false, nullptr);
        other.SetConversation(&broken, 1);
        // The expected picture is scaled with the same size, aspect and smoothing as the row's,
        // and compared pixel by pixel. Changing the scaling in the row means changing it here.
        QCOMPARE(Shown(Still(other)), Picture(Skin("/Application/DefaultAvatar.png"))
                                          .scaled(30, 30, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }

    void downloadEndsAreTakenOncePerRow()
    {
        Conversation conversation;
        CMessageListItem row(false, nullptr);
        row.SetConversation(&conversation, 0);
        // Set before the animation starts, because the highlight decides which of the two loading
        // pictures is taken.
        row.SetHighlight(true);
        row.ShowLoadingAvatar();
        QVERIFY(Movie(row));
        QCOMPARE(Movie(row)->fileName(), Skin("/Application/LoadingAvatarSelected.gif"));

        // Only its address matters: it stands for another asker, and the slots compare that
        // pointer with the row.
        int other = 0;
        row.SlotSetWeChatHeadImage(false, &other); // someone else's answer
        QVERIFY(Movie(row));

        row.SlotSetWeChatHeadImage(false, &row);
        QVERIFY(!Movie(row));
        // Taken at the file's own size, unlike the default avatar of a broken head image, which is
        // expected scaled to 30 by 30.
        const QImage fallback = Picture(Skin("/Application/DefaultAvatar.png"));
        QCOMPARE(Shown(Still(row)), fallback);

        // Settled: no more animation, later download ends ignored.
        row.ShowLoadingAvatar();
        QVERIFY(!Movie(row));
        // A success that comes after the failure must change nothing: the first download end for
        // the row is final until it is bound again.
        row.SlotSetWeChatHeadImage(true, &row);
        QCOMPARE(Shown(Still(row)), fallback);

        // Every image-load end for the row is applied, others' are not.
        QPixmap blue(10, 10);
        blue.fill(Qt::blue);
        row.SlotSetHeadImage(true, blue, &other);
        QCOMPARE(Shown(Still(row)), fallback);
        // Image loads follow another rule than downloads: this one is applied although the row is
        // settled, and the 10 by 10 picture is scaled up to 30 by 30.
        row.SlotSetHeadImage(true, blue, &row);
        QCOMPARE(Shown(Still(row)).size(), QSize(30, 30));
        QCOMPARE(Shown(Still(row)).pixelColor(5, 5), QColor(Qt::blue));
    }

    void overlapLabelKeepsOneMovie()
    {
        VLOverlapLabel avatar(nullptr);
        avatar.SetMovie(Skin("/Application/LoadingAvatar.gif"));
        QPointer<QMovie> first = avatar.findChild<QMovie*>();
        QVERIFY(first);
        avatar.SetMovie(Skin("/Application/LoadingAvatarSelected.gif"));
        // QPointer becomes null when its object is destroyed. No event loop runs between the two
        // calls, so the old movie must be deleted at once; deleteLater() would leave it alive here
        // and fail the check.
        QVERIFY(!first);
        QCOMPARE(avatar.findChildren<QMovie*>().size(), 1);
        avatar.SetPixmap(QPixmap(Skin("/Application/DefaultAvatar.png")));
        QVERIFY(avatar.findChildren<QMovie*>().isEmpty());
    }

    void stewardAnswersOnlyTheAskingRow()
    {
        QTemporaryDir dir;
        Conversation green;
        Conversation unnamed;
        CMessageListItem greenRow(false, nullptr);
        CMessageListItem unnamedRow(false, nullptr);
        greenRow.SetConversation(&green, 0);
        unnamedRow.SetConversation(&unnamed, 1);
        CControler* controler = CControler::GetInitance();
        QVERIFY(controler->GetDownloadThreadStates());
        for (CMessageListItem* row : {&greenRow, &unnamedRow}) {
            row->ShowLoadingAvatar();
            // Both rows hear each answer, so the test fails if a row takes one that carries the
            // other's pointer.
            connect(controler, &CControler::SignalWeChatImageDownloadEnd, row, &CMessageListItem::SlotSetWeChatHeadImage);
        }
        // The record names its picture once "downloaded"; the other has none.
        green.headImage = WritePicture(dir, QStringLiteral("green.png"), Qt::green);
        // The head image was named only after the row was bound, so the row must get the path from
        // its conversation when the answer arrives, not keep what it found at binding.
        controler->PostDownloadWeChatHeadImageTask(&green, &greenRow, APP_TYPE_WECHAT);
        QTRY_VERIFY(!Movie(greenRow));
        QTRY_COMPARE(Shown(Still(greenRow)).pixelColor(15, 15), QColor(Qt::green));
        QVERIFY(Movie(unnamedRow));

        // A conversation without a head image must still get an answer, or its row would stay in
        // the loading animation.
        controler->PostDownloadWeChatHeadImageTask(&unnamed, &unnamedRow, APP_TYPE_WECHAT);
        QTRY_VERIFY(!Movie(unnamedRow));
        // A drawn avatar, not the default picture file.
        QTRY_COMPARE(Shown(Still(unnamedRow)).size(), QSize(30, 30));
        QCOMPARE(Shown(Still(greenRow)).pixelColor(15, 15), QColor(Qt::green));
    }

    // A pooled row bound to another conversation while its first head
    // image is on its way waits for the one it now shows.
    void reboundRowTakesOnlyItsOwnHeadImage()
    {
        QTemporaryDir dir;
        Conversation before;
        Conversation now;
        CMessageListItem row(false, nullptr);
        CControler* controler = CControler::GetInitance();
        connect(controler, &CControler::SignalWeChatImageDownloadEnd, &row, &CMessageListItem::SlotSetWeChatHeadImage);
        TestThreadSpy downloads(controler, &CControler::SignalWeChatImageDownloadEnd);

        row.SetConversation(&before, 0);
        row.ShowLoadingAvatar();
        row.HeadImageAsked();
        controler->PostDownloadWeChatHeadImageTask(&before, &row, APP_TYPE_WECHAT);
        row.SetConversation(&now, 0);
        row.ShowLoadingAvatar();
        row.HeadImageAsked();
        // The answer is sent from the library's thread.
        QTRY_COMPARE(downloads.count(), 1);
        QTest::qWait(50);   // the queued answer, and an image load it might ask for
        QVERIFY(Movie(row));

        now.headImage = WritePicture(dir, QStringLiteral("green.png"), Qt::green);
        controler->PostDownloadWeChatHeadImageTask(&now, &row, APP_TYPE_WECHAT);
        QTRY_VERIFY(!Movie(row));
        QTRY_COMPARE(Shown(Still(row)).pixelColor(15, 15), QColor(Qt::green));
    }

    void stewardReportsAFileThatIsNoPicture()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("fake.png"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\necho no\n");
        file.close();
        CControler* controler = CControler::GetInitance();
        TestThreadSpy spy(controler, &CControler::SignalImageLoadEnd);
        int task = 0;
        controler->PostImageLoadTask(path, &task);
        QVERIFY(spy.wait(5000));
        QCOMPARE(spy.at(0).at(0).toBool(), false);
        QCOMPARE(spy.at(0).at(2).value<void*>(), static_cast<void*>(&task));
    }
};

// Creates the application object that widgets and pixmaps need, then runs the slots. The moc
// include belongs here because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(tst_CMessageListItem)
#include "tst_CMessageListItem.moc"
