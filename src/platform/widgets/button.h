// A bordered caption to click. It never takes the keyboard; the letter after "&" is shown underlined.

#pragma once

#include <string_view>

#include <QAbstractButton>

namespace velmora {

class Button : public QAbstractButton {
public:
    Button(const char* name, QWidget* parent, std::string_view caption);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace velmora
