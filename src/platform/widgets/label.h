// Plain text of one or more lines. It asks for the size of its text, and condenses a line that gets less.

#pragma once

#include <string>

#include <QStringList>
#include <QWidget>

namespace velmora {

class Label : public QWidget {
    Q_OBJECT

public:
    Label(const char* name, QWidget* parent, const std::string& text = {},
          Qt::Alignment alignment = Qt::AlignLeft);

    /// A carriage return, a line feed or the two in that order break the line.
    void SetText(const std::string& text);
    const std::string& Text() const { return text_; }
    void SetColor(QColor color);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }

signals:
    void Clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int LineSpacing() const;

    std::string text_;
    QStringList lines_;
    Qt::Alignment alignment_;
};

} // namespace velmora
