#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TfrmAbout;
}

namespace an1x::ui {

// The About window: an oval without a border showing the program's picture,
// name and version, and a button that lists the licences. A click anywhere
// else on it closes it.
class TfrmAbout : public QDialog {
    Q_OBJECT

public:
    explicit TfrmAbout(QWidget* parent = nullptr);
    ~TfrmAbout() override;

    // Shows the window and returns once a click has closed it.
    void ShowModal();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void FormCreate();
    void FormClick();

    std::unique_ptr<Ui::TfrmAbout> components_;
};

} // namespace an1x::ui
