// An opaque panel with a thin border and a caption in its top edge. Its contents stand one below the other.

#pragma once

#include <string>
#include <utility>

#include <QVBoxLayout>
#include <QWidget>

namespace velmora {

class Frame : public QWidget {
    Q_OBJECT

public:
    Frame(const char* name, QWidget* parent, std::string caption = {});

    void SetCaption(std::string caption);
    const std::string& Caption() const { return caption_; }

    /// Makes a control at the foot of the contents.
    template <typename Control, typename... Arguments>
    Control* Add(const char* name, Arguments&&... arguments) {
        auto* control = new Control(name, this, std::forward<Arguments>(arguments)...);
        contents_->addWidget(control);
        return control;
    }
    QVBoxLayout& Contents() { return *contents_; }

signals:
    /// A press on the frame itself, not on one of its controls.
    void Clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::string caption_;
    QVBoxLayout* contents_ = new QVBoxLayout(this);
};

} // namespace velmora
