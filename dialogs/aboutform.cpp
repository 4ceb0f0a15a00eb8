/*
 * Builds and runs the About box. The constructor lays out fixed-position labels, a rule and an OK
 * button. Each showing centres the box, fills the texts, shrinks labels that overrun and paints a
 * background image, which hiding drops again. The box filters its children's events, so printable
 * keys from any control and left clicks on the address and version labels reach its own handlers.
 * Keys collect in TypedKeys, and an exact match with either of two words writes the PlayNice
 * setting.
 */
#include "dialogs/aboutform.h"
#include "dialogs/windowplace.h"

#include "dialogs/sharplabel.h"
#include "platform/desktop.h"
#include "platform/guarded.h"
#include "platform/version.h"
#include "resources/resourcestore.h"
#include "settings/settingkeys.h"
#include "tablepicture/colorword.h"
#include "tablepicture/gradient.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

// FormActivate empties it; FormKeyPress adds one lowered character per key until
// kTypedKeysCapacity is reached, then drops keys until the next showing.
QString TypedKeys;

namespace {

const QString kApplicationTitle = QStringLiteral("Corvale");
constexpr int kTypedKeysCapacity = 20;
constexpr int kHelpContext = 110;
// PlayNice values: this one switches the ads off, 0 switches them on.
constexpr int kAdsDisabled = 94538;

// Any bit count other than 1, 4, 8, 16, 24 or 32 gives "Unknown".
QString ColorDepthName(int bits) {
    switch (bits) {
    case 1:
        return QStringLiteral("Monochrome");
    case 4:
        return QStringLiteral("16 colors");
    case 8:
        return QStringLiteral("256 colors");
    case 16:
        return QStringLiteral("16-bit high color");
    case 24:
        return QStringLiteral("24-bit true color");
    case 32:
        return QStringLiteral("32-bit true color");
    default:
        return QStringLiteral("Unknown");
    }
}

QString FontSizeName(int pixelsPerInch) {
    if (pixelsPerInch == 96)
        return QStringLiteral("Small");
    if (pixelsPerInch == 120)
        return QStringLiteral("Large");
    return QStringLiteral("Unknown");
}

// Only A to Z are lowered, so the match never depends on the locale.
QChar AsciiLower(QChar key) {
    return key >= QLatin1Char('A') && key <= QLatin1Char('Z') ? QChar(key.unicode() + 32) : key;
}

// True for one printable character, a space included; keys with empty text such as F1 or the
// arrows, and input of several characters, are not character keys.
bool IsCharacterKey(const QKeyEvent *event) {
    const QString text = event->text();
    return text.size() == 1 && text[0].isPrint();
}

} // namespace

// Example: a 1920 x 1080 screen at 32 bits and 96 pixels per inch gives the heading, then the
// resolution "1920 x 1080", "32-bit true color" and "Small", each on its own line.
QString DisplayInformation(QSize screen, int colorDepth, int pixelsPerInch) {
    return QStringLiteral("Debug Information:\n") +
           QStringLiteral(" Screen Resolution: %1 x %2\n")
               .arg(screen.width())
               .arg(screen.height()) +
           QStringLiteral(" Color Depth: ") + ColorDepthName(colorDepth) +
           QStringLiteral("\n Font Size: ") + FontSizeName(pixelsPerInch);
}

