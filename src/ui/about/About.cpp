#include "ui/about/About.h"

#include "ui/about/LicencesWindow.h"
#include "ui/shared/Fonts.h"
#include "ui/shared/Pictures.h"
#include "ui/shared/Placement.h"
#include "ui_About.h"

#include <QMouseEvent>
#include <QRegion>

namespace an1x::ui {
namespace {

constexpr QSize kClientSize(319, 321);
constexpr int kLabelFontPixels = 21;

} // namespace

TfrmAbout::TfrmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      components_(std::make_unique<Ui::TfrmAbout>()) {
    components_->setupUi(this);
    setFixedSize(kClientSize);
    setFont(WindowFont());

    // Drawn at its own size from the top left, neither stretched nor centred.
    components_->Image1->setPixmap(AboutPicture());

    QLabel& label = *components_->Label1;
    label.setFont(CourierFont(kLabelFontPixels));
    QPalette colours = label.palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::ToolTipBase));
    colours.setColor(QPalette::WindowText, colours.color(QPalette::ToolTipText));
    label.setPalette(colours);
    label.setAutoFillBackground(true);

    connect(components_->ButtonLicences, &QPushButton::clicked, this, [this] {
        LicencesWindow licences(this);
        licences.exec();
    });

    FormCreate();
    CentreOnScreen(*this);
}

TfrmAbout::~TfrmAbout() = default;

void TfrmAbout::FormCreate() {
    // Only the ellipse inscribed in the client area is drawn and clicked.
    setMask(QRegion(rect(), QRegion::Ellipse));
}

void TfrmAbout::ShowModal() {
    exec();
}

void TfrmAbout::mouseReleaseEvent(QMouseEvent* event) {
    // The picture and the label pass their clicks on to the window. Not every
    // platform keeps clicks outside a window's shape away, so test it here.
    if (event->button() == Qt::LeftButton && mask().contains(event->position().toPoint()))
        FormClick();
    else
        QDialog::mouseReleaseEvent(event);
}

void TfrmAbout::FormClick() {
    reject();
}

} // namespace an1x::ui
