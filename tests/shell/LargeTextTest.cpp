#include "ShellFixture.h"
#include "WidgetDriver.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>

#include <optional>

namespace {

// Run at 200 % (the test sets QT_SCALE_FACTOR=2) and again with a large
// desktop font: every caption and every figure of every calculator, its
// panels included, has the room its text needs once the window is drawn.
class LargeTextTest : public ShellFixture, public ::testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        m_font = QApplication::font();
        QFont font = m_font;
        font.setPointSizeF(m_font.pointSizeF() * GetParam() / 100.0);
        QApplication::setFont(font);
        environment.saveViewAbout(false);
        start();
        mainWindow->resize(2400, 1800);
        showActive(mainWindow);
    }
    void TearDown() override { QApplication::setFont(m_font); }

    // Every visible caption, figure and button of the window now, drawn,
    // whose text has less room than it needs.
    static QStringList cutOff(QWidget *window)
    {
        // Let the windows take the room their figures asked for, then draw.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        (void)window->grab();
        QStringList cut;
        for (QWidget *widget : window->findChildren<QWidget *>()) {
            if (!widget->isVisibleTo(window))
                continue;
            const std::optional<int> lacking = lackingWidth(widget);
            if (lacking && *lacking > 0)
                cut << QStringLiteral("%1 \"%2\" lacks %3 px").arg(widget->objectName(), textOf(widget)).arg(*lacking);
        }
        return cut;
    }

private:
    static QString textOf(QWidget *widget)
    {
        if (auto *label = qobject_cast<QLabel *>(widget))
            return label->text();
        if (auto *field = qobject_cast<QLineEdit *>(widget))
            return field->text();
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            return button->text();
        return QString();
    }

    // How much narrower than its text the widget is, when it shows one.
    static std::optional<int> lackingWidth(QWidget *widget)
    {
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            if (label->wordWrap() || label->text().isEmpty() || label->textFormat() == Qt::RichText)
                return std::nullopt;
            const QSize needed = label->fontMetrics().size(Qt::TextShowMnemonic, label->text());
            const QRect room = label->contentsRect();
            return qMax(needed.width() - room.width(), needed.height() - room.height());
        }
        if (auto *field = qobject_cast<QLineEdit *>(widget)) {
            if (field->text().isEmpty() || !field->hasFrame())
                return std::nullopt;
            // The text area inside the frame and the editor's margins.
            QStyleOptionFrame option;
            option.initFrom(field);
            const QRect inside = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
            const QMargins margins = field->textMargins();
            const int room = inside.width() - margins.left() - margins.right() - 2 * 2;
            return field->fontMetrics().horizontalAdvance(field->text()) - room;
        }
        if (auto *button = qobject_cast<QPushButton *>(widget))
            return button->sizeHint().width() - button->width();
        return std::nullopt;
    }

    QFont m_font;
};

const char *const kCalculators[] = {"frmAnnual", "frmMonthly", "frmWeekly", "frmDaily", "frmKovraneMon",
    "frmKovraneAnn", "frmVtrMon", "frmVtrAnn", "frmCompCar", "frmCarAll1", "frmCarComparison", "frmCompHouse"};

// The panels each calculator can show in front of its fields: the button
// that shows one and the one that closes it.
const std::pair<const char *, const char *> kPanels[]
    = {{"cmdSettings", "cmdSetupOK"}, {"cmdRAExpl", "cmdRAOK"}, {"cmdPrint", "cmdCancel"}};

TEST_P(LargeTextTest, NoCaptionOrFigureIsCutOff)
{
    for (const char *name : kCalculators) {
        mainWindow->showCalculator(QString::fromLatin1(name));
        QWidget *window = frame(QString::fromLatin1(name))->widget();
        // A package with a car bought outright shows its once-off cost on
        // a line of its own, with large figures.
        if (auto *car = window->findChild<QLineEdit *>(QStringLiteral("numCompCar"))) {
            typeInto(control<QLineEdit>(window, "numNetMonSalReq"), QStringLiteral("9999999"));
            typeInto(car, QStringLiteral("9999999"));
            control<QPushButton>(window, "cmdCalculate")->click();
            ASSERT_TRUE(control<QWidget>(window, "numOnceOff")->isVisibleTo(window)) << name;
        }
        EXPECT_EQ(cutOff(window).join(QStringLiteral("; ")).toStdString(), "") << name;
        for (const auto &[show, close] : kPanels) {
            auto *button = window->findChild<QPushButton *>(QString::fromLatin1(show));
            if (!button)
                continue;
            button->click();
            EXPECT_EQ(cutOff(window).join(QStringLiteral("; ")).toStdString(), "") << name << " with " << show;
            if (auto *closing = window->findChild<QPushButton *>(QString::fromLatin1(close)))
                closing->click();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AtScaleAndFontSize, LargeTextTest, ::testing::Values(100, 160));

} // namespace