TAboutForm::TAboutForm(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutForm"));
    // Every child is placed at fixed coordinates inside this 319 x 158 box, and FitToWidth
    // measures against its width.
    setFixedSize(319, 158);

    imgIcon = new QLabel(this);
    imgIcon->setObjectName(QStringLiteral("imgIcon"));
    imgIcon->setGeometry(8, 12, 32, 32);
    imgIcon->setAlignment(Qt::AlignCenter);

    lblProductName = AddLabel("lblProductName", kApplicationTitle, QPoint(53, 8));
    QFont title;
    title.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Nimbus Roman"),
                       QStringLiteral("DejaVu Serif")});
    title.setStyleHint(QFont::Serif);
    title.setPixelSize(32);
    title.setBold(true);
    lblProductName->setFont(title);
    lblProductName->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette navy = lblProductName->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    lblProductName->setPalette(navy);

    lblVersion = AddLabel("lblVersion", QStringLiteral("Version ?"), QPoint(56, 48));
    lblCopyright = AddLabel("lblCopyright", QStringLiteral("Copyright"), QPoint(56, 68));
    lblURLText = AddLabel("lblURLText", QStringLiteral("Home Page:"), QPoint(56, 88));

    lblURL = AddLabel("lblURL", QString(), QPoint(136, 88));
    QFont link = lblURL->font();
    // A narrow face, so the whole address fits beside its caption.
    link.setFamilies({QStringLiteral("Nimbus Sans Narrow"), QStringLiteral("DejaVu Sans Condensed"),
                      QStringLiteral("Sans Serif")});
    link.setPixelSize(12);
    link.setUnderline(true);
    lblURL->setFont(link);
    QPalette blue = lblURL->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    lblURL->setPalette(blue);
    lblURL->setCursor(Qt::PointingHandCursor);
    lblURL->setToolTip(QStringLiteral("Click Here To Visit Our Web Site"));

    Bevel3 = new QFrame(this);
    Bevel3->setObjectName(QStringLiteral("Bevel3"));
    Bevel3->setFrameShape(QFrame::HLine);
    Bevel3->setFrameShadow(QFrame::Sunken);
    Bevel3->setGeometry(5, 116, 309, 2); // the rule along the top of its 309 x 9 place

    btnOK = new QPushButton(QStringLiteral("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(123, 128, 73, 25);
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &TAboutForm::OKButtonClick);

    // The box sees every key before its controls do.
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);
}

QLabel *TAboutForm::AddLabel(const char *name, const QString &text, QPoint place) {
    auto *label = new QLabel(text, this);
    label->setObjectName(QString::fromLatin1(name));
    label->move(place);
    label->adjustSize();
    return label;
}

void TAboutForm::showEvent(QShowEvent *event) {
    // Centres the box before the base class shows it, then fills and measures the labels, so every
    // showing starts with fresh texts and an empty TypedKeys.
    CentreFrame(this, ScreenArea());
    QDialog::showEvent(event);
    FormActivate();
}

void TAboutForm::FormActivate() {
    ShowSharpPicture(imgIcon, QStringLiteral("CORVALE_ICON"));
    setWindowTitle(QStringLiteral("About ") + kApplicationTitle);
    lblProductName->setText(kApplicationTitle);
    lblProductName->adjustSize();
    // The font's line box reaches below the version line; the title has no
    // descenders, so the label ends where that line begins.
    lblProductName->resize(lblProductName->width(), lblVersion->y() - lblProductName->y());
    lblURL->setText(QString::fromLatin1(kHomePageUrl));
    lblURL->adjustSize();
    ShowVersionInfo();
    // Sits 5 pixels past the caption's final right edge; for example, a caption at x 56 and 70
    // pixels wide puts the address at x 131. FitToWidth, which runs next, measures from this x.
    lblURL->move(lblURLText->x() + lblURLText->width() + 5, lblURL->y());
    FitToWidth(lblURL);
    FitToWidth(lblCopyright);

    PaintAboutPicture();
    update();

    TypedKeys.clear();
}

void TAboutForm::FitToWidth(QLabel *label) {
    // A text the box cannot hold at its size (the address where the desktop
    // lacks the narrow face, a long copyright notice) gets a smaller size and
    // stays whole.
    QFont font = label->font();
    // The limit is 4 pixels inside the right edge: in the 319-wide box, a label at x 136 may end
    // at 315. A pixel-sized font shrinks by 1 down to 8. A point-sized font reports a pixel size
    // of -1 and shrinks by half a point down to 6. When neither can shrink, the loop stops with
    // the text still too wide.
    while (label->x() + label->width() > width() - 4) {
        if (font.pixelSize() > 8)
            font.setPixelSize(font.pixelSize() - 1);
        else if (font.pixelSize() <= 0 && font.pointSizeF() > 6)
            font.setPointSizeF(font.pointSizeF() - 0.5);
        else
            break;
        label->setFont(font);
        label->adjustSize();
    }
}

