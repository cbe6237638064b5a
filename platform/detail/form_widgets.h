#pragma once
// Internal to the layer: the Qt widgets behind a Form.
#include "platform/form.h"
#include <QMenuBar>
#include <QWidget>

namespace platform::detail {

// The client area: shows the kept canvas and takes the form's mouse clicks.
class ClientWidget : public QWidget {
public:
    explicit ClientWidget(Form& form, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    Form& form_;
};

// The top-level window: menu bar over the client area.
class FormWindow : public QWidget {
public:
    explicit FormWindow(Form& form);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool event(QEvent* e) override;

private:
    Form& form_;
};

} // namespace platform::detail
