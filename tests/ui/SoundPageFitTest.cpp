// The sound page where room is short: on a laptop's screen of 1366 x 768
// beside the main window, and at every width a user can give it, each
// title it draws or heads a column with is whole, and the mark of a value
// outside the synth's ranges is one its font has.

#include "FakeServices.h"
#include "TestBanks.h"
#include "WindowTestSupport.h"
#include "ui/main/Main.h"
#include "ui/soundpage/EnvelopeView.h"
#include "ui/soundpage/OffspringMap.h"
#include "ui/soundpage/SoundPage.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <memory>

using namespace an1x;
using namespace an1x::ui;
using namespace an1x::ui::test;

namespace {

const QSize kLaptop(1366, 768);

// Every title of the page's pictures lies whole in its room, and every
// column header shown is as wide as its title.
QStringList CutTitles(TfrmSound& page) {
    QStringList cut;
    const auto& envelopes = *Child<EnvelopeView>(page, "Envelopes");
    const auto& map = *Child<OffspringMap>(page, "Map");
    std::vector<DrawnTitle> titles = envelopes.Titles();
    for (const DrawnTitle& title : map.Titles())
        titles.push_back(title);
    const QFontMetricsF metrics(envelopes.font());
    for (const DrawnTitle& title : titles) {
        const QRectF drawn =
            metrics.boundingRect(title.rect, int(title.align) | Qt::TextWordWrap, title.text);
        if (!TitleFits(envelopes.font(), title) || drawn.left() < 0 ||
            drawn.right() > map.width() + 1 ||
            drawn.bottom() > std::max(envelopes.height(), map.height()))
            cut.append(title.text);
    }
    const auto& table = *Child<QTableView>(page, "TableParameters");
    const QHeaderView& header = *table.horizontalHeader();
    for (int column = 0; column < table.model()->columnCount(); ++column)
        if (!table.isColumnHidden(column)) {
            const QString text = table.model()->headerData(column, Qt::Horizontal).toString();
            const int needed = header.fontMetrics().horizontalAdvance(text) +
                               2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin);
            if (needed > header.sectionSize(column))
                cut.append(text);
        }
    return cut;
}

std::vector<OffspringMap::Child> SomeChildren() {
    return {{{0.2, 0.1}, false, QStringLiteral("one")}, {{0.8, 0.4}, true, QStringLiteral("two")}};
}

} // namespace

class SoundPageFitTest : public QObject {
    Q_OBJECT

private slots:
    // Beside the main window on a laptop's screen the page is too narrow
    // for the pictures beside the table: they stand above it, the page is
    // as high as the screen, and the names and both scenes' values stand
    // side by side without scrolling sideways.
    void laptopScreen_showsBothScenesSideBySideWithTitlesWhole() {
        if (QGuiApplication::primaryScreen()->geometry().size() != kLaptop)
            QSKIP("the screen is not a laptop's 1366 x 768 here");
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        FakeServices services;
        TfrmMain window(services);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTRY_VERIFY(window.Session() != nullptr);
        services.openAnswers.append(WriteBank(folder, QStringLiteral("red.an1"), LetterNames('r')));
        Click(Child<QPushButton>(window, "Button1"));
        QTest::keyClick(&window, Qt::Key_I, Qt::ControlModifier);
        auto* page = window.findChild<TfrmSound*>();
        QVERIFY(page != nullptr);
        QTRY_VERIFY(page->isVisible());

        QVERIFY(page->Stacked());
        const QRect screen = page->screen()->availableGeometry();
        QVERIFY(screen.contains(page->frameGeometry()));
        QVERIFY(!page->frameGeometry().intersects(window.frameGeometry()));
        QVERIFY2(page->frameGeometry().height() >= screen.height() - 1,
                 qPrintable(QString::number(page->frameGeometry().height())));
        const auto& table = *Child<QTableView>(*page, "TableParameters");
        for (const int column :
             {ParameterModel::kName, ParameterModel::kScene1, ParameterModel::kScene2})
            QTRY_VERIFY2(table.columnViewportPosition(column) + table.columnWidth(column) <=
                             table.viewport()->width(),
                         qPrintable(QStringLiteral("column %1 at %2 + %3, viewport %4, page %5")
                                        .arg(column)
                                        .arg(table.columnViewportPosition(column))
                                        .arg(table.columnWidth(column))
                                        .arg(table.viewport()->width())
                                        .arg(page->width())));
        QCOMPARE(CutTitles(*page), QStringList());
    }

    // However narrow or wide the user makes the page, after a crossing and
    // after a mutation, no title is cut.
    void everyWidth_keepsEveryTitleWhole_data() {
        QTest::addColumn<bool>("crossing");
        QTest::newRow("crossing") << true;
        QTest::newRow("mutation") << false;
    }

    void everyWidth_keepsEveryTitleWhole() {
        QFETCH(bool, crossing);
        TfrmSound page;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.ShowOffspring(SomeChildren(), crossing);
        const int least = page.minimumSizeHint().width();
        for (const int width : {least, least + 60, 600, 760, 900, 1300}) {
            page.resize(width, 740);
            QTRY_COMPARE(page.width(), std::max(width, page.minimumWidth()));
            QCoreApplication::processEvents();
            QVERIFY2(CutTitles(page).isEmpty(),
                     qPrintable(QStringLiteral("at %1: %2")
                                    .arg(width)
                                    .arg(CutTitles(page).join(QStringLiteral(", ")))));
        }
    }

    // The mark that ends a value outside the synth's ranges, and the legend
    // that names it, are drawn in characters the interface font has.
    void outOfRangeMark_isOneTheFontHas() {
        TfrmSound page;
        const auto& table = *Child<QTableView>(page, "TableParameters");
        const QString mark = OutOfRangeMark(table.font());
        QVERIFY(!mark.isEmpty());
        const QFontMetrics metrics(table.font());
        for (const QChar c : mark)
            QVERIFY(metrics.inFont(c));
        const QString legend = Child<QLabel>(page, "LabelMarks")->text();
        QVERIFY2(legend.contains(QStringLiteral("ending in %1:").arg(mark)), qPrintable(legend));
        const QFontMetrics labelMetrics(Child<QLabel>(page, "LabelMarks")->font());
        for (const QChar c : legend)
            QVERIFY2(labelMetrics.inFont(c), qPrintable(QString(c)));
    }
};

AN1X_WINDOW_TEST_MAIN(SoundPageFitTest)
#include "SoundPageFitTest.moc"