void TAboutForm::ShowVersionInfo() {
    const VersionInfo version = desktop().versionInfo();
    if (!version.fileVersion.isEmpty()) {
        lblVersion->setText(QStringLiteral("Version ") + version.fileVersion +
                            QStringLiteral(", Mar 10 2001"));
        lblVersion->adjustSize();
    }
    if (!version.legalCopyright.isEmpty()) {
        lblCopyright->setText(version.legalCopyright);
        lblCopyright->adjustSize();
    }
}

void TAboutForm::hideEvent(QHideEvent *event) {
    // Frees the background while the box is hidden; paintEvent draws nothing until the next
    // showing paints it again.
    AboutPicture.reset();
    QDialog::hideEvent(event);
}

void TAboutForm::PaintAboutPicture() {
    // As many device pixels as the box's screen shows, so the picture stays
    // as sharp as the labels on it.
    const qreal ratio = devicePixelRatio();
    const QSize outer = frameGeometry().size().expandedTo(size());
    // Sized in device pixels: at ratio 2, a 319 x 158 box gives a 638 x 316 image, and
    // setDevicePixelRatio makes it draw at 319 x 158 logical pixels.
    AboutPicture.emplace((QSizeF(outer) * ratio).toSize(), QImage::Format_RGB32);
    AboutPicture->setDevicePixelRatio(ratio);
    QPainter canvas(&*AboutPicture);
    PaintVerticalGradient(canvas, ColorFromWord(0x00FFFF), ColorFromWord(0x008080),
                          TGradientRect{0, 0, outer.width(), outer.height()}, 32, true);
}

void TAboutForm::paintEvent(QPaintEvent *) {
    if (!AboutPicture)
        return;
    // Moved to a screen of another pixel ratio: paint the picture for it.
    if (!qFuzzyCompare(AboutPicture->devicePixelRatio(), devicePixelRatio()))
        PaintAboutPicture();
    QPainter canvas(this);
    canvas.drawImage(0, 0, *AboutPicture);
}

void TAboutForm::OKButtonClick() {
    accept();
}

void TAboutForm::lblURLClick() {
    desktop().openUrl(lblURL->text());
}

void TAboutForm::lblVersionClick() {
    const ScreenMetrics screen = desktop().screen();
    desktop().inform(this, QStringLiteral("Information"),
                     DisplayInformation(screen.size, screen.colorDepth, screen.pixelsPerInch));
}

void TAboutForm::FormKeyPress(QChar key) {
    // The comparison runs after every key, so a word counts only when it is the whole of
    // TypedKeys. A stray key typed first prevents a match until the box is shown again.
    if (TypedKeys.size() < kTypedKeysCapacity)
        TypedKeys.append(AsciiLower(key));
    RunGuarded(this, [this] {
        if (TypedKeys == QLatin1String("quietcards")) {
            WriteSetting(Setting::PlayNice, kAdsDisabled);
            desktop().inform(this, kApplicationTitle, QStringLiteral("Ads Disabled"));
        } else if (TypedKeys == QLatin1String("loudcards")) {
            WriteSetting(Setting::PlayNice, 0);
            desktop().inform(this, kApplicationTitle, QStringLiteral("Ads Enabled"));
        }
    });
}

void TAboutForm::keyPressEvent(QKeyEvent *event) {
    if (IsCharacterKey(event)) {
        FormKeyPress(event->text()[0]);
        return;
    }
    // Of the keys that are not characters, F1 opens help; others, such as Escape and Enter, keep
    // QDialog's behaviour.
    if (event->key() == Qt::Key_F1) {
        desktop().showHelp(this, kHelpContext);
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TAboutForm::eventFilter(QObject *watched, QEvent *event) {
    // The filter is installed on every child, so any printable key, including a space on the OK
    // button, is taken by the box and never reaches the control.
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (IsCharacterKey(key)) {
            FormKeyPress(key->text()[0]);
            return true;
        }
    }
    // A left-button release over the address or version label stands for a click; the event still
    // goes on to the base filter.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        if (watched == lblURL)
            lblURLClick();
        else if (watched == lblVersion)
            lblVersionClick();
    }
    return QDialog::eventFilter(watched, event);
}
