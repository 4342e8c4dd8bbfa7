#include "ui/about.h"

#include "ui/kit/windowkit.h"
#include "ui_about.h"

#include "sp_config.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QStatusTipEvent>
#include <QStyle>

#include <algorithm>

namespace sp {

TAboutBox *AboutBox = nullptr;

namespace {

void SetTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

} // namespace

TAboutBox::TAboutBox(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TAboutBox>()), FOpenUrl(&OpenUrlInBrowser)
{
    ui->setupUi(this);
    // A tool window with only a close box, at the fixed size of its design.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(461, 278);

    setFont(FormFont(12));
    ui->ProgramName->setFont(FormFont(15, true));
    // The long description fills the panel's width only at the small size.
    ui->ProgramDescription->setFont(FormFont(11));
    ui->Panel1->setBackgroundRole(QPalette::Midlight);
    // White text straight on the gradient; the link in black, as on a white page.
    for (QLabel *label : {ui->ProgramName, ui->Version, ui->ProgramAuthor, ui->Copyright, ui->AllRightsReserved})
        SetTextColour(label, Qt::white);
    SetTextColour(ui->URLkestrinLabel, Qt::black);
    QFont link = FormFont(12);
    link.setUnderline(true);
    ui->URLkestrinLabel->setFont(link);
    ui->URLkestrinLabel->setText(HomeUrl()
                                     .toDisplayString(QUrl::RemoveScheme | QUrl::StripTrailingSlash)
                                     .remove(0, 2)); // the "//" left of the scheme
    ui->URLkestrinLabel->adjustSize();
    // A longer address set at installation moves left rather than run into the picture.
    const int room = ui->Image1->x() - 4 - ui->URLkestrinLabel->width();
    if (ui->URLkestrinLabel->x() > room)
        ui->URLkestrinLabel->move(std::max(8, room), ui->URLkestrinLabel->y());
    ui->URLkestrinLabel->installEventFilter(this);

    ui->Button1->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    connect(ui->Button1, &QPushButton::clicked, this, &QDialog::accept);
}

TAboutBox::~TAboutBox()
{
    if (AboutBox == this) // gone with its owner: the next showing makes a new one
        AboutBox = nullptr;
}

QUrl TAboutBox::HomeUrl() { return QUrl(QStringLiteral(SP_HOME_URL)); }

void TAboutBox::setUrlOpener(TUrlOpener opener) { FOpenUrl = std::move(opener); }

void TAboutBox::FormShow()
{
    setWindowTitle(QStringLiteral("About " SP_PRODUCT_NAME));
    ui->ProgramDescription->setText(
        QStringLiteral("A Design Aid for Determining Section Properties of Steel Built-Up I-Shaped Beams"));
    ui->ProgramName->setText(QStringLiteral(SP_PRODUCT_NAME));
    ui->Version->setText(QStringLiteral("Version " SP_VERSION));
    ui->ProgramAuthor->setText(QStringLiteral(SP_AUTHOR_LINE));
    ui->Copyright->setText(QStringLiteral(SP_COPYRIGHT_LINE));
    ui->AllRightsReserved->setText(QStringLiteral(SP_RIGHTS_LINE));
}

void TAboutBox::URLkestrinLabelClick()
{
    // Whether a browser opened is not checked: nothing is reported either way.
    if (FOpenUrl)
        FOpenUrl(HomeUrl());
}

void TAboutBox::showEvent(QShowEvent *event)
{
    if (!event->spontaneous()) // not when the window system merely maps it again
        FormShow();
    QDialog::showEvent(event);
}

void TAboutBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QLinearGradient gradient(0, 0, width(), 0);
    gradient.setColorAt(0, QColor(0x80, 0x00, 0x00)); // maroon
    gradient.setColorAt(1, Qt::white);
    painter.fillRect(rect(), gradient);
}

bool TAboutBox::event(QEvent *event)
{
    // Hints show in the main window's status bar, as everywhere else in the program; a
    // status tip stops at its own window, so pass it on to the owner's.
    if (event->type() == QEvent::StatusTip && parentWidget()) {
        QStatusTipEvent tip(static_cast<QStatusTipEvent *>(event)->tip());
        QCoreApplication::sendEvent(parentWidget()->window(), &tip);
        return true;
    }
    return QDialog::event(event);
}

bool TAboutBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->URLkestrinLabel && event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && ui->URLkestrinLabel->rect().contains(mouse->position().toPoint())) {
            URLkestrinLabelClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace sp
